"""The catalogue built from the facts: countries, coin sets, regular variants, mints and commemoratives.

Decisions taken where the facts leave room are named here, each with its reason; tools/catalogue/README.md
lists them for the reader of the data.
"""

from collections import Counter
from dataclasses import dataclass, field

import phrases
import sources

LAST_YEAR = 2026  # the catalogue covers coins dated up to this year
COMMON_SIDE_CHANGE = 2007  # the common side of 10 cent to 2 euro changed with this year
NOMINALS = [1, 2, 5, 10, 20, 50, 100, 200]
DENOMINATION_CODES = ['1c', '2c', '5c', '10c', '20c', '50c', '1e', '2e']

# Storage order of the countries; it never changes (collections address countries by this index).
COUNTRY_ORDER = ['be', 'de', 'fi', 'fr', 'gr', 'ie', 'it', 'lu', 'nl', 'at', 'pt', 'es', 'mc', 'sm', 'va',
                 'si', 'cy', 'mt', 'sk', 'ee', 'lv', 'ad', 'lt', 'hr', 'bg']

JOINT_YEARS = [2007, 2009, 2012, 2015, 2022]
EURO_START = 1999  # the euro became the currency of its first members
FOUNDING_MEMBERS = 11  # how many they were; the country documents say so in words

# Cities that name a mint in the facts' mint lists.
MINT_BY_CITY = {'Vienna': 'vienna', 'Brussels': 'brussels', 'Utrecht': 'utrecht', 'Sofia': 'sofia',
                'Berlin': 'berlin', 'Munich': 'munich', 'Stuttgart': 'stuttgart', 'Karlsruhe': 'karlsruhe',
                'Hamburg': 'hamburg', 'Vantaa': 'vantaa', 'Vilnius': 'vilnius', 'Madrid': 'madrid',
                'Pessac': 'pessac', 'Athens': 'athens', 'Sveta Nedelja': 'sveta_nedelja',
                'Sandyford': 'sandyford', 'Rome': 'rome', 'Lisbon': 'lisbon', 'Kremnica': 'kremnica'}

# The facts' README restricts two mint entries that its mint list leaves open-ended:
# Andorra's coins were struck alternately in Madrid and Paris, documented only for these years;
ANDORRA_DOCUMENTED = {2014: 'madrid', 2015: 'pessac', 2021: 'pessac', 2022: 'madrid'}
# the Lithuanian Mint entry of Estonia is supported only for the 2-euro commemoratives of 2017 and 2018.
COMMEMORATIVE_ONLY_MINTS = {('ee', 'vilnius'): {2017, 2018}}
# Estonia's coins of 2011 were struck in Vantaa; the mint of the later regular coins is not established.
REGULAR_MINT_YEARS = {('ee', 'vantaa'): (2011, 2011)}
# Mints the README names for single commemoratives (title start, or '' for every coin of the year).
COMMEMORATIVE_MINTS = {('lu', 2023, 'Grand Duke Henri in the International Olympic Committee'): 'pessac',
                       ('cy', 2024, ''): 'athens'}

# Monaco kept the 1, 2 and 5 cent coins of its first series after 2005 (README: "the 1-5 cent arms were kept
# in 2006"); no later series covers them, so they run on in coin set 0 although its row ends in 2005.
SERIES_RUNS_ON = {('mc', 1): ['1c', '2c', '5c']}

# The Vatican's row of sets_only.csv describes its John Paul II series; the sede vacante coins of 2005 (series
# 2) share the year but not the row.
SETS_ONLY_SERIES = {'va': 1}

# San Marino, outside the euro area, used the common design of the 2012 joint issue; the program lets the
# collector decide whether such a coin counts as part of the joint issue.
MAYBE_SPECIAL = {('sm', 2012)}

# The coin announced with a date of issue in its title rather than in the issue date field.
ANNOUNCED_SECOND_HALF = {('bg', 2026)}

# A facts issue date that differs by country.
SPLIT_ISSUE_DATES = {'January 2012 for all euro area countries except San Marino (May 2012)':
                     lambda code: 'May 2012' if code == 'sm' else 'January 2012'}

# Volumes that are a ceiling ("up to"), not an announced volume.
VOLUME_CEILINGS = {('de', 2026)}


