"""The mints of each country and its stamping places: which mint struck which coins, in which place each
variant stands, and where a collection of an earlier catalogue keeps counts that the reader moves."""

import re

import sources
from decisions import (CLOSED_MINTS, COMMEMORATIVE_MINTS, COUNTRY_ORDER, DENOMINATION_MINTS, GREEK_LETTERS, LAST_YEAR,
    LATER_MINT_ADDITIONS, MINT_BY_CITY, MINT_BY_ORGANISATION, OPEN_ENTRY_ENDS, SAME_MINT)
from entities import Mint, Place


def _mint_id(code, name):
    found = sorted((name.find(city), mint) for city, mint in MINT_BY_CITY.items() if city in name)
    found = found or [(0, mint) for org, mint in MINT_BY_ORGANISATION.items() if org in name]
    if not found:
        raise ValueError(f'{code}: mint not recognised: {name}')
    return found[0][1]


def _parse_mints(code, text, first_year):
    mints = []
    for entry in filter(None, text.split(';')):
        mark, name, first, last = entry.split('|')
        first = int(first)
        last = int(last) if last else LAST_YEAR
        if not first_year <= first <= last <= LAST_YEAR:
            raise ValueError(f'{code}: mint years {first}-{last} outside the coin years')
        mints.append(Mint(_mint_id(code, name), mark, first, last))
    return mints


def country_mints(code, text, first_year, later):
    """The mints of a country: where the third pass names the mint of its regular coins, its entries replace
    those of countries.csv; where it only adds mints for parts of some years or for proof sets (Ireland), they
    join the entries of countries.csv, replacing an entry of the same mint. A mint that closed ends there."""
    if any(m.scope == 'regular' for m in later):
        return later
    named = {m.mint for m in later}
    mints = [m for m in _parse_mints(code, text, first_year) if m.mint not in named] + later
    for m in mints:
        if (code, m.mint) in CLOSED_MINTS:
            m.last = min(m.last, CLOSED_MINTS[(code, m.mint)])
            m.years = {y for y in m.years if y <= m.last}
    return mints


def _scope(text):
    """What a mints.csv entry struck, from its scope column; a commemorative entry names its years there."""
    head = text.split(';')[0]
    if head.startswith('regular coins'):
        return 'regular', None
    if head.startswith('part of'):
        return 'part', None
    if head.startswith('proof'):
        return 'proof', None
    if '2-euro commemorative' in head:
        return 'commemorative', {int(y) for y in re.findall(r'\b(20\d\d)\b', head)} or None
    raise ValueError(f'mint scope not understood: {text}')


def later_mints(first_years):
    """{code: [Mint]} of the countries whose mints the third pass gives year by year."""
    result = {}
    for row in sources.later_facts('mints.csv'):
        code = row['country_code']
        if code == 'gr':
            continue
        mint = _mint_id(code, row['mint_name'])
        mint = SAME_MINT.get((code, mint), mint)
        first = int(row['year_from'])
        last = int(row['year_to']) if row['year_to'] else OPEN_ENTRY_ENDS.get((code, mint, first), LAST_YEAR)
        if not first_years[code] <= first <= last <= LAST_YEAR:
            raise ValueError(f'{code}: mint years {first}-{last} outside the coin years')
        scope, years = _scope(row['scope'])
        result.setdefault(code, []).append(Mint(mint, '', first, last, scope, years))
    for code, mint, first, last in LATER_MINT_ADDITIONS:
        result[code].append(Mint(mint, '', first, last))
    for code, mint, year, coins in DENOMINATION_MINTS:
        result[code].append(Mint(mint, '', year, year, coins=set(coins)))
    return result


# ---------------------------------------------------------------------------------------------------
# Stamping places: one per mint letter where the letters tell the coins apart, else one per mint that struck
# the country's coins, each holding only the variants it struck (see places).

def regular_mints(country, year, c=None):
    """Mint ids that struck the country's regular coins of a year, as far as documented: without c those that
    struck every denomination, with c those that struck coin c."""
    result = []
    for m in country.mints:
        if (m.scope == 'regular' and year in m.years and m.mint not in result
                and (m.coins is None or (c is not None and c in m.coins))):
            result.append(m.mint)
    return result


def partial_mints(country):
    """The regular mints that struck only some denominations of their years."""
    return [m for m in country.mints if m.scope == 'regular' and m.coins is not None]


def commemorative_mints(country, coin):
    """Mint ids that struck a commemorative coin, as far as documented."""
    named = [(title != '', mint) for (code, year, title), mint in COMMEMORATIVE_MINTS.items()
             if code == country.code and year == coin.year and coin.titles['en'].startswith(title)]
    if named:
        mint = max(named)[1]
        return [mint] if mint else []
    special = [m.mint for m in country.mints if m.scope == 'commemorative' and coin.year in m.years]
    if special:
        return special[:1]
    if country.uses_marks:
        return [p.mint for p in places(country) if coin.year in p.years and not p.letters]
    found = regular_mints(country, coin.year)
    return found if len(found) == 1 else []


