"""The catalogue built from the facts: countries, coin sets, regular variants, mints and commemoratives.

Decisions taken where the facts leave room are named here, each with its reason; tools/catalogue/README.md
lists them for the reader of the data.
"""

import os
import re
from collections import Counter
from dataclasses import dataclass, field

import phrases
import sources

LAST_YEAR = 2026  # the catalogue covers coins dated up to this year
COMMON_SIDE_CHANGE = 2007  # the common side of 10 cent to 2 euro changed with this year
# Countries whose regular coins took the new common side later (pass4/corrections.csv: Austria's 10 cent to
# 2 euro dated 2007 keep the old one; only its Treaty of Rome coin of 2007 has the new map).
LATER_COMMON_SIDE = {'at': 2008}


def common_side_change(code):
    """The first year in which a country's regular 10 cent to 2 euro coins show the new common side."""
    return LATER_COMMON_SIDE.get(code, COMMON_SIDE_CHANGE)
NOMINALS = [1, 2, 5, 10, 20, 50, 100, 200]
DENOMINATION_CODES = ['1c', '2c', '5c', '10c', '20c', '50c', '1e', '2e']

# Storage order of the countries; it never changes (collections address countries by this index).
COUNTRY_ORDER = ['be', 'de', 'fi', 'fr', 'gr', 'ie', 'it', 'lu', 'nl', 'at', 'pt', 'es', 'mc', 'sm', 'va',
                 'si', 'cy', 'mt', 'sk', 'ee', 'lv', 'ad', 'lt', 'hr', 'bg']

JOINT_YEARS = [2007, 2009, 2012, 2015, 2022]
EURO_START = 1999  # the euro became the currency of its first members
FOUNDING_MEMBERS = 11  # how many they were; the country documents say so in words

# Cities that name a mint in the facts' mint lists (where an entry names two, the first one named is the mint),
# and the organisations that name it where an entry names no city.
MINT_BY_CITY = {'Vienna': 'vienna', 'Brussels': 'brussels', 'Utrecht': 'utrecht', 'Sofia': 'sofia',
                'Berlin': 'berlin', 'Munich': 'munich', 'Stuttgart': 'stuttgart', 'Karlsruhe': 'karlsruhe',
                'Hamburg': 'hamburg', 'Vantaa': 'vantaa', 'Vilnius': 'vilnius', 'Madrid': 'madrid',
                'Pessac': 'pessac', 'Athens': 'athens', 'Halandri': 'athens', 'Sveta Nedelja': 'sveta_nedelja',
                'Sandyford': 'sandyford', 'Rome': 'rome', 'Lisbon': 'lisbon', 'Kremnica': 'kremnica'}
MINT_BY_ORGANISATION = {'Royal Mint (UK)': 'royal_mint', 'Staatliche Münzen Baden-Württemberg': 'baden_wuerttemberg'}

# The third pass (facts/pass3/mints.csv) gives the mints of some countries year by year (see _mints). Greece keeps countries.csv: its letters are told per coin (greece_2002_letters.csv).
# Andorra's 2021 Paris and 2022 Madrid coins come from the first facts' README (alternating mints), which the
# third pass did not re-establish and does not contradict.
# The fourth pass (pass4/mints.csv) names Madrid for Andorra's coins of 2024 and Paris for those of 2025.
LATER_MINT_ADDITIONS = [('ad', 'pessac', 2021, 2021), ('ad', 'madrid', 2022, 2022), ('ad', 'madrid', 2024, 2024),
                        ('ad', 'pessac', 2025, 2025)]
