"""Sentence templates of the catalogue texts, one set per shipped language.

Every text the generator writes in running language is built here from facts, so that each language has
its own word order, prepositions and number format instead of a translated English sentence.
"""

import re

# Catalogue language numbers and the short names the sources use.
LANGUAGES = [(0, 'de'), (1, 'en'), (2, 'fr'), (4, 'it'), (5, 'es'), (6, 'nl')]
MAIN_LANGUAGES = [(0, 'de'), (1, 'en')]
EXTRA_LANGUAGES = [(2, 'fr'), (4, 'it'), (5, 'es'), (6, 'nl')]

LANGUAGE_NAMES = {'de': 'Deutsch', 'en': 'English', 'fr': 'Français', 'it': 'Italiano', 'es': 'Español',
                  'nl': 'Nederlands'}

MONTHS = {
    'de': ['Januar', 'Februar', 'März', 'April', 'Mai', 'Juni', 'Juli', 'August', 'September', 'Oktober',
           'November', 'Dezember'],
    'en': ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October',
           'November', 'December'],
    'fr': ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre', 'octobre',
           'novembre', 'décembre'],
    'it': ['gennaio', 'febbraio', 'marzo', 'aprile', 'maggio', 'giugno', 'luglio', 'agosto', 'settembre',
           'ottobre', 'novembre', 'dicembre'],
    'es': ['enero', 'febrero', 'marzo', 'abril', 'mayo', 'junio', 'julio', 'agosto', 'septiembre', 'octubre',
           'noviembre', 'diciembre'],
    'nl': ['januari', 'februari', 'maart', 'april', 'mei', 'juni', 'juli', 'augustus', 'september', 'oktober',
           'november', 'december'],
}

ORDINALS = {  # first .. fourth, for quarters and halves
    'de': ['ersten', 'zweiten', 'dritten', 'vierten'],
    'en': ['first', 'second', 'third', 'fourth'],
    'fr': ['premier', 'deuxième', 'troisième', 'quatrième'],
    'it': ['primo', 'secondo', 'terzo', 'quarto'],
    'es': ['primer', 'segundo', 'tercer', 'cuarto'],
    'nl': ['eerste', 'tweede', 'derde', 'vierde'],
}
HALF_ORDINALS = {  # the feminine or neuter forms some languages need for halves of a year
    'de': ['ersten', 'zweiten'], 'en': ['first', 'second'], 'fr': ['premier', 'second'],
    'it': ['primo', 'secondo'], 'es': ['primer', 'segundo'], 'nl': ['eerste', 'tweede'],
}

SEASONS = {  # spring, summer, autumn with the article or preposition the season takes after "in"
    'de': ['im Frühjahr', 'im Sommer', 'im Herbst'],
    'en': ['in spring', 'in summer', 'in autumn'],
    'fr': ['au printemps', 'en été', 'en automne'],
    'it': ['nella primavera del', "nell'estate del", "nell'autunno del"],
    'es': ['en la primavera de', 'en el verano de', 'en el otoño de'],
    'nl': ['in het voorjaar van', 'in de zomer van', 'in het najaar van'],
}
SEASON_INDEX = {'spring': 0, 'summer': 1, 'autumn': 2}

COLON = {'de': ': ', 'en': ': ', 'fr': '\u00a0: ', 'it': ': ', 'es': ': ', 'nl': ': '}
OR = {'de': 'oder', 'en': 'or', 'fr': 'ou', 'it': 'o', 'es': 'o', 'nl': 'of'}
AND = {'de': 'und', 'en': 'and', 'fr': 'et', 'it': 'e', 'es': 'y', 'nl': 'en'}
SINCE = {'de': 'seit', 'en': 'since', 'fr': 'depuis', 'it': 'dal', 'es': 'desde', 'nl': 'sinds'}


def after_colon(sentence, lang):
    """A whole sentence placed after a colon: German and English keep its capital, the others lower it."""
    if lang in ('de', 'en') or not sentence:
        return sentence
    return sentence[0].lower() + sentence[1:]


def typeset(text, lang):
    """French sets a no-break space before the high punctuation and inside the guillemets."""
    if lang != 'fr':
        return text
    for plain, tied in ((' :', '\u00a0:'), (' ;', '\u00a0;'), (' ?', '\u00a0?'), (' !', '\u00a0!'),
                        ('« ', '«\u00a0'), (' »', '\u00a0»')):
        text = text.replace(plain, tied)
    return text


