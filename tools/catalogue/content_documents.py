"""The content documents of the intro page. Their texts stand in sources/documents/<name>.txt, per language; a
{name} in a line is one of the figures or phrases below, a line that is only {name} becomes one of the lists
below.
"""

import re

import country_documents
import model
import phrases


def catalogue_figures(countries):
    regular = sum(len(model.regular_places(country, year)) for country in countries
                  for coinset in country.coinsets for years in coinset.years_by_coin.values() for year in years)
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
            marked = [p for p in model.places(country) if p.mark]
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
        if country.uses_marks or model.single_place_is_constant(country):
            continue
        by_year = {y: ' / '.join(mint_names[m][lang][0] for m in model.regular_mints(country, y))
                   for y in country.years}
        runs = [f'{name} ({country_documents.span(a, b, lang)})'
                for a, b, name in country_documents.runs({y: n for y, n in by_year.items() if n})]
        items.append(_item(country, ', '.join(runs) or phrases.after_colon(phrases.UNDOCUMENTED_MINT[lang], lang),
                           lang))
    return items


def _undocumented_mints(countries, lang):
    """The years in which the sources name no mint of a country's circulation coins."""
    items = []
    for country in countries:
        years = [y for y in country.years if not country.uses_marks and not model.regular_mints(country, y)]
        if years:
            items.append(_item(country, _year_runs(years, lang), lang))
    return items


def _content_lists(countries, mint_names, lang):
    return {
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