@dataclass
class Mint:
    mint: str          # id in mint_names.csv
    mark: str          # letter on the coins, '' where the mint is not told apart by a letter
    first: int
    last: int          # LAST_YEAR when still striking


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
    announced: str                    # '', 'year' or 'second_half'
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

    @property
    def years(self):
        return list(range(self.first_year, LAST_YEAR + 1))

    def year_index(self, year):
        return year - self.first_year + 1

    @property
    def uses_marks(self):
        return any(m.mark for m in self.mints)


def _parse_mints(code, text, first_year):
    mints = []
    for entry in filter(None, text.split(';')):
        mark, name, first, last = entry.split('|')
        cities = [mint for city, mint in MINT_BY_CITY.items() if city in name]
        if len(cities) != 1:
            raise ValueError(f'{code}: mint not recognised: {name}')
        first = int(first)
        last = int(last) if last else LAST_YEAR
        if not first_year <= first <= last <= LAST_YEAR:
            raise ValueError(f'{code}: mint years {first}-{last} outside the coin years')
        mints.append(Mint(cities[0], mark, first, last))
    return mints


def _sets_only():
    result = set()
    for row in sources.facts('sets_only.csv'):
        first, _, last = row['year'].partition('-')
        years = range(int(first), int(last or LAST_YEAR) + 1)
        for denomination in row['denomination'].split():
            result.update((row['code'], DENOMINATION_CODES.index(denomination), y) for y in years)
    return result


def _build_coinsets(country, rows, labels, designs, sets_only):
    rows = sorted(rows, key=lambda r: int(r['series']))
    for n, row in enumerate(rows, 1):
        if int(row['series']) != n:
            raise ValueError(f'{country.code}: series numbers must run 1, 2, 3 ...')
    for row in rows:
        series = int(row['series'])
        first = int(row['first_year'])
        last = int(row['last_year']) if row['last_year'] else LAST_YEAR
        runs_on = SERIES_RUNS_ON.get((country.code, series), [])
        coinset = CoinSet(series, labels[(country.code, series)], designs[(country.code, series)], first, last,
                          not row['last_year'] or bool(runs_on))
        for denomination in row['denominations'].split():
            c = DENOMINATION_CODES.index(denomination)
            later = [int(r['first_year']) for r in rows
                     if int(r['series']) > series and denomination in r['denominations'].split()]
            if row['last_year'] and denomination not in runs_on:
                end = last
            else:
                end = later[0] - 1 if later else LAST_YEAR
            years = list(range(first, end + 1))
            if not years:
                raise ValueError(f'{country.code} {series} {denomination}: no year')
            coinset.years_by_coin[c] = years
            if SETS_ONLY_SERIES.get(country.code, series) == series:
                coinset.sets_only.update((c, y) for y in years if (country.code, c, y) in sets_only)
        coinset.last = max(max(y) for y in coinset.years_by_coin.values())
        country.coinsets.append(coinset)


def _build_commemoratives(country, rows, titles, shipped):
    coins = []
    for row in rows:
        year = int(row['year'])
        joint = row['kind'] == 'joint'
        key = ('*' if joint else country.code, year, row['title_en'])
        if key not in titles:
            raise ValueError(f'no translated title for {key}')
        names = dict(titles[key])
        names.setdefault('en', row['title_en'])
        names.setdefault('de', row['title_de'])
        date = SPLIT_ISSUE_DATES.get(row['issue_date'], lambda code: row['issue_date'])(country.code)
        announced = ''
        if year == LAST_YEAR:
            announced = 'second_half' if (country.code, year) in ANNOUNCED_SECOND_HALF else 'year'
        coins.append(Commemorative(country.code, year, joint, row['second_of_year'] == '1',
                                   (country.code, year) in MAYBE_SPECIAL, names,
                                   int(row['planned_volume']) if row['planned_volume'] else -1,
                                   (country.code, year) in VOLUME_CEILINGS, date, announced))
    # In the order of the years; within a year the first national coin, the later ones, then the joint issue.
    coins.sort(key=lambda c: (c.year, c.joint, c.second))
    national = Counter(c.year for c in coins if not c.joint)
    seen = Counter()
    for coin in coins:
        if not coin.joint:
            coin.national_index = seen[coin.year]
            coin.national_count = national[coin.year]
            seen[coin.year] += 1
    _number_commemoratives(country, coins, shipped.get(country.code, {}))
    country.commemoratives = coins


