"""The decisions taken where the facts leave room, each a named constant with its reason, and the fixed
facts of the catalogue (years, nominals, the storage order of the countries); tools/catalogue/README.md lists
them for the reader of the data.
"""

import re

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