# ---------------------------------------------------------------------------------------------------
# Numbers

def group_digits(n, lang):
    """A whole number with the thousands separator of the language (no-break space in French)."""
    sep = {'de': '.', 'en': ',', 'fr': '\u00a0', 'it': '.', 'es': '.', 'nl': '.'}[lang]
    text = str(n)
    groups = []
    while len(text) > 3:
        groups.insert(0, text[-3:])
        text = text[:-3]
    groups.insert(0, text)
    return sep.join(groups)


def join_list(items, lang):
    """a, b and c"""
    if len(items) == 1:
        return items[0]
    return ', '.join(items[:-1]) + ' ' + AND[lang] + ' ' + items[-1]


# ---------------------------------------------------------------------------------------------------
# Issue dates as the sources write them ("June 2004", "First quarter of 2022", "Spring/Summer 2020", ...)

_MONTH_NUMBER = {name.lower(): i for i, name in enumerate(MONTHS['en'])}
_ORDINAL_NUMBER = {'first': 1, '1st': 1, 'second': 2, '2nd': 2, 'third': 3, '3rd': 3, 'fourth': 4, '4th': 4,
                   'last': 4}


def parse_issue_date(text):
    """The issue date as (kind, values, year); None when the text is empty. Unknown forms are an error."""
    text = text.strip()
    if not text:
        return None
    m = re.fullmatch(r'(\d{1,2}) (\w+) (\d{4})', text)
    if m and m.group(2).lower() in _MONTH_NUMBER:
        return ('day', [int(m.group(1)), _MONTH_NUMBER[m.group(2).lower()]], int(m.group(3)))
    m = re.fullmatch(r'(\w+) ?([-/]) ?(\w+) (\d{4})', text)
    if m and m.group(1).lower() in _MONTH_NUMBER and m.group(3).lower() in _MONTH_NUMBER:
        kind = 'month_range' if m.group(2) == '-' else 'month_either'
        return (kind, [_MONTH_NUMBER[m.group(1).lower()], _MONTH_NUMBER[m.group(3).lower()]], int(m.group(4)))
    m = re.fullmatch(r'(\w+) (\d{4})', text)
    if m and m.group(1).lower() in _MONTH_NUMBER:
        return ('month', [_MONTH_NUMBER[m.group(1).lower()]], int(m.group(2)))
    if m and m.group(1).lower() in SEASON_INDEX:
        return ('season', [SEASON_INDEX[m.group(1).lower()]], int(m.group(2)))
    m = re.fullmatch(r'(\w+)/(\w+) (\d{4})', text)
    if m and m.group(1).lower() in SEASON_INDEX and m.group(2).lower() in SEASON_INDEX:
        return ('season', [SEASON_INDEX[m.group(1).lower()], SEASON_INDEX[m.group(2).lower()]], int(m.group(3)))
    m = re.fullmatch(r'(\w+)(?:/(\w+))? quarter (?:of )?(\d{4})', text, re.IGNORECASE)
    if m:
        quarters = [_ORDINAL_NUMBER[g.lower()] for g in m.groups()[:2] if g]
        return ('quarter', quarters, int(m.group(3)))
    m = re.fullmatch(r'(\w+) half (?:of )?(\d{4})', text, re.IGNORECASE)
    if m:
        return ('half', [_ORDINAL_NUMBER[m.group(1).lower()]], int(m.group(2)))
    raise ValueError('issue date not understood: ' + text)