# Mints of some denominations of a year only (pass4/mints.csv): the Lithuanian Mint struck Estonia's 1 and 2 cent
# coins dated 2015; the mint of its other coins of 2015 is not established. (code, mint, year, coin indexes)
DENOMINATION_MINTS = [('ee', 'vilnius', 2015, {0, 1})]
# Two names of one mint (pass4/mints.csv): Latvia's coins of 2014 ("Stuttgart") and its commemorative of 2015
# ("Staatliche Münzen Baden-Württemberg") come from the same mint, one stamping place.
SAME_MINT = {('lv', 'stuttgart'): 'baden_wuerttemberg'}
# An entry the source leaves open but whose later years it says are not established: Luxembourg's Utrecht
# entry rests on sources of 2015-2016 that say "to date".
OPEN_ENTRY_ENDS = {('lu', 'utrecht', 2009): 2016}
# Mints that stopped striking a country's coins (pass4/mints.csv): the Mint of Finland in Vantaa closed in 2025;
# which mint struck Finland's coins dated 2026 is not established.
CLOSED_MINTS = {('fi', 'vantaa'): 2025}
# Mints the facts name for single commemoratives apart from the mint entries (title start, '' = every coin of
# the year): Luxembourg's IOC coin of 2023 was struck in Pessac (facts README); Cyprus' 2-euro coin of the 2009
# joint issue by the Royal Dutch Mint (mints.csv, Cyprus 2008-2009).
# Luxembourg's coin of 2020 for the birth of Prince Charles and its coins of 2024 and 2025 come from the Royal
# Dutch Mint (pass4/mints.csv; for 2024-2025 the issuer says "mainly" there, and names no other mint).
# A mint of '' is one the sources leave undocumented against the mint of the year's other coins
# (pass4/corrections.csv): Estonia's Vilnius entry rests on sources for the 2017, 2018 and Finno-Ugric 2021
# coins, not the wolf; Latvia's Baden-Württemberg entry of 2015 on the presidency coin, not the stork or the
# joint issue. A coin title listed here wins over a year's entry ('').
COMMEMORATIVE_MINTS = {('lu', 2023, 'Grand Duke Henri in the International Olympic Committee'): 'pessac',
                       ('cy', 2009, ''): 'utrecht',
                       ('lu', 2020, 'Birth of Prince Charles'): 'utrecht',
                       ('lu', 2024, ''): 'utrecht', ('lu', 2025, ''): 'utrecht',
                       ('ee', 2021, 'Estonian wolf'): '',
                       ('lv', 2015, 'Endangered nature: black stork'): '', ('lv', 2015, 'European flag'): ''}
# Commemoratives whose mint the sources describe without naming it (pass4/mints.csv: Latvia's Kurzeme and
# Latgale coins of 2017 come from "a German mint (not named)"): they stay in the place of an undocumented
# mint, and their motive text says what is known. (code, year) -> kind of mint in phrases.UNNAMED_MINT
UNNAMED_COMMEMORATIVE_MINTS = {('lv', 2017): 'german'}

# Monaco kept the 1, 2 and 5 cent coins of its first series after 2005 (README: "the 1-5 cent arms were kept
# in 2006"); no later series covers them, so they run on in coin set 0 although its row ends in 2005.
SERIES_RUNS_ON = {('mc', 1): ['1c', '2c', '5c']}

# The Vatican's row of sets_only.csv for 2002-2005 describes its John Paul II series; the sede vacante coins of
# 2005 (series 2) share the year but not the row. The fourth pass's row for 2005 alone names the sede vacante
# series in its note.
SETS_ONLY_SERIES = {('va', '2002-2005'): 1, ('va', '2005'): 2}
# Evidence of sets_only_additions.csv that marks a variant as struck for collector sets only. A row that only
# finds no circulation striking in a mintage table ("no circulation listed") does not: the variant keeps its
# place and gets a remark saying so.
SETS_ONLY_EVIDENCE = ('confirmed', 'inferred')
# Finland's 1 and 2 cent were marked for collector sets in every year (sets_only.csv: "1999-"), but a data set
# lists circulation figures for 1999-2018 (pass4/corrections.csv, regular_mintages.csv): they are set-only
# coins from 2019 on.
SETS_ONLY_WITHDRAWN = {('fi', c, y) for c in (0, 1) for y in range(1999, 2019)}
# Where two sources differ by more than this (pass4/mintage_conflicts.csv, 'large'), the figure of the source
# named first stays and the other one goes into the remark; smaller differences (set coins counted or not) are
# left out.
LARGE_DIFFERENCE = 'large'
# Variants that the mintage data set does not list at all (pass4/not_listed.csv) stay in the catalogue, marked
# (EXI ... NLS): the program shows them only while a collection holds copies of them, so they are never missing
# and no count is lost. Germany's 2-euro rows are kept as ordinary variants: the pass calls them doubtful (the
# data set skips those years of the coin but Germany struck 2-euro coins for its sets every year).
NOT_LISTED_DOUBTFUL = {('de', 7)}



