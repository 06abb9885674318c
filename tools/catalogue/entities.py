"""What the catalogue is built of: mints, coin sets, commemoratives, the public facts of a country, the country
itself and its stamping places."""

from dataclasses import dataclass, field

from decisions import LAST_YEAR


@dataclass
class Mint:
    """One mint that struck coins of a country, with what it struck: 'regular' (the circulation coins of its
    years), 'commemorative' (2-euro commemoratives of its years only), 'part' (a part of some denominations,
    without a mark that tells them apart) or 'proof' (proof sets only). Only regular mints name the years of a
    stamping place; only a mint with a mark has a stamping place of its own."""
    mint: str          # id in mint_names.csv
    mark: str          # letter on the coins, '' where the mint is not told apart by a letter
    first: int
    last: int          # LAST_YEAR when still striking
    scope: str = 'regular'
    years: set = None  # the years it struck in its scope; every year first..last unless the facts say fewer
    coins: set = None  # the coin indexes of a regular mint that struck only some denominations, else None

    def __post_init__(self):
        if self.years is None:
            self.years = set(range(self.first, self.last + 1))


@dataclass
class CoinSet:
    series: int                       # series number of the facts; coin set index = series - 1
    label: dict                       # {lang: label}
    design: dict                      # {lang: sentence on the designs of the series}
    first: int
    last: int
    open_end: bool
    years_by_coin: dict = field(default_factory=dict)   # coin index -> list of years struck
    sets_only: set = field(default_factory=set)          # (coin index, year) struck only for collector sets
    unlisted: set = field(default_factory=set)           # (coin index, year) of which the sources list no coin


@dataclass
class Commemorative:
    code: str
    year: int
    joint: bool
    second: bool
    maybe_special: bool
    titles: dict                      # {lang: title}
    volume: int                       # -1 unknown
    volume_ceiling: bool
    issue_date: str
    announced: str                    # '', or for a coin not yet issued: 'year', 'first_half', 'second_half', 'year_end', 'date'
    remarks: list = field(default_factory=list)   # remarks on the volume: [(kind, value)]
    index_title: str = ''             # the English title the coin was shipped with (its index key)
    mint_split: dict = field(default_factory=dict)  # {mint mark: circulation strikes} of a German coin
    national_index: int = 0           # position among the country's national coins of the year
    national_count: int = 0
    joint_countries: int = 0
    coin: int = 0                     # coin index in coin set 0


@dataclass
class EuroFacts:
    """Public facts on a country beyond the compiled coin facts (sources/country_facts.csv), and the notes
    on its mint sign and its coins for collector sets where the facts give them."""
    capital: dict                     # {lang: capital}
    euro_since: int                   # year the euro became the country's currency
    cash_since: int                   # year of the first euro coins and notes there
    by_agreement: bool                # outside the European Union, euro by a monetary agreement
    mint_symbol: dict                 # {lang: sentence}, empty when no sign is known
    sets_only_note: dict              # {lang: sentence}, empty when no coin was struck for sets only


@dataclass
class Country:
    index: int
    code: str
    first_year: int
    names: dict                       # {lang: (name, display, short)}
    mints: list                       # [Mint], regular coins
    euro: 'EuroFacts'
    coinsets: list = field(default_factory=list)
    commemoratives: list = field(default_factory=list)
    # {(coin set index, coin index, year, place): (mintage or -1, [(remark kind, value)])} of the regular
    # variants the facts say something about
    cells: dict = field(default_factory=dict)
    # {(coin set, coin, year index): places} where the shipped catalogue had the variant or moved records from
    shipped_places: dict = field(default_factory=dict)

    @property
    def years(self):
        return list(range(self.first_year, LAST_YEAR + 1))

    def year_index(self, year):
        return year - self.first_year + 1

    @property
    def uses_marks(self):
        return any(m.mark for m in self.mints)


@dataclass
class Place:
    mint: str            # mint id, or '' for the place of the coins whose mint is undocumented
    mark: str
    years: set           # years in which regular coins of this place exist
    letters: set = field(default_factory=set)   # coin indexes carrying the mark, where only some do (Greece 2002)
    only: dict = field(default_factory=dict)    # {year: coin indexes} where the place holds only some of them
