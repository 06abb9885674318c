"""Reading the files of tools/catalogue/sources/ into plain Python structures."""

import csv
import os
import re

SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'sources')
FACTS = os.path.join(SOURCES, 'facts')


def _csv(path):
    with open(path, encoding='utf-8', newline='') as f:
        return list(csv.DictReader(f))


def facts(name):
    return _csv(os.path.join(FACTS, name))


def later_facts(name):
    """A file of the third pass over the facts (facts/pass3/): 2026 commemoratives, regular mintages, mints,
    coins for collector sets only, the Greek mint letters of 2002 and corrections."""
    return _csv(os.path.join(FACTS, 'pass3', name))


def fourth_pass(name):
    """A file of the fourth pass over the facts (facts/pass4/): all 2026 commemoratives, regular mintages and
    "no circulation listed" rows of a data set under CC BY 4.0, variants it does not list, volumes of joint
    issues and of German commemoratives per mint, mints and corrections."""
    return _csv(os.path.join(FACTS, 'pass4', name))


def country_names():
    """{code: {lang: (name, display name, short name)}}"""
    result = {}
    for row in _csv(os.path.join(SOURCES, 'country_names.csv')):
        result.setdefault(row['code'], {})[row['lang']] = (row['name'], row['display_name'], row['short_name'])
    return result


def mint_names():
    """{mint id: {lang: (city, organisation)}}"""
    result = {}
    for row in _csv(os.path.join(SOURCES, 'mint_names.csv')):
        result.setdefault(row['mint'], {})[row['lang']] = (row['city'], row['organisation'])
    return result


def mint_list_names():
    """{mint id: {lang: the short name a collector writes in a list: the place, at most 12 characters}}"""
    result = {}
    for row in _csv(os.path.join(SOURCES, 'mint_names.csv')):
        result.setdefault(row['mint'], {})[row['lang']] = row['list_name']
    return result


def coinset_labels():
    """{(code, series number): {lang: label}}"""
    result = {}
    for row in _csv(os.path.join(SOURCES, 'coinset_labels.csv')):
        result[(row['code'], int(row['series']))] = {k: v for k, v in row.items() if k not in ('code', 'series')}
    return result


def commemorative_titles():
    """{(code or '*' for a joint issue, year, English title of the facts): {lang: title}}

    The facts carry English and German titles; this file adds the other languages and, where a facts title
    holds more than a title (an announcement), the English and German title to use instead."""
    result = {}
    with open(os.path.join(SOURCES, 'titles.txt'), encoding='utf-8') as f:
        lines = [line.rstrip('\n') for line in f if line.strip() and not line.startswith('#')]
    header = lines[0].split('|')
    for line in lines[1:]:
        fields = dict(zip(header, line.split('|')))
        key = (fields['code'], int(fields['year']), fields['title_en'])
        if key in result:
            raise ValueError(f'title listed twice: {key}')
        result[key] = {lang: fields[lang] for lang in ('fr', 'it', 'es', 'nl', 'en', 'de') if fields[lang]}
    return result


def _keyed_texts(name, key_pattern):
    """{key: {lang: text}} of a file of keys, each followed by its texts "  xx: text", in the order of the
    file. Empty lines and lines starting with "#" are skipped; a text in double quotes keeps its blanks."""
    result = {}
    key = None
    with open(os.path.join(SOURCES, name), encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            m = re.fullmatch(r'  ([a-z]{2}): (.*)', line)
            if m:
                if key is None or m.group(1) in result[key]:
                    raise ValueError(f'{name} line {number}: text outside a key or repeated')
                text = m.group(2)
                if len(text) >= 2 and text.startswith('"') and text.endswith('"'):
                    text = text[1:-1]
                result[key][m.group(1)] = text
            elif re.fullmatch(key_pattern, line):
                if line in result:
                    raise ValueError(f'{name} line {number}: key {line} repeated')
                key = line
                result[key] = {}
            else:
                raise ValueError(f'{name} line {number} not understood: {line}')
    return result


def ui_texts():
    """{key: {lang: text}} in the order of the file."""
    return _keyed_texts('ui_texts.txt', r'[A-Z0-9_]+')


def series_designs():
    """{(code, series number): {lang: sentence on the designs of the series}}"""
    return {(key.split()[0], int(key.split()[1])): texts
            for key, texts in _keyed_texts('series_designs.txt', r'[a-z]{2} \d+').items()}


def mint_symbols():
    """{code: {lang: sentence on the sign of the country's single mint}} for the countries whose sign is known."""
    return {code: texts for key, texts in _keyed_texts('mint_symbols.txt', r'[a-z]{2}( [a-z]{2})*').items()
            for code in key.split()}


def sets_only_notes():
    """{code: {lang: why the country's coins were struck for collector sets only}}"""
    return _keyed_texts('sets_only_notes.txt', r'[a-z]{2}')


def country_facts():
    """{code: row} of country_facts.csv: euro_since, cash_since, by_agreement and capital_<lang>."""
    return {row['code']: row for row in _csv(os.path.join(SOURCES, 'country_facts.csv'))}


def content_texts(name):
    """{lang: [lines]} of documents/<name>.txt: a line "[xx]" starts the text of a language."""
    result = {}
    lang = None
    with open(os.path.join(SOURCES, 'documents', f'{name}.txt'), encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            m = re.fullmatch(r'\[([a-z]{2})\]', line)
            if m:
                lang = m.group(1)
                result[lang] = []
            elif line.startswith('#') and lang is None:
                continue
            elif lang is None:
                if line.strip():
                    raise ValueError(f'documents/{name}.txt line {number}: text before the first language')
            else:
                result[lang].append(line)
    return {lang: _trimmed(lines) for lang, lines in result.items()}


def _trimmed(lines):
    while lines and not lines[0].strip():
        lines = lines[1:]
    while lines and not lines[-1].strip():
        lines = lines[:-1]
    return lines


def facts_counts_per_year():
    """The commemoratives per year as the facts README states them (column "this file")."""
    counts = {}
    with open(os.path.join(FACTS, 'README.md'), encoding='utf-8') as f:
        for line in f:
            m = re.match(r'\| (\d{4}) \|(.*)\|\s*$', line)
            if m:
                cells = [c.strip() for c in m.group(2).split('|')]
                counts[int(m.group(1))] = int(cells[3])
    return counts