def _greek_letters():
    """{mint letter: coin indexes} of Greece's 2002 coins struck abroad (greece_2002_letters.csv)."""
    letters = {}
    for row in sources.later_facts('greece_2002_letters.csv'):
        letters.setdefault(row['mint_letter'], set()).add(NOMINALS.index(int(row['denomination_cents'])))
    return letters


GREEK_LETTERS = _greek_letters()

# San Marino, outside the euro area, used the common design of the 2012 joint issue; the program lets the
# collector decide whether such a coin counts as part of the joint issue.
MAYBE_SPECIAL = {('sm', 2012)}

# The 2026 coins of commemoratives_2026.csv that a source reports in circulation; the others are announced
# (or authorised), and their issue date field says for when.
ISSUED_STATUS = 'issued'

# Corrections of the third pass (pass3/corrections.csv) to rows of commemoratives.csv, by code, year and the
# facts' English title. Where sources disagree, the figure taken is the issuing country's own (its legal
# order or its issuing office), and the other one stands in the variant's remark: ('other', volume) for
# another announced volume, ('struck', n) for what other sources say was struck.
CORRECTIONS = {
    ('va', 2019, 'Vatican City State, 90 years'): {'issue_date': '7 May 2019', 'remarks': [('struck', 79000)]},
    ('va', 2019, 'Sistine Chapel: restoration completed (1994-2019)'): {'remarks': [('struck', 83000)]},
    ('pt', 2023, 'World Youth Day Lisbon 2023'): {'planned_volume': '1015000', 'issue_date': '19 July 2023'},
    ('pt', 2023, 'Peace'): {'planned_volume': '515000', 'issue_date': '15 November 2023',
                            'remarks': [('other', 1015000)]},
    ('pt', 2025, 'Sustainable development'): {'issue_date': 'September 2025'},
}
# Commemoratives whose English title was corrected: the title they were shipped with keeps their coin index.
PREVIOUS_TITLES = {('va', 2019, 'Sistine Chapel: 25 years since the end of the restoration (1980-1994)'):
                   'Sistine Chapel: restoration completed (1994-2019)',
                   ('lv', 2024, 'Puzuri, the Latvian straw ornament'): 'Himmeli straw ornament'}

# The first national coin of a year where the facts' order was corrected (pass4/corrections.csv: Portugal's
# World Scouting coin of June 2025 came before its sustainable-development coin of September 2025).
FIRST_OF_YEAR = {('pt', 2025): 'World Scouting (World Scout Moot in Portugal)'}
ISO_DATE = re.compile(r'\d{4}-\d\d-\d\d')

# A facts issue date that differs by country.
SPLIT_ISSUE_DATES = {'January 2012 for all euro area countries except San Marino (May 2012)':
                     lambda code: 'May 2012' if code == 'sm' else 'January 2012'}

# A 2026 volume whose note calls it the stated maximum is a ceiling ("up to"), not an announced volume.
CEILING_WORD = 'maximum'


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


def _mints(code, text, first_year, later):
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


def _years(text):
    """Years of a facts year field: "2018", "2010-2011", "1999-" (to the catalogue's last year) or a list of
    these separated by commas ("2006-2009, 2019-2024")."""
    years = []
    for part in text.split(','):
        first, dash, last = part.strip().partition('-')
        years += range(int(first), (int(last) if last else LAST_YEAR if dash else int(first)) + 1)
    return years


