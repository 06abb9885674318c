"""Reads the shipped catalogue files (data/cbk_static*.dat) into a small model.

Only what the pictures and documents are drawn from is kept: countries, coin sets, coins with their years,
the paths of every tag that names a file, and the names and titles the coins show.
"""

from __future__ import annotations

import os
import re
from dataclasses import dataclass, field

NOMINALS = (1, 2, 5, 10, 20, 50, 100, 200)


@dataclass
class Coin:
    index: int
    picture: str = ""
    back: str = ""
    large: list = field(default_factory=list)
    titles: dict = field(default_factory=dict)           # MTI by language
    cells: dict = field(default_factory=dict)            # (year index, mint index) -> set only

    @property
    def nominal(self) -> int:
        return NOMINALS[self.index] if self.index < 8 else 200

    @property
    def additional(self) -> bool:
        return self.index >= 8


@dataclass
class CoinSet:
    index: int
    names: dict = field(default_factory=dict)
    years: dict = field(default_factory=dict)            # year index -> text
    coins: dict = field(default_factory=dict)

    def year_numbers(self) -> list:
        return sorted(int(t) for t in self.years.values() if t.strip().isdigit())

    def coin_years(self, coin: Coin) -> list:
        """The years in which the coin exists, ascending."""
        found = {self.years.get(y, "") for (y, _s) in coin.cells}
        return sorted(int(t) for t in found if t.strip().isdigit())


@dataclass
class Country:
    index: int
    code: str = ""
    names: dict = field(default_factory=dict)
    flag: str = ""
    infos: dict = field(default_factory=dict)            # CIN by language
    coinsets: dict = field(default_factory=dict)

    def name(self, language: int) -> str:
        return self.names.get(language) or self.names.get(1) or self.names.get(0) or self.code


@dataclass
class Catalogue:
    folder: str
    countries: dict = field(default_factory=dict)
    flag_list: list = field(default_factory=list)        # (tag, path) in the order of the lines
    europe_flag: str = ""
    map_file: str = ""
    contents: list = field(default_factory=list)         # one {language: path} per content document
    front_small: dict = field(default_factory=dict)      # slot -> path (FRO)
    front_grey: dict = field(default_factory=dict)       # slot -> path (FRG)
    front_large: dict = field(default_factory=dict)      # (slot, number) -> path (FRL)

    def country(self, index: int) -> Country:
        return self.countries.setdefault(index, Country(index))

    def coins(self):
        """Every (country, coin set, coin), in catalogue order."""
        for country in sorted(self.countries.values(), key=lambda c: c.index):
            for coinset in sorted(country.coinsets.values(), key=lambda s: s.index):
                for coin in sorted(coinset.coins.values(), key=lambda c: c.index):
                    yield country, coinset, coin


def decode(raw: bytes) -> str:
    try:
        return raw.decode("utf-8")
    except UnicodeDecodeError:
        return raw.decode("cp1252")


def leading_number(text: str) -> int:
    match = re.match(r"\s*([+-]?\d+(?:\.\d*)?)", text)
    return round(float(match.group(1))) if match else 0


def take_number(fields: list) -> int:
    return leading_number(fields.pop(0)) if len(fields) > 1 else leading_number(fields[0])


