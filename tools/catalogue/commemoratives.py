"""The 2-euro commemoratives: their rows with the corrections and the coins of 2026 applied, their texts and
dates, their indexes (kept from the shipped catalogue) and the volumes of the fourth pass."""

import re
from collections import Counter

import phrases
import sources
from decisions import (CEILING_WORD, CORRECTIONS, COUNTRY_ORDER, FIRST_OF_YEAR, ISO_DATE, ISSUED_STATUS, LAST_YEAR,
    MAYBE_SPECIAL, PREVIOUS_TITLES, SPLIT_ISSUE_DATES)
from entities import Commemorative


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


def build_commemoratives(country, rows, titles, shipped):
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


MINT_SHARE = re.compile(r'\b([ADFGJ]) (\d{1,3}(?:,\d{3})+)')


def later_volumes(country, rows):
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