def _sets_only():
    """({(code, coin index, year): series the row is restricted to, or None} of the variants struck for
    collector sets only, {(code, coin index, year): series or None} of those the sources list without a
    circulation striking but not as set coins)."""
    marked, unconfirmed = {}, {}
    rows = [dict(r, evidence='confirmed') for r in sources.facts('sets_only.csv')]
    rows += sources.later_facts('sets_only_additions.csv')
    rows += sources.fourth_pass('sets_only_additions.csv')
    for row in rows:
        series = SETS_ONLY_SERIES.get((row['code'], row['year']))
        for denomination in row['denomination'].split():
            c = DENOMINATION_CODES.index(denomination)
            for y in _years(row['year']):
                if row['evidence'].startswith(SETS_ONLY_EVIDENCE):
                    if (row['code'], c, y) not in SETS_ONLY_WITHDRAWN:
                        marked[(row['code'], c, y)] = series
                elif row['evidence'] == 'no circulation listed':
                    unconfirmed[(row['code'], c, y, series)] = series
                else:
                    raise ValueError(f'evidence not understood: {row["evidence"]}')
    return marked, unconfirmed


def _not_listed():
    """{(code, coin index, year)} of the variants the sources list no coin of (see NOT_LISTED_DOUBTFUL)."""
    result = set()
    for row in sources.fourth_pass('not_listed.csv'):
        c = DENOMINATION_CODES.index(row['denomination'])
        if (row['code'], c) not in NOT_LISTED_DOUBTFUL:
            result.update((row['code'], c, y) for y in _years(row['year']))
    return result


def _build_coinsets(country, rows, labels, designs, sets_only, unlisted):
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
            coinset.sets_only.update((c, y) for y in years
                                     if (country.code, c, y) in sets_only and sets_only[(country.code, c, y)] in (None, series))
            coinset.unlisted.update((c, y) for y in years if (country.code, c, y) in unlisted)
        coinset.last = max(max(y) for y in coinset.years_by_coin.values())
        country.coinsets.append(coinset)


def commemorative_rows():
    """The rows of commemoratives.csv with the later passes applied: the corrections, and every 2026 coin of
    the fourth pass (pass4/commemoratives_2026.csv, which supersedes the third pass's list): a coin already in
    the catalogue takes its date, volume and status from there, a new one is added as a national coin. The
    national coins of a country's year are ordered by their issue date where the file gives the day (undated
    ones after, in the file's order)."""
    rows = []
    for row in sources.facts('commemoratives.csv'):
        row = dict(row, status='', note='')
        correction = CORRECTIONS.get((row['code'], int(row['year']), row['title_en']), {})
        row.update({k: v for k, v in correction.items() if k != 'remarks'})
        row['remarks'] = correction.get('remarks', [])
        rows.append(row)
    used = set()
    for later in sources.fourth_pass('commemoratives_2026.csv'):
        code, year = later['country_code'], int(later['year'])
        if later['joint'] != 'no':
            raise ValueError(f'{code} {year}: joint 2026 issues are not modelled')
        row = _catalogue_row(rows, later, used) if later['in_catalogue'] == 'yes' else None
        if row is None:
            row = {'code': code, 'year': later['year'], 'kind': 'national', 'title_en': later['title_en'],
                   'title_de': later['title_de'], 'remarks': []}
            rows.append(row)
        used.add(id(row))
        row.update(issue_date=later['issue_date'], planned_volume=later['volume'], status=later['status'],
                   note=later['note'])
    _order_by_date(rows, LAST_YEAR)
    for (code, year), first in FIRST_OF_YEAR.items():
        for row in rows:
            if row['code'] == code and int(row['year']) == year and row['kind'] == 'national':
                row['second_of_year'] = '0' if row['title_en'] == first else '1'
    return rows


def _catalogue_row(rows, later, used):
    """The row of a coin the catalogue already has: the one of the same title (a facts title may add an
    announcement to it), else the country's first unused row of the year."""
    same = [r for r in rows if r['code'] == later['country_code'] and r['year'] == later['year']
            and id(r) not in used]
    titled = [r for r in same if r['title_en'].startswith(later['title_en'])]
    return (titled or same or [None])[0]