def _number_commemoratives(country, coins, shipped):
    """Coin indexes: a coin of the shipped catalogue keeps its index (collections address coins by it); new
    coins are appended behind the highest one, in the order of their year."""
    current = {(c.year, c.titles['en']): c for c in coins}
    gone = [key for key in shipped if key not in current]
    if gone:
        raise ValueError(f'{country.code}: shipped coins {gone} are gone; removing them would renumber the coins '
                         'behind them')
    following = max(shipped.values(), default=7) + 1
    for coin in coins:
        key = (coin.year, coin.titles['en'])
        if key in shipped:
            coin.coin = shipped[key]
        else:
            coin.coin = following
            following += 1


def shipped_commemoratives(path):
    """{country code: {(year, English title): coin index}} of an additional catalogue file, or {} without one."""
    result = {}
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return result
    code, years, titles = None, {}, {}
    for line in lines + ['IND -1']:
        fields = line.split(' ')
        if fields[0] == 'IND':
            if code:
                result[code] = {(years[c], titles[c]): c for c in titles}
            code = COUNTRY_ORDER[int(fields[1])] if int(fields[1]) >= 0 else None
            years, titles = {}, {}
        elif fields[0] == 'EXI':
            years[int(fields[2])] = int(fields[3])
        elif fields[0] == 'MTI' and fields[3] == '1':
            titles[int(fields[2])] = ' '.join(fields[4:])
    first_years = {r['code']: int(r['first_year_of_own_coins']) for r in sources.facts('countries.csv')}
    return {code: {(first_years[code] + y - 1, title): c for (y, title), c in coins.items()}
            for code, coins in result.items()}


def _euro_facts(code, row, symbols, notes):
    capital = {lang: row[f'capital_{lang}'] for _, lang in phrases.LANGUAGES}
    if not all(capital.values()):
        raise ValueError(f'{code}: capital missing in a language')
    return EuroFacts(capital, int(row['euro_since']), int(row['cash_since']), row['by_agreement'] == '1',
                     symbols.get(code, {}), notes.get(code, {}))


def build(shipped_additional_file):
    """The catalogue; shipped_additional_file is the additional file shipped so far, whose coin indexes stay."""
    shipped = shipped_commemoratives(shipped_additional_file)
    names = sources.country_names()
    labels = sources.coinset_labels()
    designs = sources.series_designs()
    euro_rows = sources.country_facts()
    symbols = sources.mint_symbols()
    notes = sources.sets_only_notes()
    titles = sources.commemorative_titles()
    sets_only = _sets_only()
    country_rows = {r['code']: r for r in sources.facts('countries.csv')}
    series_rows = sources.facts('series.csv')
    comm_rows = sources.facts('commemoratives.csv')
    if sorted(country_rows) != sorted(COUNTRY_ORDER):
        raise ValueError('the facts name other countries than the storage order')
    countries = []
    for index, code in enumerate(COUNTRY_ORDER):
        row = country_rows[code]
        first = int(row['first_year_of_own_coins'])
        country = Country(index, code, first, names[code], _parse_mints(code, row['mints'], first),
                          _euro_facts(code, euro_rows[code], symbols, notes))
        _build_coinsets(country, [r for r in series_rows if r['code'] == code], labels, designs, sets_only)
        _build_commemoratives(country, [r for r in comm_rows if r['code'] == code], titles, shipped)
        countries.append(country)
    joint_counts = Counter(c.year for country in countries for c in country.commemoratives if c.joint)
    for country in countries:
        for coin in country.commemoratives:
            coin.joint_countries = joint_counts[coin.year] if coin.joint else 0
    check(countries)
    return countries


def check(countries):
    """The checks that caught faults while the facts were compiled, run on every generation."""
    _check_euro_facts(countries)
    per_year = Counter(c.year for country in countries for c in country.commemoratives)
    expected = sources.facts_counts_per_year()
    if dict(per_year) != expected:
        raise ValueError(f'commemoratives per year {dict(per_year)} differ from the facts {expected}')
    for country in countries:
        national = Counter(c.year for c in country.commemoratives if not c.joint)
        for year, n in national.items():
            if n > 2 and (country.code, year) != ('va', 2025):
                raise ValueError(f'{country.code} {year}: {n} national commemoratives')
        for coin in country.commemoratives:
            if coin.joint and coin.year not in JOINT_YEARS:
                raise ValueError(f'{country.code} {coin.year}: joint issue outside the joint years')
            if not country.first_year <= coin.year <= LAST_YEAR:
                raise ValueError(f'{country.code} {coin.year}: commemorative outside the country years')