def issue_date_phrase(date, lang):
    """The adverbial of time for "issued ...": "in June 2004", "im ersten Quartal 2022", ..."""
    kind, values, year = date
    mon = MONTHS[lang]
    if kind == 'day':
        day, month = values
        return {'de': f'am {day}. {mon[month]} {year}', 'en': f'on {day} {mon[month]} {year}',
                'fr': f"le {'1er' if day == 1 else day} {mon[month]} {year}",
                'it': f"il {'1º' if day == 1 else day} {mon[month]} {year}",
                'es': f'el {day} de {mon[month]} de {year}', 'nl': f'op {day} {mon[month]} {year}'}[lang]
    if kind == 'month':
        month = mon[values[0]]
        return {'de': f'im {month} {year}', 'en': f'in {month} {year}', 'fr': f'en {month} {year}',
                'it': f'nel mese di {month} {year}', 'es': f'en {month} de {year}', 'nl': f'in {month} {year}'}[lang]
    if kind == 'month_range':
        a, b = mon[values[0]], mon[values[1]]
        return {'de': f'zwischen {a} und {b} {year}', 'en': f'between {a} and {b} {year}',
                'fr': f'entre {a} et {b} {year}', 'it': f'tra {a} e {b} {year}',
                'es': f'entre {a} y {b} de {year}', 'nl': f'tussen {a} en {b} {year}'}[lang]
    if kind == 'month_either':
        a, b = mon[values[0]], mon[values[1]]
        return {'de': f'im {a} oder {b} {year}', 'en': f'in {a} or {b} {year}', 'fr': f'en {a} ou {b} {year}',
                'it': f'nel mese di {a} o di {b} {year}', 'es': f'en {a} o {b} de {year}',
                'nl': f'in {a} of {b} {year}'}[lang]
    if kind == 'quarter':
        ords = [ORDINALS[lang][q - 1] for q in values]
        which = f' {OR[lang]} '.join(ords)
        return {'de': f'im {which} Quartal {year}', 'en': f'in the {which} quarter of {year}',
                'fr': f'au {which} trimestre {year}', 'it': f'nel {which} trimestre del {year}',
                'es': f'en el {which} trimestre de {year}', 'nl': f'in het {which} kwartaal van {year}'}[lang]
    if kind == 'half':
        which = HALF_ORDINALS[lang][values[0] - 1]
        return {'de': f'im {which} Halbjahr {year}', 'en': f'in the {which} half of {year}',
                'fr': f'au {which} semestre {year}', 'it': f'nel {which} semestre del {year}',
                'es': f'en el {which} semestre de {year}', 'nl': f'in de {which} helft van {year}'}[lang]
    if kind == 'season':
        parts = [SEASONS[lang][s] for s in values]
        if lang in ('de', 'en', 'fr'):
            return f' {OR[lang]} '.join(parts) + f' {year}'
        if lang == 'es' and len(parts) == 2:
            return parts[0][:-3] + ' o ' + parts[1][3:-3] + f' de {year}'
        if lang == 'it' and len(parts) == 2:
            return parts[0][:-4] + ' o ' + parts[1][:-4] + f' del {year}'
        if lang == 'nl' and len(parts) == 2:
            return parts[0][:-4] + ' of ' + parts[1][3:-4] + f' van {year}'
        return parts[0] + f' {year}'
    raise ValueError(kind)


# ---------------------------------------------------------------------------------------------------
# Mints

# The name of a stamping place whose mint the sources do not document: one lower-case word, so that a list
# does not read it as the name of a mint.
UNDOCUMENTED_MINT = {'de': 'unbekannt', 'en': 'unknown', 'fr': 'inconnu', 'it': 'sconosciuta', 'es': 'desconocida',
                     'nl': 'onbekend'}
# How many characters the text swap lists give a mint and a country (right-aligned, cut from the left).
LIST_MINT_WIDTH = 16
LIST_COUNTRY_WIDTH = 12
COMMEMORATIVE_WORD = {
    'de': '2-Euro-Gedenkmünze', 'en': '2-euro commemorative coin', 'fr': 'pièce commémorative de 2 euros',
    'it': 'moneta commemorativa da 2 euro', 'es': 'moneda conmemorativa de 2 euros', 'nl': 'herdenkingsmunt van 2 euro',
}


def mint_name(list_name, mark=''):
    """The name of a stamping place as a list shows it: the mark with its place ("A (Berlin)") or the place
    ("Utrecht"); its first word is the short name (the mark or the place). The institution's full name stands
    in the country document."""
    return f'{mark} ({list_name})' if mark else list_name


# ---------------------------------------------------------------------------------------------------
# Coin sets

def year_range(first, last, lang, open_end):
    """1999-2007, 2008, or "since 2014" for a series still being struck. ASCII hyphen: the text
    reports transliterate only letters."""
    if open_end:
        return f'{SINCE[lang]} {first}'
    if first == last:
        return str(first)
    return f'{first}-{last}'


def coinset_name(label, first, last, lang, open_end):
    return f'{label} ({year_range(first, last, lang, open_end)})'


_CENT_WORD = {'de': 'Cent', 'en': 'cent', 'fr': 'centimes', 'it': 'centesimi', 'es': 'céntimos', 'nl': 'cent'}
_CENT_ONE = {'de': 'Cent', 'en': 'cent', 'fr': 'centime', 'it': 'centesimo', 'es': 'céntimo', 'nl': 'cent'}
_EURO_WORD = {'de': 'Euro', 'en': 'euro', 'fr': 'euros', 'it': 'euro', 'es': 'euros', 'nl': 'euro'}
_ALL_EIGHT = {'de': 'alle acht Nennwerte', 'en': 'all eight denominations', 'fr': 'les huit valeurs',
              'it': 'tutti gli otto tagli', 'es': 'los ocho valores', 'nl': 'alle acht waarden'}