def _order_by_date(rows, year):
    """Marks the later national coins of each country's year by their issue date: an ISO date orders, a coin
    without one follows the dated ones; equal dates keep the order of the rows."""
    national = [r for r in rows if int(r['year']) == year and r['kind'] == 'national']
    for code in {r['code'] for r in national}:
        ordered = sorted((r for r in national if r['code'] == code),
                         key=lambda r: (m.group(0) if (m := ISO_DATE.search(r['issue_date'])) else '9999'))
        for n, row in enumerate(ordered):
            row['second_of_year'] = '1' if n else '0'


def _issue_date(text, status, year):
    """(issue date in the facts' words, announcement) of a row: a coin of the catalogue's last year that no
    source reports issued is announced, for the part of the year its issue date field names ('date' where it
    names a day, month or quarter: the date is kept), else for the year."""
    m = re.match(r'(?:from )?(\d{4})-(\d\d)-(\d\d)', text)
    if m:
        text = f'{int(m.group(3))} {phrases.MONTHS["en"][int(m.group(2)) - 1]} {m.group(1)}'
    if year < LAST_YEAR or status == ISSUED_STATUS:
        return text, ''
    for words, announced in (('first half', 'first_half'), ('second half', 'second_half'), ('end of', 'year_end')):
        if words in text:
            return '', announced
    text = re.sub(r' \((?:announced|estimate)\)$', '', text).replace(' or ', '/')
    if text and text != str(year):
        return text, 'date'
    return '', 'year'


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
        date, announced = _issue_date(date, row['status'], year)
        coin = Commemorative(country.code, year, joint, row['second_of_year'] == '1',
                             (country.code, year) in MAYBE_SPECIAL, names,
                             int(row['planned_volume']) if row['planned_volume'] else -1,
                             CEILING_WORD in row['note'], date, announced, list(row['remarks']))
        coin.index_title = PREVIOUS_TITLES.get((country.code, year, names['en']), names['en'])
        coins.append(coin)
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
    def shipped_key(coin):
        current = (coin.year, coin.titles['en'])
        return current if current in shipped else (coin.year, coin.index_title)
    current = {shipped_key(c) for c in coins}
    gone = [key for key in shipped if key not in current]
    if gone:
        raise ValueError(f'{country.code}: shipped coins {gone} are gone; removing them would renumber the coins '
                         'behind them')
    following = max(shipped.values(), default=7) + 1
    for coin in coins:
        key = shipped_key(coin)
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


def _regular_mintages():
    """{(code, year, coin index, mint mark, series): [rows]} of the third and fourth pass's regular_mintages.csv
    in the order of the files (series only for the Vatican's two series of 2005, else ''), and {the same key:
    the other figure} of the fourth pass's large mintage conflicts. A row of the third pass without a mark is
    marked ALL_MINTS: where a country's mints have marks it gives the figure of all of them together, while the
    fourth pass leaves the mark empty for Greece's coins struck in Athens without a letter."""
    result = {}
    third = [dict(r, mint_mark=r['mint_mark'] or ALL_MINTS) for r in sources.later_facts('regular_mintages.csv')]
    for row in third + sources.fourth_pass('regular_mintages.csv'):
        c = NOMINALS.index(int(row['denomination_cents']))
        key = (row['country_code'], int(row['year']), c, row['mint_mark'], row.get('series', ''))
        result.setdefault(key, []).append(row)
    conflicts = {}
    for row in sources.fourth_pass('mintage_conflicts.csv'):
        if row['difference'] == LARGE_DIFFERENCE:
            c = NOMINALS.index(int(row['denomination_cents']))
            conflicts[(row['country_code'], int(row['year']), c, row['mint_mark'], '')] = int(row['other_mintage'])
    return result, conflicts


ALL_MINTS = '*'
MINT_SHARE = re.compile(r'\b([ADFGJ]) (\d{1,3}(?:,\d{3})+)')


# What a regular_mintages.csv row counts: a struck figure of the variant (circulation strikes or all
# strikes), no circulation striking, a quantity ordered but not known to be struck, or the total of all mints.
FIGURE_KINDS = ('circulation', 'total')