def places(country):
    """The stamping places of a country, 1-based in this order. A country with letters has one per letter
    (Germany; Greece's Athens and the letters of 2002). Every other country has one per mint that struck its
    coins: the mints of its regular coins in the order of their first year, then the mints that struck only
    commemoratives, then a place for the coins whose mint is undocumented where there are any. Place 1 is the
    mint of the first year: catalogue 2026.1 had this one place only (see place_moves)."""
    if country.uses_marks:
        return [Place(m.mint, m.mark, set(m.years), GREEK_LETTERS.get(m.mark, set()) if country.code == 'gr' else set())
                for m in country.mints]
    years, first, only = {}, {}, {}
    for year in country.years:
        by_coin = {c: _single_mint(country, regular_mints(country, year, c), year) for c in range(8)}
        for mint in dict.fromkeys(by_coin.values()):
            years.setdefault(mint, set()).add(year)
            coins = {c for c, m in by_coin.items() if m == mint}
            if len(coins) < len(by_coin):
                only.setdefault(mint, {})[year] = coins
    for coin in sorted(country.commemoratives, key=lambda coin: coin.year):
        mint = _commemorative_mint(country, coin)
        years.setdefault(mint, set())
        first.setdefault(mint, coin.year)
    order = sorted(years, key=lambda mint: (mint == '', not years[mint], min(years[mint] or {first[mint]})))
    return [Place(mint, '', years[mint], only=only.get(mint, {})) for mint in order]


def _single_mint(country, mints, year):
    if len(mints) > 1:
        raise ValueError(f'{country.code} {year}: two mints without a mark are not told apart')
    return mints[0] if mints else ''


def _commemorative_mint(country, coin):
    return _single_mint(country, commemorative_mints(country, coin), coin.year)


def regular_places(country, year, c):
    """Stamping place indexes (1-based) of a year's regular coin c. Every German mint strikes every
    denomination each year; Greece strikes in Athens (no letter), and in 2002 part of each denomination abroad
    with the letter that greece_2002_letters.csv names for it. A country without letters strikes a year's coin
    in the year's mint."""
    if not country.uses_marks:
        return [s for s, p in enumerate(places(country), 1) if year in p.years and c in p.only.get(year, {c})]
    return [s for s, p in enumerate(places(country), 1)
            if year in p.years and (not p.letters or c in p.letters) and (country.code != 'gr' or not p.mark or p.letters)]


def single_place_is_constant(country):
    """True when one mint struck every year of a country without letters (no year-specific names)."""
    names = {tuple(regular_mints(country, y)) for y in country.years}
    return len(names) == 1 and len(next(iter(names))) == 1 and not partial_mints(country)


def commemorative_places(country, coin):
    """Stamping place indexes (1-based) in which a commemorative coin exists."""
    if not country.uses_marks:
        mint = _commemorative_mint(country, coin)
        return [s for s, p in enumerate(places(country), 1) if p.mint == mint]
    struck = commemorative_mints(country, coin)
    return [s for s, p in enumerate(places(country), 1) if p.mint in struck and not p.letters]


def place_moves(country, k, c, years, place_of):
    """(year, from, to) of the variants of coin c in coin set k that an earlier catalogue kept in another place
    of a country without letters: catalogue 2026.1 as first shipped kept every variant in place 1, and a later
    shipped catalogue may have had a variant in the place of no mint (or another) that now stands in the place
    of its mint. A collection saved then holds their counts there, and the reader moves them (MOV)."""
    if country.uses_marks:
        return []
    moves = []
    for year in years:
        now = place_of(year)
        earlier = {1} | country.shipped_places.get((k, c, country.year_index(year)), set())
        moves += [(year, old, s) for old in sorted(earlier) if old not in now for s in now[:1]]
    return moves


def shipped_places(main_file, additional_file):
    """{country code: {(coin set, coin, year index): places}} of the shipped catalogue: the places of its
    variants (EXI) and those its MOV lines move records from, so that later catalogues keep moving them."""
    result = {}
    for path in (main_file, additional_file):
        try:
            with open(path, encoding='utf-8') as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            continue
        code = None
        for line in lines:
            fields = line.split(' ')
            if fields[0] == 'IND':
                code = COUNTRY_ORDER[int(fields[1])]
            elif fields[0] in ('EXI', 'MOV') and code:
                k, c, y, s = (int(v) for v in fields[1:5])
                result.setdefault(code, {}).setdefault((k, c, y), set()).add(s)
    return result
