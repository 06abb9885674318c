"""The content documents of the intro page. Their texts stand in sources/documents/<name>.txt, per language; a
{name} in a line is one of the figures or phrases below, a line that is only {name} becomes one of the lists
below.
"""

import re

import country_documents
import decisions
import phrases
import stamping


def catalogue_figures(countries):
    regular = sum(len(stamping.regular_places(country, year, c)) for country in countries
                  for coinset in country.coinsets for c, years in coinset.years_by_coin.items() for year in years)
    return {
        'countries': len(countries),
        'coinsets': sum(len(c.coinsets) for c in countries),
        'variants': regular,
        'commemoratives': sum(len(c.commemoratives) for c in countries),
        'joint': sum(coin.joint for c in countries for coin in c.commemoratives),
        'joint_unknown': sum(coin.joint and coin.volume < 0 for c in countries for coin in c.commemoratives),
        'members': sum(not c.euro.by_agreement for c in countries),
        'sets_only': sum(country_documents.sets_only_variants(c, k) for c in countries for k in c.coinsets),
    }


def _content_phrases(countries, mint_names, ui_texts, lang, version):
    found = {name: phrases.group_digits(value, lang) for name, value in catalogue_figures(countries).items()}
    found['version'] = version
    found['mint_marks_title'] = phrases.quoted(phrases.CONTENT_TITLES['mint_marks'][lang], lang)
    found['profi'] = phrases.quoted(ui_texts['PROFI'][lang], lang)
    found['leave_out_box'] = phrases.quoted(ui_texts['NO_COLLECTION_COINS'][lang], lang)
    for country in countries:
        if country.uses_marks:
            marked = [p for p in stamping.places(country) if p.mark]
            found[f'marks_{country.code}'] = country_documents.mint_letters(marked, mint_names, lang)
    return found


def _item(country, text, lang):
    return f'- {country.names[lang][0]}{phrases.COLON[lang]}{text}'


def _euro_years(countries, by_agreement, lang):
    """- 1999: Belgium, Germany, ... for the members of the euro area or the states with an agreement."""
    group = [c for c in countries if c.euro.by_agreement == by_agreement]
    return [f'- {year}{phrases.COLON[lang]}' + ', '.join(c.names[lang][0] for c in group if c.euro.euro_since == year)
            for year in sorted({c.euro.euro_since for c in group})]


def _year_runs(years, lang):
    """2016-2020, since 2023"""
    runs = country_documents.runs({y: '' for y in years})
    return ', '.join(country_documents.span(a, b, lang) for a, b, _ in runs)


def _changing_mints(countries, mint_names, lang):
    items = []
    for country in countries:
        if country.uses_marks or stamping.single_place_is_constant(country):
            continue
        by_year = {y: ' / '.join(mint_names[m][lang][0] for m in stamping.regular_mints(country, y))
                   for y in country.years}
        runs = [f'{name} ({country_documents.span(a, b, lang)})'
                for a, b, name in country_documents.runs({y: n for y, n in by_year.items() if n})]
        runs += [f'{mint_names[m.mint][lang][0]} ({_year_runs(m.years, lang)}{phrases.COLON[lang]}'
                 f'{country_documents.coin_words(m.coins, lang)})' for m in stamping.partial_mints(country)]
        items.append(_item(country, ', '.join(runs) or phrases.after_colon(phrases.UNDOCUMENTED_MINT[lang], lang),
                           lang))
    return items


def _undocumented_mints(countries, lang):
    """The years in which the sources name no mint of a country's circulation coins."""
    items = []
    for country in countries:
        unknown = coverage(country)[0]
        if unknown:
            items.append(_item(country, _unknown_years(country, unknown, lang), lang))
    return items


EXCEPT = {'de': ', außer {coins} von {year}', 'en': ', except the {coins} of {year}',
          'fr': ', sauf les {coins} de {year}', 'it': ', tranne le monete da {coins} del {year}',
          'es': ', salvo las de {coins} de {year}', 'nl': ', behalve de {coins} van {year}'}


def _unknown_years(country, years, lang):
    """"since 2013, except the 1 and 2 cent of 2015": the years without a documented mint of every coin, with
    the coins of those years whose mint is documented."""
    text = _year_runs(years, lang)
    for mint in stamping.partial_mints(country):
        text += ''.join(EXCEPT[lang].format(coins=country_documents.coin_words(mint.coins, lang), year=year)
                        for year in sorted(mint.years) if year in years)
    return text