def _mintage(rows):
    """(mintage or -1, remarks) of one variant from its rows. Of several figures the one for circulation
    strikes is taken, else the first; the others stand in the remarks, never added up or averaged."""
    figures = [r for r in rows if r['kind'] in FIGURE_KINDS]
    figures.sort(key=lambda r: r['kind'] != 'circulation')
    copies = int(figures[0]['mintage']) if figures else -1
    remarks = []
    for row in rows:
        value = int(row['mintage'])
        if row['kind'] in FIGURE_KINDS and row is not figures[0] and value != copies:
            remarks.append(('other', value))
        elif row['kind'] == 'none':
            remarks.append(('none_other' if figures else 'none', 0))
        elif row['kind'] == 'planned':
            remarks.append(('planned', value))
        elif row['kind'] not in FIGURE_KINDS + ('none', 'planned'):
            raise ValueError(f'mintage kind not understood: {row["kind"]}')
    return copies, list(dict.fromkeys(remarks))


def _regular_cells(country, mintages, no_circulation):
    """Mintages and remarks of the country's regular variants. A figure the source gives for all mints of a
    country with letters together (Greece 2002, 2 euro) is a remark on each of them, not a mintage."""
    figures, conflicts = mintages
    marks = {p.mark: s for s, p in enumerate(places(country), 1)}
    for (code, year, c, mark, series), rows in figures.items():
        if code != country.code:
            continue
        k = _coinset_of(country, year, c, series)
        copies, remarks = _mintage(rows)
        other = conflicts.get((code, year, c, '' if mark == ALL_MINTS else mark, series))
        if other is not None:
            remarks = list(dict.fromkeys(remarks + [('other', other)]))
        if country.uses_marks and mark == ALL_MINTS:
            for s in regular_places(country, year, c):
                known, others = country.cells.get((k, c, year, s), (-1, []))
                country.cells[(k, c, year, s)] = (known, others + [('all_mints', copies)])
            continue
        mark = '' if mark == ALL_MINTS else mark
        s = marks[mark] if country.uses_marks else regular_places(country, year, c)[0]
        if s not in regular_places(country, year, c):
            raise ValueError(f'{code} {year} coin {c}: mint {mark} has no such variant')
        known, others = country.cells.get((k, c, year, s), (-1, []))
        if copies >= 0 and known < 0:
            others = [('none_other', 0) if r == ('none', 0) else r for r in others]
        country.cells[(k, c, year, s)] = (copies if copies >= 0 else known, list(dict.fromkeys(remarks + others)))
    for (code, c, year, series) in no_circulation:
        if code != country.code:
            continue
        k = _coinset_of(country, year, c, series)
        for s in regular_places(country, year, c):
            copies, remarks = country.cells.get((k, c, year, s), (-1, []))
            if ('none', 0) not in remarks:
                remarks = remarks + [('none', 0)]
            country.cells[(k, c, year, s)] = (copies, remarks + [('sets_unconfirmed', 0)])


def _coinset_of(country, year, c, series):
    """The coin set of a regular variant: the one whose years hold it, or where two do (the Vatican's 2005), the
    one of the series named (the first year of its series in a mintage row, its number in a set-only row)."""
    found = [k for k, cs in enumerate(country.coinsets) if year in cs.years_by_coin.get(c, [])]
    if series:
        found = [k for k in found if int(series) in (country.coinsets[k].first, country.coinsets[k].series)]
    if not found:
        raise ValueError(f'{country.code} {year} coin {c}: a mintage for a variant the catalogue does not have')
    return found[0]


