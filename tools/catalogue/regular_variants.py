"""The regular coins: coin sets with their years, variants struck for collector sets only or not listed,
and the mintages and remarks of each variant."""


import sources
from decisions import (DENOMINATION_CODES, LARGE_DIFFERENCE, LAST_YEAR, NOMINALS, NOT_LISTED_DOUBTFUL, SERIES_RUNS_ON,
    SETS_ONLY_EVIDENCE, SETS_ONLY_SERIES, SETS_ONLY_WITHDRAWN)
from entities import CoinSet
from stamping import places, regular_places


def _years(text):
    """Years of a facts year field: "2018", "2010-2011", "1999-" (to the catalogue's last year) or a list of
    these separated by commas ("2006-2009, 2019-2024")."""
    years = []
    for part in text.split(','):
        first, dash, last = part.strip().partition('-')
        years += range(int(first), (int(last) if last else LAST_YEAR if dash else int(first)) + 1)
    return years


def sets_only_variants():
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


def not_listed():
    """{(code, coin index, year)} of the variants the sources list no coin of (see NOT_LISTED_DOUBTFUL)."""
    result = set()
    for row in sources.fourth_pass('not_listed.csv'):
        c = DENOMINATION_CODES.index(row['denomination'])
        if (row['code'], c) not in NOT_LISTED_DOUBTFUL:
            result.update((row['code'], c, y) for y in _years(row['year']))
    return result


def build_coinsets(country, rows, labels, designs, sets_only, unlisted):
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


def regular_mintages():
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


def regular_cells(country, mintages, no_circulation):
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