COVERAGE = {
    'mints_all': {'de': 'Prägestätte jedes Jahres belegt', 'en': 'mint of every year documented',
                  'fr': 'atelier de chaque année documenté', 'it': 'zecca di ogni anno documentata',
                  'es': 'ceca de cada año documentada', 'nl': 'munthuis van elk jaar gedocumenteerd'},
    'mints_unknown': {'de': 'Prägestätte unbekannt: {}', 'en': 'mint unknown: {}', 'fr': 'atelier inconnu : {}',
                      'it': 'zecca sconosciuta: {}', 'es': 'ceca desconocida: {}', 'nl': 'munthuis onbekend: {}'},
    'mintages': {'de': 'Auflagen bekannt: {} von {} Umlaufvarianten', 'en': 'mintages known: {} of {} circulation variants',
                 'fr': 'tirages connus : {} sur {} variantes de circulation',
                 'it': 'tirature note: {} su {} varianti di circolazione',
                 'es': 'tiradas conocidas: {} de {} variantes de circulación',
                 'nl': 'oplagen bekend: {} van {} omloopvarianten'},
    'sets': {'de': '{} Varianten nur für Kursmünzensätze', 'en': '{} variants for collector sets only',
             'fr': '{} variantes réservées aux coffrets', 'it': '{} varianti solo per serie da collezione',
             'es': '{} variantes solo para carteras', 'nl': '{} varianten alleen voor muntsets'},
    'sets_none': {'de': 'keine Münzen nur für Kursmünzensätze belegt', 'en': 'no coins for sets only documented',
                  'fr': 'aucune pièce réservée aux coffrets documentée',
                  'it': 'nessuna moneta solo per serie documentata',
                  'es': 'ninguna moneda solo para carteras documentada',
                  'nl': 'geen munten alleen voor sets gedocumenteerd'},
    'new': {'de': 'Gedenkmünzen 2026: {}', 'en': '2026 commemoratives: {}', 'fr': 'pièces commémoratives 2026 : {}',
            'it': 'monete commemorative 2026: {}', 'es': 'monedas conmemorativas 2026: {}',
            'nl': 'herdenkingsmunten 2026: {}'},
    'new_none': {'de': 'Gedenkmünzen 2026: keine gefunden (unbekannt)', 'en': '2026 commemoratives: none found (unknown)',
                 'fr': 'pièces commémoratives 2026 : aucune trouvée (inconnu)',
                 'it': 'monete commemorative 2026: nessuna trovata (sconosciuto)',
                 'es': 'monedas conmemorativas 2026: ninguna encontrada (desconocido)',
                 'nl': 'herdenkingsmunten 2026: geen gevonden (onbekend)'},
}


def coverage(country):
    """What the catalogue knows of a country: (years without a documented mint of the regular coins, regular
    variants, of them with a mintage, variants for collector sets only, commemoratives of the last year)."""
    unknown = [] if country.uses_marks else [y for y in country.years if not stamping.regular_mints(country, y)]
    variants = sum(len(stamping.regular_places(country, year, c)) for coinset in country.coinsets
                   for c, years in coinset.years_by_coin.items() for year in years)
    known = sum(1 for copies, _ in country.cells.values() if copies > 0)
    sets = sum(country_documents.sets_only_variants(country, k) for k in country.coinsets)
    new = sum(1 for coin in country.commemoratives if coin.year == decisions.LAST_YEAR)
    return unknown, variants, known, sets, new


def _coverage(countries, lang):
    items = []
    for country in countries:
        unknown, variants, known, sets, new = coverage(country)
        parts = [COVERAGE['mints_unknown'][lang].format(_unknown_years(country, unknown, lang)) if unknown
                 else COVERAGE['mints_all'][lang],
                 COVERAGE['mintages'][lang].format(phrases.group_digits(known, lang), phrases.group_digits(variants, lang)),
                 COVERAGE['sets'][lang].format(sets) if sets else COVERAGE['sets_none'][lang],
                 COVERAGE['new'][lang].format(new) if new else COVERAGE['new_none'][lang]]
        items.append(_item(country, '; '.join(parts), lang))
    return items


def _content_lists(countries, mint_names, lang):
    return {
        'coverage': lambda: _coverage(countries, lang),
        'members_by_year': lambda: _euro_years(countries, False, lang),
        'agreement_by_year': lambda: _euro_years(countries, True, lang),
        'mint_signs': lambda: [_item(c, phrases.after_colon(c.euro.mint_symbol[lang], lang), lang)
                               for c in countries if c.euro.mint_symbol],
        'changing_mints': lambda: _changing_mints(countries, mint_names, lang),
        'undocumented_mints': lambda: _undocumented_mints(countries, lang),
    }


def content_document(name, paragraphs, countries, mint_names, ui_texts, lang, version):
    """paragraphs: the lines of the document's source text in the language."""
    found = _content_phrases(countries, mint_names, ui_texts, lang, version)
    lists = _content_lists(countries, mint_names, lang)
    lines = [phrases.CONTENT_TITLES[name][lang], '']
    for line in paragraphs:
        alone = re.fullmatch(r'\{(\w+)\}', line.strip())
        lines += lists[alone.group(1)]() if alone else [line.format(**found)]
    return lines