def _check_euro_facts(countries):
    """The euro came before or with its cash and before a country's own coins; the founding members are as
    many as the documents say; every series has its design text, every country with set-only coins its note."""
    for country in countries:
        euro = country.euro
        if not EURO_START <= euro.euro_since <= euro.cash_since <= LAST_YEAR:
            raise ValueError(f'{country.code}: euro since {euro.euro_since}, cash since {euro.cash_since}')
        if euro.euro_since > country.first_year:
            raise ValueError(f'{country.code}: own euro coins of {country.first_year} before the euro')
        for coinset in country.coinsets:
            if sorted(coinset.design) != sorted(lang for _, lang in phrases.LANGUAGES):
                raise ValueError(f'{country.code} series {coinset.series}: design text not in every language')
        if euro.mint_symbol and country.uses_marks:
            raise ValueError(f'{country.code}: a single-mint sign for a country whose mints are told apart')
        if any(c.sets_only for c in country.coinsets) != bool(euro.sets_only_note):
            raise ValueError(f'{country.code}: coins for collector sets only and their note do not match')
    founding = [c for c in countries if c.euro.euro_since == EURO_START and not c.euro.by_agreement]
    if len(founding) != FOUNDING_MEMBERS:
        raise ValueError(f'{len(founding)} founding members of the euro area, the documents say {FOUNDING_MEMBERS}')


# ---------------------------------------------------------------------------------------------------
# Stamping places. A country whose mints are told apart by letters gets one stamping place per mint; every
# other country gets a single stamping place whose name changes with the year where its mint changed (the
# variants of such a country differ by year only, so one place keeps the years table compact).

@dataclass
class Place:
    mint: str            # mint id, or '' for the single place of a country without letters
    mark: str
    years: set           # years in which regular coins of this place exist


def regular_mints(country, year):
    """Mint ids that struck the country's regular coins of a year, as far as documented."""
    if country.code == 'ad':
        return [ANDORRA_DOCUMENTED[year]] if year in ANDORRA_DOCUMENTED else []
    result = []
    for m in country.mints:
        if (country.code, m.mint) in COMMEMORATIVE_ONLY_MINTS:
            continue
        first, last = REGULAR_MINT_YEARS.get((country.code, m.mint), (m.first, m.last))
        if first <= year <= last and m.mint not in result:
            result.append(m.mint)
    return result


def commemorative_mint_of_year(country, year):
    """A mint that struck a commemorative of the year apart from the regular coins, or None."""
    for (code, mint), years in COMMEMORATIVE_ONLY_MINTS.items():
        if code == country.code and year in years:
            return mint
    for (code, y, _), mint in COMMEMORATIVE_MINTS.items():
        if code == country.code and y == year:
            return mint
    return None


def commemorative_mints(country, coin):
    """Mint ids that struck a commemorative coin, as far as documented."""
    for (code, year, title), mint in COMMEMORATIVE_MINTS.items():
        if code == country.code and year == coin.year and coin.titles['en'].startswith(title):
            return [mint]
    special = commemorative_mint_of_year(country, coin.year)
    if special and not any(code == country.code and y == coin.year for code, y, _ in COMMEMORATIVE_MINTS):
        return [special]
    if country.uses_marks:
        return [p.mint for p in places(country) if coin.year in p.years]
    found = regular_mints(country, coin.year)
    return found if len(found) == 1 else []


def places(country):
    if country.uses_marks:
        return [Place(m.mint, m.mark, set(range(m.first, m.last + 1))) for m in country.mints]
    return [Place('', '', set(country.years))]


def regular_places(country, year):
    """Stamping place indexes (1-based) of a year's regular coins. Every German mint strikes every
    denomination each year; which Greek 2002 denominations carry E, F or S is not documented, so only the
    Athens mint (no letter) is entered for Greece."""
    if not country.uses_marks:
        return [1]
    return [s for s, p in enumerate(places(country), 1)
            if year in p.years and (country.code != 'gr' or not p.mark)]


def single_place_is_constant(country):
    """True when one mint struck every year of a country without letters (no year-specific names)."""
    names = {tuple(regular_mints(country, y)) for y in country.years}
    return len(names) == 1 and len(next(iter(names))) == 1 and \
        all(commemorative_mint_of_year(country, y) is None for y in country.years)


def commemorative_places(country, coin):
    """Stamping place indexes (1-based) in which a commemorative coin exists."""
    if not country.uses_marks:
        return [1]
    struck = commemorative_mints(country, coin)
    return [s for s, p in enumerate(places(country), 1) if p.mint in struck]