def _later_volumes(country, rows):
    """Volumes of pass4/commemorative_volumes.csv for coins without one (joint issues, San Marino 2012): the sum
    of the versions listed (circulation, BU, proof), as the fourth pass counts a volume, where it lists a
    circulation figure; a coin listed with BU or proof only keeps its volume unknown. A German coin's rows give
    each mint's circulation strikes, which its mint's remark names beside the total; for a German coin of 2026
    the note of pass4/commemoratives_2026.csv gives them ("A 6,000,000; D 6,300,000; ...")."""
    for row in rows:
        if row['country_code'] != country.code:
            continue
        key = (int(row['year']), row['title_en'])
        coin = next((c for c in country.commemoratives if (c.year, c.index_title) == key), None)
        if coin is None:
            raise ValueError(f'{country.code}: volume for a coin the catalogue does not have: {key}')
        circulation = int(row['circulation'] or 0)
        if row['mint_mark']:
            coin.mint_split[row['mint_mark']] = circulation
        elif coin.volume < 0 and circulation > 0:
            coin.volume = circulation + int(row['bu'] or 0) + int(row['proof'] or 0)
    for row in sources.fourth_pass('commemoratives_2026.csv'):
        coin = next((c for c in country.commemoratives if row['country_code'] == country.code
                     and (c.year, c.titles['en']) == (int(row['year']), row['title_en'])), None)
        if coin and country.uses_marks and not coin.mint_split:
            coin.mint_split = {mark: int(n.replace(',', '')) for mark, n in MINT_SHARE.findall(row['note'])}


def _euro_facts(code, row, symbols, notes):
    capital = {lang: row[f'capital_{lang}'] for _, lang in phrases.LANGUAGES}
    if not all(capital.values()):
        raise ValueError(f'{code}: capital missing in a language')
    return EuroFacts(capital, int(row['euro_since']), int(row['cash_since']), row['by_agreement'] == '1',
                     symbols.get(code, {}), notes.get(code, {}))


def build(shipped_additional_file):
    """The catalogue; shipped_additional_file is the additional file shipped so far, whose coin indexes stay
    (the main file beside it gives the places of the shipped variants)."""
    shipped = shipped_commemoratives(shipped_additional_file)
    main_file = os.path.join(os.path.dirname(shipped_additional_file), 'cbk_static.dat')
    earlier_places = shipped_places(main_file, shipped_additional_file)
    names = sources.country_names()
    labels = sources.coinset_labels()
    designs = sources.series_designs()
    euro_rows = sources.country_facts()
    symbols = sources.mint_symbols()
    notes = sources.sets_only_notes()
    titles = sources.commemorative_titles()
    sets_only, no_circulation = _sets_only()
    unlisted = _not_listed()
    country_rows = {r['code']: r for r in sources.facts('countries.csv')}
    series_rows = sources.facts('series.csv')
    comm_rows = commemorative_rows()
    if sorted(country_rows) != sorted(COUNTRY_ORDER):
        raise ValueError('the facts name other countries than the storage order')
    later = later_mints({code: int(r['first_year_of_own_coins']) for code, r in country_rows.items()})
    mintages = _regular_mintages()
    volume_rows = sources.fourth_pass('commemorative_volumes.csv')
    countries = []
    for index, code in enumerate(COUNTRY_ORDER):
        row = country_rows[code]
        first = int(row['first_year_of_own_coins'])
        country = Country(index, code, first, names[code], _mints(code, row['mints'], first, later.get(code, [])),
                          _euro_facts(code, euro_rows[code], symbols, notes))
        country.shipped_places = earlier_places.get(code, {})
        _build_coinsets(country, [r for r in series_rows if r['code'] == code], labels, designs, sets_only,
                        unlisted)
        _build_commemoratives(country, [r for r in comm_rows if r['code'] == code], titles, shipped)
        _regular_cells(country, mintages, no_circulation)
        _later_volumes(country, volume_rows)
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
    expected[LAST_YEAR] = len(sources.fourth_pass('commemoratives_2026.csv'))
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
# Stamping places: one per mint letter where the letters tell the coins apart, else one per mint that struck
# the country's coins, each holding only the variants it struck (see places).

@dataclass
class Place:
    mint: str            # mint id, or '' for the place of the coins whose mint is undocumented
    mark: str
    years: set           # years in which regular coins of this place exist
    letters: set = field(default_factory=set)   # coin indexes carrying the mark, where only some do (Greece 2002)
    only: dict = field(default_factory=dict)    # {year: coin indexes} where the place holds only some of them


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