def denominations(cents, lang):
    """The denominations of a series in words: "10, 20 und 50 Cent, 1 und 2 Euro"."""
    if len(cents) == 8:
        return _ALL_EIGHT[lang]
    parts = []
    small = [c for c in cents if c < 100]
    large = [c // 100 for c in cents if c >= 100]
    if small:
        word = _CENT_ONE[lang] if small == [1] else _CENT_WORD[lang]
        parts.append(join_list([str(c) for c in small], lang) + ' ' + word)
    if large:
        word = 'euro' if lang == 'fr' and large == [1] else _EURO_WORD[lang]
        word = 'euro' if lang == 'es' and large == [1] else word
        parts.append(join_list([str(e) for e in large], lang) + ' ' + word)
    return ', '.join(parts)


# ---------------------------------------------------------------------------------------------------
# Commemorative coins: titles and motive texts

JOINT_WORD = {'de': 'Gemeinschaftsausgabe', 'en': 'joint issue', 'fr': 'émission commune',
              'it': 'emissione congiunta', 'es': 'emisión conjunta', 'nl': 'gezamenlijke uitgifte'}


def long_title(country, year, title, joint, lang):
    kind = f' ({JOINT_WORD[lang]})' if joint else ''
    return {'de': f'{country}, 2-Euro-Gedenkmünze {year}{kind}: {title}',
            'en': f'{country}, 2-euro commemorative coin {year}{kind}: {title}',
            'fr': f'{country}, pièce commémorative de 2 euros {year}{kind} : {title}',
            'it': f'{country}, moneta commemorativa da 2 euro {year}{kind}: {title}',
            'es': f'{country}, moneda conmemorativa de 2 euros {year}{kind}: {title}',
            'nl': f'{country}, herdenkingsmunt van 2 euro {year}{kind}: {title}'}[lang]


def quoted(title, lang):
    return {'de': f'„{title}“', 'en': f'“{title}”', 'fr': f'« {title} »', 'it': f'«{title}»',
            'es': f'«{title}»', 'nl': f'‘{title}’'}[lang]


def theme_sentence(title, lang, year, date=None, announced=None):
    """First sentence: when the coin was issued (or announced) and what it is dedicated to.

    date: a parsed issue date or None; announced: None, or for coins not yet issued 'year', 'first_half',
    'second_half', 'year_end', or 'date' (announced for the date given)."""
    t = quoted(title, lang)
    if announced == 'date':
        when = issue_date_phrase(date, lang)
        return {'de': f'Diese 2-Euro-Gedenkmünze, angekündigt zur Ausgabe {when}, ist dem Thema {t} gewidmet.',
                'en': f'This 2-euro commemorative coin, announced for issue {when}, is dedicated to the theme {t}.',
                'fr': f"Cette pièce commémorative de 2 euros, dont l'émission est annoncée {when}, est consacrée "
                      f'au thème {t}.',
                'it': f"Questa moneta commemorativa da 2 euro, la cui emissione è annunciata {when}, è dedicata "
                      f'al tema {t}.',
                'es': f'Esta moneda conmemorativa de 2 euros, cuya emisión está anunciada {when}, está dedicada '
                      f'al tema {t}.',
                'nl': f'Deze herdenkingsmunt van 2 euro, waarvan de uitgifte is aangekondigd {when}, is gewijd '
                      f'aan het thema {t}.'}[lang]
    if announced:
        when = {'year': {'de': str(year), 'en': str(year), 'fr': str(year), 'it': f'il {year}', 'es': str(year),
                         'nl': str(year)},
                'first_half': {'de': f'das erste Halbjahr {year}', 'en': f'the first half of {year}',
                               'fr': f'le premier semestre {year}', 'it': f'il primo semestre del {year}',
                               'es': f'el primer semestre de {year}', 'nl': f'de eerste helft van {year}'},
                'second_half': {'de': f'das zweite Halbjahr {year}', 'en': f'the second half of {year}',
                                'fr': f'le second semestre {year}', 'it': f'il secondo semestre del {year}',
                                'es': f'el segundo semestre de {year}', 'nl': f'de tweede helft van {year}'},
                'year_end': {'de': f'das Ende des Jahres {year}', 'en': f'the end of {year}',
                             'fr': f'la fin de {year}', 'it': f'la fine del {year}', 'es': f'finales de {year}',
                             'nl': f'eind {year}'}}[announced][lang]
        return {'de': f'Diese 2-Euro-Gedenkmünze, angekündigt für {when}, ist dem Thema {t} gewidmet.',
                'en': f'This 2-euro commemorative coin, announced for {when}, is dedicated to the theme {t}.',
                'fr': f'Cette pièce commémorative de 2 euros, annoncée pour {when}, est consacrée au thème {t}.',
                'it': f'Questa moneta commemorativa da 2 euro, annunciata per {when}, è dedicata al tema {t}.',
                'es': f'Esta moneda conmemorativa de 2 euros, anunciada para {when}, está dedicada al tema {t}.',
                'nl': f'Deze herdenkingsmunt van 2 euro, aangekondigd voor {when}, is gewijd aan het thema {t}.'}[lang]
    if date is None:
        return {'de': f'Diese 2-Euro-Gedenkmünze des Jahres {year} ist dem Thema {t} gewidmet.',
                'en': f'This 2-euro commemorative coin of {year} is dedicated to the theme {t}.',
                'fr': f'Cette pièce commémorative de 2 euros de {year} est consacrée au thème {t}.',
                'it': f'Questa moneta commemorativa da 2 euro del {year} è dedicata al tema {t}.',
                'es': f'Esta moneda conmemorativa de 2 euros de {year} está dedicada al tema {t}.',
                'nl': f'Deze herdenkingsmunt van 2 euro uit {year} is gewijd aan het thema {t}.'}[lang]
    when = issue_date_phrase(date, lang)
    return {'de': f'Diese 2-Euro-Gedenkmünze, ausgegeben {when}, ist dem Thema {t} gewidmet.',
            'en': f'This 2-euro commemorative coin, issued {when}, is dedicated to the theme {t}.',
            'fr': f'Cette pièce commémorative de 2 euros, émise {when}, est consacrée au thème {t}.',
            'it': f'Questa moneta commemorativa da 2 euro, emessa {when}, è dedicata al tema {t}.',
            'es': f'Esta moneda conmemorativa de 2 euros, emitida {when}, está dedicada al tema {t}.',
            'nl': f'Deze herdenkingsmunt van 2 euro, uitgegeven {when}, is gewijd aan het thema {t}.'}[lang]


def joint_sentence(countries, year, lang):
    return {'de': f'Sie gehört zur Gemeinschaftsausgabe aller {countries} Länder des Euroraums von {year}; das Motiv '
                  'ist überall gleich, und jede Ausgabe trägt den Namen ihres Ausgabelandes.',
            'en': f'It belongs to the joint issue of all {countries} euro-area countries of {year}; the design is the '
                  'same everywhere, and each version carries the name of its issuing country.',
            'fr': f"Elle fait partie de l'émission commune des {countries} pays de la zone euro de {year} : le motif "
                  "est partout le même, et chaque version porte le nom de son pays d'émission.",
            'it': f"Fa parte dell'emissione congiunta di tutti i {countries} paesi dell'area dell'euro del {year}: il "
                  'disegno è ovunque lo stesso e ogni versione porta il nome del paese che la emette.',
            'es': f'Forma parte de la emisión conjunta de los {countries} países de la zona del euro de {year}: el '
                  'diseño es el mismo en todos ellos y cada versión lleva el nombre de su país emisor.',
            'nl': f'Ze hoort bij de gezamenlijke uitgifte van alle {countries} landen van de eurozone in {year}; het '
                  'ontwerp is overal gelijk en elke versie draagt de naam van het land van uitgifte.'}[lang]


def common_design_sentence(lang):
    """For a coin of a country outside the euro area that took the design of the year's joint issue."""
    return {'de': 'Das Land gehört nicht zum Euroraum und verwendete für diese Münze das Motiv der '
                  'Gemeinschaftsausgabe dieses Jahres.',
            'en': 'The country is not a member of the euro area and used the design of that year\'s joint issue for '
                  'this coin.',
            'fr': "Le pays ne fait pas partie de la zone euro et a repris pour cette pièce le motif de l'émission "
                  'commune de cette année-là.',
            'it': "Il paese non fa parte dell'area dell'euro e ha adottato per questa moneta il disegno "
                  "dell'emissione congiunta di quell'anno.",
            'es': 'El país no forma parte de la zona del euro y utilizó para esta moneda el diseño de la emisión '
                  'conjunta de ese año.',
            'nl': 'Het land is geen lid van de eurozone en gebruikte voor deze munt het ontwerp van de gezamenlijke '
                  'uitgifte van dat jaar.'}[lang]


def position_sentence(index, count, year, lang):
    """Where the coin stands among the country's national commemoratives of the year (count >= 2)."""
    if count >= 3:
        word = {'de': 'drei', 'en': 'three', 'fr': 'trois', 'it': 'tre', 'es': 'tres', 'nl': 'drie'}[lang] \
            if count == 3 else str(count)
        return {'de': f'Sie ist eine von {word} nationalen Gedenkmünzen, die das Land {year} ausgegeben hat.',
                'en': f'It is one of the {word} national commemorative coins the country issued in {year}.',
                'fr': f"C'est l'une des {word} pièces commémoratives nationales émises par le pays en {year}.",
                'it': f'È una delle {word} monete commemorative nazionali emesse dal paese nel {year}.',
                'es': f'Es una de las {word} monedas conmemorativas nacionales que el país emitió en {year}.',
                'nl': f'Het is een van de {word} nationale herdenkingsmunten die het land in {year} uitgaf.'}[lang]
    first = index == 0
    return {'de': f'Sie ist die {"erste" if first else "zweite"} der beiden nationalen Gedenkmünzen des Landes aus '
                  f'dem Jahr {year}.',
            'en': f'It is the {"first" if first else "second"} of the country\'s two national commemorative coins '
                  f'of {year}.',
            'fr': f'C\'est la {"première" if first else "deuxième"} des deux pièces commémoratives nationales émises '
                  f'par le pays en {year}.',
            'it': f'È la {"prima" if first else "seconda"} delle due monete commemorative nazionali emesse dal paese '
                  f'nel {year}.',
            'es': f'Es la {"primera" if first else "segunda"} de las dos monedas conmemorativas nacionales que el '
                  f'país emitió en {year}.',
            'nl': f'Het is de {"eerste" if first else "tweede"} van de twee nationale herdenkingsmunten die het land '
                  f'in {year} uitgaf.'}[lang]


def _italian_at(city):
    """The Italian preposition "a" takes a euphonic d before a word that begins with a (ad Atene)."""
    return f'ad {city}' if city[:1] in 'Aa' else f'a {city}'


def mint_sentence(city, org, lang, future):
    where = f'{city} ({org})'
    if future:
        return {'de': f'Geprägt werden soll sie in {where}.', 'en': f'It is to be struck in {where}.',
                'fr': f'Elle doit être frappée à {where}.', 'it': f'Sarà coniata {_italian_at(where)}.',
                'es': f'Será acuñada en {where}.', 'nl': f'Ze wordt geslagen in {where}.'}[lang]
    return {'de': f'Geprägt wurde sie in {where}.', 'en': f'It was struck in {where}.',
            'fr': f'Elle a été frappée à {where}.', 'it': f'È stata coniata {_italian_at(where)}.',
            'es': f'Fue acuñada en {where}.', 'nl': f'Ze werd geslagen in {where}.'}[lang]


# A mint the sources describe without naming it (decisions.UNNAMED_COMMEMORATIVE_MINTS).
UNNAMED_MINT = {'german': {'de': 'Geprägt wurde sie in einer deutschen Prägestätte, die die Quellen nicht nennen.',
                           'en': 'It was struck by a German mint that the sources do not name.',
                           'fr': "Elle a été frappée dans un atelier allemand que les sources ne nomment pas.",
                           'it': 'È stata coniata in una zecca tedesca che le fonti non nominano.',
                           'es': 'Fue acuñada en una ceca alemana que las fuentes no nombran.',
                           'nl': 'Ze werd geslagen in een Duits munthuis dat de bronnen niet noemen.'}}


def all_marks_sentence(mints, lang, future):
    """Struck by every mint of a country with mint marks: mints is a list of (mark, city)."""
    places = join_list([f'{city} ({mark})' for mark, city in mints], lang)
    n = {'de': 'fünf', 'en': 'five', 'fr': 'cinq', 'it': 'cinque', 'es': 'cinco', 'nl': 'vijf'}[lang] \
        if len(mints) == 5 else str(len(mints))
    if future:
        return {'de': f'Geprägt werden soll sie in allen {n} Prägestätten des Landes: {places}.',
                'en': f'It is to be struck by all {n} mints of the country: {places}.',
                'fr': f'Elle doit être frappée dans les {n} ateliers du pays : {places}.',
                'it': f'Sarà coniata in tutte e {n} le zecche del paese: {places}.',
                'es': f'Será acuñada en las {n} cecas del país: {places}.',
                'nl': f'Ze wordt geslagen in alle {n} munthuizen van het land: {places}.'}[lang]
    return {'de': f'Geprägt wurde sie in allen {n} Prägestätten des Landes: {places}.',
            'en': f'It was struck by all {n} mints of the country: {places}.',
            'fr': f'Elle a été frappée dans les {n} ateliers du pays : {places}.',
            'it': f'È stata coniata in tutte e {n} le zecche del paese: {places}.',
            'es': f'Fue acuñada en las {n} cecas del país: {places}.',
            'nl': f'Ze werd geslagen in alle {n} munthuizen van het land: {places}.'}[lang]


def volume_sentence(volume, lang, shared, ceiling):
    """The announced issuing volume; shared: the figure covers several mints together; ceiling: "up to"."""
    v = group_digits(volume, lang)
    if ceiling:
        return {'de': f'Geplant ist eine Auflage von bis zu {v} Münzen.',
                'en': f'An issuing volume of up to {v} coins is planned.',
                'fr': f"Un volume d'émission de {v} pièces au plus est prévu.",
                'it': f'È previsto un volume di emissione fino a {v} monete.',
                'es': f'Está previsto un volumen de emisión de hasta {v} monedas.',
                'nl': f'Er is een oplage van ten hoogste {v} munten gepland.'}[lang]
    if shared:
        return {'de': f'Die angekündigte Auflage aller Prägestätten zusammen beträgt {v} Münzen.',
                'en': f'The announced issuing volume of all mints together is {v} coins.',
                'fr': f"Le volume d'émission annoncé, tous ateliers confondus, est de {v} pièces.",
                'it': f'Il volume di emissione annunciato per tutte le zecche insieme è di {v} monete.',
                'es': f'El volumen de emisión anunciado para todas las cecas juntas es de {v} monedas.',
                'nl': f'De aangekondigde oplage van alle munthuizen samen bedraagt {v} munten.'}[lang]
    return {'de': f'Die angekündigte Auflage beträgt {v} Münzen.',
            'en': f'The announced issuing volume is {v} coins.',
            'fr': f"Le volume d'émission annoncé est de {v} pièces.",
            'it': f'Il volume di emissione annunciato è di {v} monete.',
            'es': f'El volumen de emisión anunciado es de {v} monedas.',
            'nl': f'De aangekondigde oplage bedraagt {v} munten.'}[lang]


NO_VOLUME_YET = {'de': 'Eine Auflage ist noch nicht bekannt.', 'en': 'No issuing volume is known yet.',
                 'fr': "Aucun volume d'émission n'est encore connu.", 'it': 'Il volume di emissione non è ancora noto.',
                 'es': 'Aún no se conoce el volumen de emisión.', 'nl': 'Er is nog geen oplage bekend.'}


def shared_volume_comment(volume, lang, ceiling):
    """Mintage remark on each mint's cell when only the total of all mints is known."""
    v = group_digits(volume, lang)
    if ceiling:
        return {'de': f'alle Prägestätten zusammen: bis zu {v}', 'en': f'all mints together: up to {v}',
                'fr': f'tous ateliers confondus : {v} au plus', 'it': f'tutte le zecche insieme: fino a {v}',
                'es': f'todas las cecas juntas: hasta {v}', 'nl': f'alle munthuizen samen: ten hoogste {v}'}[lang]
    return {'de': f'alle Prägestätten zusammen: {v}', 'en': f'all mints together: {v}',
            'fr': f'tous ateliers confondus : {v}', 'it': f'tutte le zecche insieme: {v}',
            'es': f'todas las cecas juntas: {v}', 'nl': f'alle munthuizen samen: {v}'}[lang]


def mint_share_comment(volume, lang):
    """Mintage remark on one mint's cell: the circulation strikes of this mint."""
    v = group_digits(volume, lang)
    return {'de': f'diese Prägestätte: {v} für den Umlauf', 'en': f'this mint: {v} for circulation',
            'fr': f'cet atelier : {v} pour la circulation', 'it': f'questa zecca: {v} per la circolazione',
            'es': f'esta ceca: {v} para la circulación', 'nl': f'dit munthuis: {v} voor de omloop'}[lang]


def cell_remark(kind, value, lang):
    """A remark on the mintage of one variant (CPC): what another source says, or what the sources leave open."""
    v = group_digits(value, lang)
    return {
        'other': {'de': f'andere Quelle: {v}', 'en': f'other source: {v}', 'fr': f'autre source : {v}',
                  'it': f'altra fonte: {v}', 'es': f'otra fuente: {v}', 'nl': f'andere bron: {v}'},
        'struck': {'de': f'laut anderen Quellen geprägt: {v}', 'en': f'struck according to other sources: {v}',
                   'fr': f'frappées selon d\'autres sources : {v}', 'it': f'coniate secondo altre fonti: {v}',
                   'es': f'acuñadas según otras fuentes: {v}', 'nl': f'geslagen volgens andere bronnen: {v}'},
        'none': {'de': 'keine Umlaufprägung verzeichnet', 'en': 'no circulation striking listed',
                 'fr': 'aucune frappe pour la circulation recensée', 'it': 'nessuna coniazione per la circolazione registrata',
                 'es': 'no consta acuñación para la circulación', 'nl': 'geen slag voor de omloop vermeld'},
        'none_other': {'de': 'eine andere Quelle verzeichnet keine Umlaufprägung',
                       'en': 'another source lists no circulation striking',
                       'fr': 'une autre source ne recense aucune frappe pour la circulation',
                       'it': 'un\'altra fonte non registra coniazioni per la circolazione',
                       'es': 'otra fuente no registra acuñación para la circulación',
                       'nl': 'een andere bron vermeldt geen slag voor de omloop'},
        'sets_unconfirmed': {'de': 'ob nur für Kursmünzensätze geprägt, ist nicht belegt',
                             'en': 'whether struck for collector sets only is not confirmed',
                             'fr': 'une frappe réservée aux coffrets n\'est pas confirmée',
                             'it': 'non è confermato che sia coniata solo per le serie da collezione',
                             'es': 'no está confirmado que se acuñara solo para carteras',
                             'nl': 'of alleen voor muntsets geslagen, is niet bevestigd'},
        'planned': {'de': f'bestellte Menge (keine Prägezahl): {v}', 'en': f'quantity ordered (not a mintage): {v}',
                    'fr': f'quantité commandée (pas un tirage) : {v}', 'it': f'quantità ordinata (non una tiratura): {v}',
                    'es': f'cantidad encargada (no una tirada): {v}', 'nl': f'bestelde hoeveelheid (geen oplage): {v}'},
        'all_mints': {'de': f'alle Prägestätten zusammen: {v}', 'en': f'all mints together: {v}',
                      'fr': f'tous ateliers confondus : {v}', 'it': f'tutte le zecche insieme: {v}',
                      'es': f'todas las cecas juntas: {v}', 'nl': f'alle munthuizen samen: {v}'},
    }[kind][lang]


def cell_remarks(remarks, lang):
    return '; '.join(cell_remark(kind, value, lang) for kind, value in remarks)


# ---------------------------------------------------------------------------------------------------
# Catalogue-wide texts

TITLE = {'de': 'Euromünzen', 'en': 'Euro coins', 'fr': 'Pièces en euros', 'it': 'Monete in euro',
         'es': 'Monedas de euro', 'nl': 'Euromunten'}
MAP_TITLE = {'de': 'Karte des Euroraums', 'en': 'Map of the euro area', 'fr': 'Carte de la zone euro',
             'it': "Mappa dell'area dell'euro", 'es': 'Mapa de la zona del euro', 'nl': 'Kaart van de eurozone'}
CONTENT_TITLES = {
    'euro_coins': {'de': 'Euromünzen im Überblick', 'en': 'Euro coins at a glance', 'fr': 'Les pièces en euros en bref',
                   'it': 'Le monete in euro in breve', 'es': 'Las monedas de euro en resumen',
                   'nl': 'Euromunten in het kort'},
    'mint_marks': {'de': 'Münzzeichen', 'en': 'Mint marks', 'fr': "Marques d'atelier", 'it': 'Segni di zecca',
                   'es': 'Marcas de ceca', 'nl': 'Munttekens'},
    'about': {'de': 'Über diesen Katalog', 'en': 'About this catalogue', 'fr': 'À propos de ce catalogue',
              'it': 'Informazioni su questo catalogo', 'es': 'Acerca de este catálogo', 'nl': 'Over deze catalogus'},
}
MAP_NOTICE = 'Map: drawn for Coinbrook'