class Reader:
    """Reads the lines of one catalogue file; the current country is the only state kept between lines.
    Lines that name no file and carry nothing the drawings use are passed over."""

    def __init__(self, catalogue: Catalogue):
        self.cat = catalogue
        self.current = 0

    def read(self, path: str) -> None:
        self.current = 0
        with open(path, "rb") as handle:
            text = decode(handle.read())
        for line in text.splitlines():
            if not line or line.startswith("#") or len(line) < 4:
                continue
            self.line(line[:3].upper(), line[4:])

    def line(self, tag: str, rest: str) -> None:
        handler = getattr(self, "tag_" + tag, None)
        if handler:
            handler(rest.split(" ") if rest else [""], rest)

    @staticmethod
    def text_after(rest: str, count: int) -> str:
        parts = rest.split(" ", count)
        return parts[count] if len(parts) > count else ""

    def language_text(self, table: dict, fields: list, rest: str, taken: int) -> None:
        """Stores the text of a line by its language number, the field after the `taken` ones before it."""
        table[take_number(fields)] = self.text_after(rest, taken + 1)

    def coinset(self, fields: list) -> CoinSet:
        k = take_number(fields)
        return self.cat.country(self.current).coinsets.setdefault(k, CoinSet(k))

    def coin(self, fields: list) -> Coin:
        coinset = self.coinset(fields)
        c = take_number(fields)
        return coinset.coins.setdefault(c, Coin(c))

    # Catalogue-wide lines.
    def tag_EFL(self, _f, rest): self.cat.europe_flag = rest
    def tag_EMA(self, _f, rest): self.cat.map_file = rest
    def tag_FLS(self, _f, rest): self.cat.flag_list.append(("FLS", rest))
    def tag_FLG(self, _f, rest): self.cat.flag_list.append(("FLG", rest))
    def tag_FRO(self, f, rest): self.language_text(self.cat.front_small, f, rest, 0)
    def tag_FRG(self, f, rest): self.language_text(self.cat.front_grey, f, rest, 0)

    def tag_FRL(self, f, rest):
        slot, number = take_number(f), take_number(f)
        self.cat.front_large[(slot, number)] = self.text_after(rest, 2)

    def tag_CON(self, f, rest):
        language = take_number(f)
        if language == 0 or not self.cat.contents:
            self.cat.contents.append({})
        self.cat.contents[-1][language] = self.text_after(rest, 1)

    # Country lines.
    def tag_IND(self, f, _rest):
        self.current = take_number(f)
        self.cat.country(self.current)

    def tag_COU(self, f, rest): self.language_text(self.cat.country(self.current).names, f, rest, 0)
    def tag_FLA(self, _f, rest): self.cat.country(self.current).flag = rest
    def tag_CCO(self, _f, rest): self.cat.country(self.current).code = rest.strip()
    def tag_CIN(self, f, rest): self.language_text(self.cat.country(self.current).infos, f, rest, 0)

    # Coin set and coin lines.
    def tag_CST(self, f, rest): self.language_text(self.coinset(f).names, f, rest, 1)
    def tag_YEA(self, f, rest): self.language_text(self.coinset(f).years, f, rest, 1)

    def tag_PIC(self, f, rest):
        coinset = self.coinset(f)
        c = take_number(f)
        coinset.coins[c] = Coin(c, picture=self.text_after(rest, 2))

    def tag_BPI(self, f, rest): self.coin(f).back = self.text_after(rest, 2)
    def tag_LPI(self, f, rest): self.coin(f).large.append(self.text_after(rest, 2))
    tag_LPX = tag_LPI
    def tag_MTI(self, f, rest): self.language_text(self.coin(f).titles, f, rest, 2)

    def tag_EXI(self, f, rest):
        coin = self.coin(f)
        y, s = take_number(f), take_number(f)
        coin.cells[(y, s)] = self.text_after(rest, 4) == "KMS"


def catalogue_files(folder: str) -> list:
    """The catalogue files of a program folder in the order the program reads them."""
    data = os.path.join(folder, "data")
    names = ["cbk_static.dat", "cbk_static2.dat"]
    names += [f"cbk_static_lang_{n}.dat" for n in range(2, 20)]
    names += [f"cbk_static_lang2_{n}.dat" for n in range(2, 20)]
    return [os.path.join(data, n) for n in names if os.path.exists(os.path.join(data, n))]


def read_catalogue(folder: str) -> Catalogue:
    catalogue = Catalogue(folder)
    reader = Reader(catalogue)
    files = catalogue_files(folder)
    if not files:
        raise SystemExit(f"no catalogue files under {folder}/data")
    for path in files:
        reader.read(path)
    return catalogue
