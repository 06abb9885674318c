"""The catalogue built from the facts: countries, coin sets, regular variants, mints and commemoratives.

The decisions taken where the facts leave room are named in decisions.py, each with its reason;
tools/catalogue/README.md lists them for the reader of the data.
"""

import os
from collections import Counter

import phrases
import sources
from commemoratives import build_commemoratives, commemorative_rows, later_volumes, shipped_commemoratives
from decisions import COUNTRY_ORDER, EURO_START, FOUNDING_MEMBERS, JOINT_YEARS, LAST_YEAR
from entities import Country, EuroFacts
from regular_variants import build_coinsets, not_listed, regular_cells, regular_mintages, sets_only_variants
from stamping import country_mints, later_mints, shipped_places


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
    sets_only, no_circulation = sets_only_variants()
    unlisted = not_listed()
    country_rows = {r['code']: r for r in sources.facts('countries.csv')}
    series_rows = sources.facts('series.csv')
    comm_rows = commemorative_rows()
    if sorted(country_rows) != sorted(COUNTRY_ORDER):
        raise ValueError('the facts name other countries than the storage order')
    later = later_mints({code: int(r['first_year_of_own_coins']) for code, r in country_rows.items()})
    mintages = regular_mintages()
    volume_rows = sources.fourth_pass('commemorative_volumes.csv')
    countries = []
    for index, code in enumerate(COUNTRY_ORDER):
        row = country_rows[code]
        first = int(row['first_year_of_own_coins'])
        country = Country(index, code, first, names[code], country_mints(code, row['mints'], first, later.get(code, [])),
                          _euro_facts(code, euro_rows[code], symbols, notes))
        country.shipped_places = earlier_places.get(code, {})
        build_coinsets(country, [r for r in series_rows if r['code'] == code], labels, designs, sets_only,
                        unlisted)
        build_commemoratives(country, [r for r in comm_rows if r['code'] == code], titles, shipped)
        regular_cells(country, mintages, no_circulation)
        later_volumes(country, volume_rows)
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
