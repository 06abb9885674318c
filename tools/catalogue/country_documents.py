"""The country information documents: one per country and language. Each text is plain UTF-8: the first line
is the title, paragraphs are separated by an empty line, a line beginning with "- " is an item of a list.
"""

import catalogue_files
import decisions
import phrases
import stamping
from decisions import LAST_YEAR

HEADINGS = {
    'series': {'de': 'Serien und Motive', 'en': 'Series and designs', 'fr': 'Séries et motifs',
               'it': 'Serie e soggetti', 'es': 'Series y diseños', 'nl': 'Series en ontwerpen'},
    'mints': {'de': 'Prägestätten und Münzzeichen', 'en': 'Mints and mint marks',
              'fr': "Ateliers et marques d'atelier", 'it': 'Zecche e segni di zecca', 'es': 'Cecas y marcas de ceca',
              'nl': 'Munthuizen en munttekens'},
    'sets_only': {'de': 'Münzen nur für Kursmünzensätze', 'en': 'Coins for collector sets only',
                  'fr': 'Pièces réservées aux coffrets', 'it': 'Monete solo per le serie da collezione',
                  'es': 'Monedas solo para carteras de coleccionista', 'nl': 'Munten alleen voor muntsets'},
    'commemoratives': {'de': '2-Euro-Gedenkmünzen', 'en': '2-euro commemorative coins',
                       'fr': 'Pièces commémoratives de 2 euros', 'it': 'Monete commemorative da 2 euro',
                       'es': 'Monedas conmemorativas de 2 euros', 'nl': 'Herdenkingsmunten van 2 euro'},
}

# The labels of the key facts at the top of a country document (the test of the shipped documents looks for
# the German and English ones).
FACT_LABELS = {
    'capital': {'de': 'Hauptstadt', 'en': 'Capital', 'fr': 'Capitale', 'it': 'Capitale', 'es': 'Capital',
                'nl': 'Hoofdstad'},
    'euro_since': {'de': 'Euro seit', 'en': 'Euro since', 'fr': "Passage à l'euro", 'it': "Adozione dell'euro",
                   'es': 'Adopción del euro', 'nl': 'Euro sinds'},
}


def _cash_since(year, lang):
    return {'de': f'Münzen und Banknoten seit {year}', 'en': f'coins and notes since {year}',
            'fr': f'pièces et billets depuis {year}', 'it': f'monete e banconote dal {year}',
            'es': f'monedas y billetes desde {year}', 'nl': f'munten en bankbiljetten sinds {year}'}[lang]


def _key_facts(euro, lang):
    since = str(euro.euro_since)
    if euro.cash_since != euro.euro_since:
        since += f' ({_cash_since(euro.cash_since, lang)})'
    colon = phrases.COLON[lang]
    return [f"- {FACT_LABELS['capital'][lang]}{colon}{euro.capital[lang]}",
            f"- {FACT_LABELS['euro_since'][lang]}{colon}{since}"]


BY_AGREEMENT = {
    'de': 'Das Land gehört nicht zur Europäischen Union. Es verwendet den Euro auf Grund einer '
          'Währungsvereinbarung mit der Union, die ihm auch Euromünzen mit einer eigenen nationalen Seite '
          'erlaubt.',
    'en': 'The country is not a member of the European Union. It uses the euro under a monetary agreement with '
          'the Union, which also allows it to issue euro coins with a national side of its own.',
    'fr': "Le pays n'est pas membre de l'Union européenne. Il utilise l'euro en vertu d'un accord monétaire avec "
          "l'Union, qui lui permet aussi d'émettre des pièces en euros à face nationale.",
    'it': "Il paese non fa parte dell'Unione europea. Usa l'euro in virtù di un accordo monetario con l'Unione, che "
          'gli consente anche di emettere monete in euro con una propria faccia nazionale.',
    'es': 'El país no es miembro de la Unión Europea. Utiliza el euro en virtud de un acuerdo monetario con la '
          'Unión, que también le permite emitir monedas de euro con una cara nacional propia.',
    'nl': 'Het land is geen lid van de Europese Unie. Het gebruikt de euro op grond van een monetaire overeenkomst '
          'met de Unie, die het ook toestaat euromunten met een eigen nationale zijde uit te geven.',
}


def _euro_sentences(euro, lang):
    """How the country came to the euro."""
    y, c = euro.euro_since, euro.cash_since
    if euro.by_agreement:
        return BY_AGREEMENT[lang]
    if y == decisions.EURO_START:
        return {'de': f'Das Land gehört zu den elf Staaten, die den Euro {y} einführten, zunächst für den unbaren '
                      f'Zahlungsverkehr; Münzen und Banknoten folgten {c}.',
                'en': f'The country is one of the eleven states that introduced the euro in {y}, at first for '
                      f'payments without cash; coins and notes followed in {c}.',
                'fr': f"Le pays fait partie des onze États qui ont adopté l'euro en {y}, d'abord pour les paiements "
                      f"scripturaux ; les pièces et les billets ont suivi en {c}.",
                'it': f"Il paese è uno degli undici Stati che hanno introdotto l'euro nel {y}, dapprima per i "
                      f'pagamenti non in contanti; monete e banconote sono seguite nel {c}.',
                'es': f'El país es uno de los once Estados que introdujeron el euro en {y}, primero para los pagos '
                      f'sin efectivo; las monedas y los billetes llegaron en {c}.',
                'nl': f'Het land is een van de elf staten die de euro in {y} invoerden, eerst voor girale '
                      f'betalingen; munten en bankbiljetten volgden in {c}.'}[lang]
    if y != c:
        return {'de': f'Das Land trat dem Euroraum {y} bei; Münzen und Banknoten folgten {c}, zugleich mit den '
                      'ersten Mitgliedern.',
                'en': f'The country joined the euro area in {y}; coins and notes followed in {c}, together with the '
                      'first members.',
                'fr': f'Le pays a rejoint la zone euro en {y} ; les pièces et les billets ont suivi en {c}, en même '
                      'temps que chez les premiers membres.',
                'it': f"Il paese è entrato nell'area dell'euro nel {y}; monete e banconote sono seguite nel {c}, "
                      'insieme ai primi membri.',
                'es': f'El país se incorporó a la zona del euro en {y}; las monedas y los billetes llegaron en '
                      f'{c}, a la vez que en los primeros miembros.',
                'nl': f'Het land trad in {y} toe tot de eurozone; munten en bankbiljetten volgden in {c}, tegelijk '
                      'met de eerste leden.'}[lang]
    return {'de': f'Das Land trat dem Euroraum {y} bei und führte zugleich Euromünzen und -banknoten ein.',
            'en': f'The country joined the euro area in {y} and introduced euro coins and notes at the same time.',
            'fr': f'Le pays a rejoint la zone euro en {y} et a introduit en même temps les pièces et les billets '
                  'en euros.',
            'it': f"Il paese è entrato nell'area dell'euro nel {y} e ha introdotto contemporaneamente monete e "
                  'banconote in euro.',
            'es': f'El país se incorporó a la zona del euro en {y} e introdujo al mismo tiempo las monedas y los '
                  'billetes en euros.',
            'nl': f'Het land trad in {y} toe tot de eurozone en voerde tegelijk euromunten en -bankbiljetten '
                  'in.'}[lang]


def _first_coins(year, lang):
    return {'de': f'Seine ersten eigenen Euromünzen tragen die Jahreszahl {year}.',
            'en': f'Its first own euro coins are dated {year}.',
            'fr': f'Ses premières pièces en euros propres portent le millésime {year}.',
            'it': f"Le sue prime monete in euro proprie portano l'anno {year}.",
            'es': f'Sus primeras monedas de euro propias llevan el año {year}.',
            'nl': f'Zijn eerste eigen euromunten dragen het jaartal {year}.'}[lang]


def _series_items(country, lang):
    items = []
    for coinset in country.coinsets:
        cents = [decisions.NOMINALS[c] for c in sorted(coinset.years_by_coin)]
        items.append(f'- {catalogue_files.coinset_name(coinset, lang)}{phrases.COLON[lang]}'
                     f'{phrases.denominations(cents, lang)}. {coinset.design[lang]}')
    return items


# ---------------------------------------------------------------------------------------------------
# Mints and mint marks

def mint_letters(places, mint_names, lang):
    return phrases.join_list([f'{p.mark} ({mint_names[p.mint][lang][0]})' for p in places], lang)


def _marks_sentences(country, mint_names, lang):
    """A country whose mints are told apart by letters."""
    places = stamping.places(country)
    marked = [p for p in places if p.mark]
    unmarked = [p for p in places if not p.mark]
    letters = mint_letters(marked, mint_names, lang)
    if not unmarked:
        return {'de': f'Die Münzen tragen einen Buchstaben für die Prägestätte, die sie geprägt hat: {letters}. '
                      'Der Katalog führt jede Münze jedes Jahrgangs in jeder dieser Prägestätten, sodass jeder '
                      'Buchstabe eine eigene Variante ergibt.',
                'en': f'The coins carry a letter for the mint that struck them: {letters}. The catalogue lists '
                      'every coin of every year in each of these mints, so each letter makes a variant of its own.',
                'fr': f"Les pièces portent une lettre qui désigne l'atelier qui les a frappées\u00a0: {letters}. Le "
                      'catalogue recense chaque pièce de chaque millésime dans chacun de ces ateliers ; chaque '
                      'lettre forme ainsi une variante à part.',
                'it': f'Le monete portano una lettera che indica la zecca che le ha coniate: {letters}. Il catalogo '
                      'elenca ogni moneta di ogni anno in ciascuna di queste zecche, perciò ogni lettera costituisce '
                      'una variante a sé.',
                'es': f'Las monedas llevan una letra que indica la ceca que las acuñó: {letters}. El catálogo '
                      'recoge cada moneda de cada año en cada una de esas cecas, de modo que cada letra forma una '
                      'variante propia.',
                'nl': f'De munten dragen een letter voor het munthuis dat ze sloeg: {letters}. De catalogus vermeldt '
                      'elke munt van elk jaar in elk van deze munthuizen, zodat elke letter een eigen variant '
                      'vormt.'}[lang]
    city, org = mint_names[unmarked[0].mint][lang]
    years = sorted(set().union(*(p.years for p in marked)))
    when = phrases.year_range(years[0], years[-1], lang, False)
    on = phrases.join_list([f'{p.mark} ({catalogue_files.LIST_NAMES[p.mint][lang]}) '
                            f'{ON[lang]} {phrases.denominations([decisions.NOMINALS[c] for c in sorted(p.letters)], lang)}'
                            for p in marked], lang)
    return {'de': f'Die meisten Münzen stammen aus der Prägestätte in {city} ({org}) und tragen keinen Buchstaben. '
                  f'{when} wurde ein Teil der Münzen im Ausland geprägt und trägt einen Buchstaben: {on}. Der '
                  'Katalog führt diese Münzen als eigene Varianten neben denen ohne Buchstaben.',
            'en': f'Most coins come from the mint in {city} ({org}) and carry no letter. In {when} part of the coins '
                  f'were struck abroad and carry a letter: {on}. The catalogue lists these coins as variants of '
                  'their own beside those without a letter.',
            'fr': f"La plupart des pièces sortent de l'atelier installé à {city} ({org}) et ne portent pas de "
                  f"lettre. En {when}, une partie des pièces a été frappée à l'étranger et porte une "
                  f"lettre\u00a0: {on}. Le catalogue recense ces pièces comme des variantes à part, à côté de "
                  'celles sans lettre.',
            'it': f'La maggior parte delle monete proviene dalla zecca di {city} ({org}) e non porta lettere. Nel '
                  f'{when} una parte delle monete è stata coniata all\'estero e porta una lettera: {on}. Il '
                  'catalogo elenca queste monete come varianti a sé, accanto a quelle senza lettera.',
            'es': f'La mayoría de las monedas procede de la ceca de {city} ({org}) y no lleva letra. En {when} una '
                  f'parte de las monedas se acuñó en el extranjero y lleva una letra: {on}. El catálogo recoge '
                  'estas monedas como variantes propias, junto a las que no llevan letra.',
            'nl': f'De meeste munten komen uit het munthuis in {city} ({org}) en dragen geen letter. In {when} werd '
                  f'een deel van de munten in het buitenland geslagen; die dragen een letter: {on}. De catalogus '
                  'vermeldt deze munten als eigen varianten naast die zonder letter.'}[lang]


ON = {'de': 'auf', 'en': 'on', 'fr': 'sur', 'it': 'su', 'es': 'en', 'nl': 'op'}


SINGLE_SIGN = {
    'de': 'Da alle Münzen aus dieser einen Prägestätte stammen, unterscheidet ein solches Zeichen keine Varianten; '
          'der Katalog führt nur eine Prägestätte.',
    'en': 'As all of them come from this one mint, such a sign tells no variants apart; the catalogue lists a '
          'single mint.',
    'fr': "Comme toutes viennent de ce seul atelier, un tel signe ne distingue aucune variante ; le catalogue ne "
          "compte qu'un seul atelier.",
    'it': "Poiché provengono tutte da quest'unica zecca, un tale segno non distingue varianti; il catalogo registra "
          'una sola zecca.',
    'es': 'Como todas proceden de esa única ceca, una marca así no distingue variantes; el catálogo registra una '
          'sola ceca.',
    'nl': "Omdat ze allemaal uit dit ene munthuis komen, onderscheidt zo'n teken geen varianten; de catalogus kent "
          'maar één munthuis.',
}
ONE_MINT = {
    'de': 'Alle Münzen des Landes stammen aus einer Prägestätte, daher führt der Katalog nur eine. Zeichen der '
          'Prägestätte auf den Münzen werden nicht erfasst, da sie keine Varianten unterscheiden.',
    'en': 'All coins of the country come from one mint, so the catalogue lists a single mint. Signs of the mint on '
          'the coins are not recorded, since they tell no variants apart.',
    'fr': "Toutes les pièces du pays viennent d'un seul atelier ; le catalogue n'en compte donc qu'un. Les signes "
          "d'atelier figurant sur les pièces ne sont pas relevés, car ils ne distinguent aucune variante.",
    'it': "Tutte le monete del paese provengono da un'unica zecca, perciò il catalogo ne registra una sola. I segni "
          'di zecca sulle monete non sono registrati, perché non distinguono varianti.',
    'es': 'Todas las monedas del país proceden de una sola ceca, por lo que el catálogo registra solo una. Las '
          'marcas de ceca de las monedas no se recogen, porque no distinguen variantes.',
    'nl': 'Alle munten van het land komen uit één munthuis; de catalogus kent er daarom maar één. Tekens van het '
          'munthuis op de munten worden niet vastgelegd, omdat ze geen varianten onderscheiden.',
}
ONE_MINT_AND_OTHERS = {
    'de': 'Die Umlaufmünzen des Landes stammen aus einer Prägestätte, daher führt der Katalog nur eine. Die übrigen '
          'Prägestätten unten prägten nur Teile einzelner Jahre oder Sätze, ohne Zeichen, das die Münzen unterscheidet.',
    'en': "The country's circulation coins come from one mint, so the catalogue lists a single mint. The other mints "
          'below struck only parts of some years or sets, without a mark that tells the coins apart.',
    'fr': "Les pièces de circulation du pays viennent d'un seul atelier ; le catalogue n'en compte donc qu'un. Les "
          "autres ateliers ci-dessous n'ont frappé que des parties de certaines années ou des coffrets, sans marque "
          'qui distingue les pièces.',
    'it': "Le monete di circolazione del paese provengono da un'unica zecca, perciò il catalogo ne registra una sola. "
          'Le altre zecche qui sotto hanno coniato solo parti di alcuni anni o serie, senza segno che distingua le '
          'monete.',
    'es': 'Las monedas de circulación del país proceden de una sola ceca, por lo que el catálogo registra solo una. '
          'Las demás cecas de abajo solo acuñaron partes de algunos años o carteras, sin marca que distinga las '
          'monedas.',
    'nl': 'De omloopmunten van het land komen uit één munthuis; de catalogus kent er daarom maar één. De andere '
          'munthuizen hieronder sloegen alleen delen van enkele jaren of sets, zonder teken dat de munten '
          'onderscheidt.',
}
BY_YEAR = {
    'de': 'Der Katalog führt jede Prägestätte, die Münzen des Landes geprägt hat, als eigene Prägestätte mit den '
          'Münzen, die sie geprägt hat; jede Münze eines Jahrgangs steht in nur einer Prägestätte, und kein '
          'Buchstabe unterscheidet die Münzen eines Jahrgangs, sodass es bei einer Variante je Jahrgang bleibt. '
          'Münzen, deren Prägestätte die Quellen nicht belegen, stehen unter „unbekannt“.',
    'en': "The catalogue lists every mint that struck the country's coins as a mint of its own, with the coins it "
          'struck; every coin of a year stands in one mint only, and no letter tells the coins of a year apart, so '
          'there is still one variant per year. Coins whose mint the sources do not document stand under '
          '\u201cunknown\u201d.',
    'fr': "Le catalogue compte chaque atelier qui a frappé des pièces du pays comme un atelier distinct, avec les "
          "pièces qu'il a frappées\u00a0; chaque pièce d'un millésime figure dans un seul atelier et aucune lettre ne "
          "distingue les pièces d'un même millésime, de sorte qu'il reste une variante par millésime. Les pièces "
          "dont les sources ne documentent pas l'atelier figurent sous «\u00a0inconnu\u00a0».",
    'it': 'Il catalogo registra ogni zecca che ha coniato monete del paese come zecca a sé, con le monete che ha '
          'coniato; ogni moneta di un anno figura in una sola zecca e nessuna lettera distingue le monete dello '
          'stesso anno, perciò resta una variante per anno. Le monete di cui le fonti non documentano la zecca '
          'figurano sotto «sconosciuta».',
    'es': 'El catálogo registra cada ceca que acuñó monedas del país como una ceca propia, con las monedas que '
          'acuñó; cada moneda de un año figura en una sola ceca y ninguna letra distingue las monedas del mismo '
          'año, así que sigue habiendo una variante por año. Las monedas cuya ceca no documentan las fuentes '
          'figuran como «desconocida».',
    'nl': 'De catalogus kent elk munthuis dat munten van het land sloeg als een eigen munthuis, met de munten die '
          'het sloeg; elke munt van een jaar staat bij één munthuis en geen letter onderscheidt de munten van een '
          'jaar, zodat het bij één variant per jaar blijft. Munten waarvan de bronnen het munthuis niet '
          'vastleggen, staan onder \u2018onbekend\u2019.',
}
# A country whose coins carry the sign of their mint, but whose mint is not documented for every year.
SIGN_BY_YEAR = {
    'de': 'Ein solches Zeichen unterscheidet keine Varianten. Der Katalog führt die Prägestätte mit den '
          'Jahrgängen, die sie geprägt hat, und Münzen, deren Prägestätte die Quellen nicht belegen, unter '
          '„unbekannt“.',
    'en': 'Such a sign tells no variants apart. The catalogue lists the mint with the years it struck, and the '
          'coins whose mint the sources do not document under \u201cunknown\u201d.',
    'fr': "Un tel signe ne distingue aucune variante. Le catalogue indique l'atelier avec les millésimes qu'il a "
          "frappés, et les pièces dont les sources ne documentent pas l'atelier sous «\u00a0inconnu\u00a0».",
    'it': 'Un tale segno non distingue varianti. Il catalogo registra la zecca con gli anni che ha coniato e le '
          'monete di cui le fonti non documentano la zecca sotto «sconosciuta».',
    'es': 'Una marca así no distingue variantes. El catálogo registra la ceca con los años que acuñó, y las '
          'monedas cuya ceca no documentan las fuentes como «desconocida».',
    'nl': "Zo'n teken onderscheidt geen varianten. De catalogus kent het munthuis met de jaren die het sloeg, en "
          'munten waarvan de bronnen het munthuis niet vastleggen onder \u2018onbekend\u2019.',
}


def _mints_paragraph(country, mint_names, lang):
    if country.uses_marks:
        return _marks_sentences(country, mint_names, lang)
    if country.euro.mint_symbol:
        single = stamping.single_place_is_constant(country)
        return f'{country.euro.mint_symbol[lang]} {(SINGLE_SIGN if single else SIGN_BY_YEAR)[lang]}'
    if stamping.single_place_is_constant(country):
        if any(m.scope != 'regular' for m in country.mints):
            return ONE_MINT_AND_OTHERS[lang]
        return ONE_MINT[lang]
    return BY_YEAR[lang]


def span(first, last, lang):
    """The years of a run: "2008", "2016-2020", or "since 2023" for a run that reaches the catalogue's end."""
    return phrases.year_range(first, last, lang, last == LAST_YEAR and first != last)


def runs(names_by_year):
    """Consecutive years with the same name: [(first, last, name)]."""
    runs = []
    for year, name in sorted(names_by_year.items()):
        if runs and runs[-1][2] == name and runs[-1][1] == year - 1:
            runs[-1] = (runs[-1][0], year, name)
        else:
            runs.append((year, year, name))
    return runs


SCOPES = {
    'commemorative': {'de': 'nur 2-Euro-Gedenkmünzen', 'en': '2-euro commemoratives only',
                      'fr': 'pièces commémoratives de 2 euros uniquement', 'it': 'solo monete commemorative da 2 euro',
                      'es': 'solo monedas conmemorativas de 2 euros', 'nl': 'alleen herdenkingsmunten van 2 euro'},
    'part': {'de': 'ein Teil einzelner Nennwerte, ohne unterscheidendes Zeichen',
             'en': 'part of some denominations, without a mark that tells them apart',
             'fr': 'une partie de certaines valeurs, sans marque distinctive',
             'it': 'parte di alcuni tagli, senza segno distintivo', 'es': 'parte de algunos valores, sin marca distintiva',
             'nl': 'een deel van enkele waarden, zonder onderscheidend teken'},
    'proof': {'de': 'nur Sätze in Polierter Platte', 'en': 'proof sets only', 'fr': 'coffrets belle épreuve uniquement',
              'it': 'solo serie fondo specchio', 'es': 'solo carteras en calidad proof', 'nl': 'alleen proofsets'},
}


def full_mint_name(mint, mint_names, lang):
    """The list name of a mint with the institution: "Utrecht (Royal Dutch Mint)", "Paris (Monnaie de Paris,
    Pessac)"."""
    city, org = mint_names[mint][lang]
    short = catalogue_files.LIST_NAMES[mint][lang].replace('\u00a0', ' ')
    return f'{short} ({org})' if short == city else f'{short} ({org}, {city})'


def _year_list(years, lang):
    return ', '.join(span(a, b, lang) for a, b, _ in runs({y: '' for y in years}))


def _mint_items(country, mint_names, lang):
    items = []
    if country.uses_marks:
        for place in stamping.places(country):
            items.append(f'{catalogue_files.place_name(country, place, mint_names, lang)}{phrases.COLON[lang]}'
                         f'{mint_names[place.mint][lang][1]}, {span(min(place.years), max(place.years), lang)}')
        return items
    by_year = {y: ' / '.join(full_mint_name(m, mint_names, lang) for m in stamping.regular_mints(country, y))
               or phrases.UNDOCUMENTED_MINT[lang] for y in country.years}
    for mint in stamping.partial_mints(country):
        for year in mint.years:
            by_year[year] = PART_OF_YEAR[lang].format(mint=full_mint_name(mint.mint, mint_names, lang),
                                                      coins=coin_words(mint.coins, lang), rest=by_year[year])
    items += [f'{span(a, b, lang)}{phrases.COLON[lang]}{name}{_year_sign(country, a, lang)}'
              for a, b, name in runs(by_year)]
    for mint in country.mints:
        if mint.scope != 'regular':
            items.append(f'{_year_list(sorted(mint.years), lang)}{phrases.COLON[lang]}'
                         f'{full_mint_name(mint.mint, mint_names, lang)}, {SCOPES[mint.scope][lang]}')
    return items + _commemorative_mint_items(country, mint_names, lang)


def coin_words(coins, lang):
    """The denominations of coin indexes in words: "1 and 2 cent"."""
    return phrases.denominations([decisions.NOMINALS[c] for c in sorted(coins)], lang)


# What the coins of a mint's years carry (pass3/mints.csv), where it is a sign but no letter that tells variants
# apart: (code, mint, first year of its run) -> sign.
YEAR_SIGNS = {
    ('mt', 'pessac', 2008): {'de': 'F in einem Stern', 'en': 'F in a star', 'fr': 'F dans une étoile',
                             'it': 'F in una stella', 'es': 'F en una estrella', 'nl': 'F in een ster'},
    ('lu', 'vantaa', 2005): {'de': 'Buchstabe S', 'en': 'letter S', 'fr': 'lettre S', 'it': 'lettera S',
                             'es': 'letra S', 'nl': 'letter S'},
}
SIGN_WORD = {'de': 'Zeichen', 'en': 'mark', 'fr': 'marque', 'it': 'segno', 'es': 'marca', 'nl': 'teken'}
PART_OF_YEAR = {
    'de': '{mint} für die Münzen zu {coins}; übrige Nennwerte: {rest}',
    'en': '{mint} for the {coins} coins; the other denominations: {rest}',
    'fr': '{mint} pour les pièces de {coins} ; autres valeurs : {rest}',
    'it': '{mint} per le monete da {coins}; altri tagli: {rest}',
    'es': '{mint} para las monedas de {coins}; demás valores: {rest}',
    'nl': '{mint} voor de munten van {coins}; overige waarden: {rest}',
}
COMMEMORATIVE_COIN = {'de': '2-Euro-Gedenkmünze', 'en': '2-euro commemorative', 'fr': 'pièce commémorative de 2 euros',
                      'it': 'moneta commemorativa da 2 euro', 'es': 'moneda conmemorativa de 2 euros',
                      'nl': 'herdenkingsmunt van 2 euro'}
UNNAMED_MINT_ITEM = {'german': {'de': 'eine deutsche Prägestätte, die die Quellen nicht nennen',
                                'en': 'a German mint that the sources do not name',
                                'fr': 'un atelier allemand que les sources ne nomment pas',
                                'it': 'una zecca tedesca che le fonti non nominano',
                                'es': 'una ceca alemana que las fuentes no nombran',
                                'nl': 'een Duits munthuis dat de bronnen niet noemen'}}


def _year_sign(country, first, lang):
    signs = [sign for (code, _, year), sign in YEAR_SIGNS.items() if code == country.code and year == first]
    return f', {SIGN_WORD[lang]}{phrases.COLON[lang]}{signs[0][lang]}' if signs else ''


def _commemorative_mint_items(country, mint_names, lang):
    """The commemoratives the facts name a mint for apart from the mint entries, one by one, and those struck by
    a mint the sources describe without naming it."""
    items = []
    for coin in sorted(country.commemoratives, key=lambda coin: (coin.year, coin.coin)):
        named = [mint for (code, year, title), mint in decisions.COMMEMORATIVE_MINTS.items()
                 if (code, year) == (country.code, coin.year) and coin.titles['en'].startswith(title)]
        struck = stamping.commemorative_mints(country, coin)
        unnamed = decisions.UNNAMED_COMMEMORATIVE_MINTS.get((country.code, coin.year))
        if named and struck:
            where = full_mint_name(struck[0], mint_names, lang)
        elif unnamed and not struck:
            where = UNNAMED_MINT_ITEM[unnamed][lang]
        else:
            continue
        items.append(f'{coin.year}{phrases.COLON[lang]}{where}, {COMMEMORATIVE_COIN[lang]} '
                     f'{phrases.quoted(coin.titles[lang], lang)}')
    return items


# ---------------------------------------------------------------------------------------------------
# Coins for collector sets only

MARKED_INTRO = {
    'de': 'Der Katalog kennzeichnet diese Varianten als nur für Kursmünzensätze geprägt:',
    'en': 'The catalogue marks these variants as struck for collector sets only:',
    'fr': 'Le catalogue marque ces variantes comme frappées uniquement pour les coffrets\u00a0:',
    'it': 'Il catalogo contrassegna queste varianti come coniate solo per le serie da collezione:',
    'es': 'El catálogo marca estas variantes como acuñadas solo para carteras de coleccionista:',
    'nl': 'De catalogus markeert deze varianten als alleen voor muntsets geslagen:',
}
NONE_MARKED = {
    'de': 'Die Quellen nennen keine Münzen dieses Landes, die nur für Kursmünzensätze geprägt wurden; der Katalog '
          'kennzeichnet daher keine.',
    'en': 'The sources name no coins of this country that were struck for collector sets only, so the catalogue '
          'marks none.',
    'fr': "Les sources ne citent aucune pièce de ce pays frappée uniquement pour les coffrets ; le catalogue n'en "
          'marque donc aucune.',
    'it': 'Le fonti non citano monete di questo paese coniate solo per le serie da collezione; il catalogo quindi '
          'non ne contrassegna nessuna.',
    'es': 'Las fuentes no mencionan monedas de este país acuñadas solo para carteras de coleccionista, así que el '
          'catálogo no marca ninguna.',
    'nl': 'De bronnen noemen geen munten van dit land die alleen voor muntsets zijn geslagen; de catalogus '
          'markeert er dus geen.',
}
VARIANT_WORDS = {'de': ('Variante', 'Varianten'), 'en': ('variant', 'variants'), 'fr': ('variante', 'variantes'),
                 'it': ('variante', 'varianti'), 'es': ('variante', 'variantes'), 'nl': ('variant', 'varianten')}


def sets_only_variants(country, coinset):
    return sum(len(stamping.regular_places(country, year, c)) for c, year in coinset.sets_only)


def _sets_only_lines(country, lang):
    if not country.euro.sets_only_note:
        return [NONE_MARKED[lang]]
    lines = [f'{country.euro.sets_only_note[lang]} {MARKED_INTRO[lang]}']
    for coinset in country.coinsets:
        if not coinset.sets_only:
            continue
        cents = [decisions.NOMINALS[c] for c in sorted({c for c, _ in coinset.sets_only})]
        n = sets_only_variants(country, coinset)
        word = VARIANT_WORDS[lang][0 if n == 1 else 1]
        lines.append(f'- {catalogue_files.coinset_name(coinset, lang)}{phrases.COLON[lang]}'
                     f'{phrases.denominations(cents, lang)} ({n} {word})')
    return lines


# ---------------------------------------------------------------------------------------------------
# Commemoratives

def _commemorative_counts(issued, joint, announced, lang):
    if issued == 0:
        text = {'de': 'Bis 2025 hat das Land keine 2-Euro-Gedenkmünze ausgegeben.',
                'en': 'Up to 2025 the country issued no 2-euro commemorative coin.',
                'fr': "Jusqu'en 2025, le pays n'a émis aucune pièce commémorative de 2 euros.",
                'it': 'Fino al 2025 il paese non ha emesso alcuna moneta commemorativa da 2 euro.',
                'es': 'Hasta 2025 el país no emitió ninguna moneda conmemorativa de 2 euros.',
                'nl': 'Tot en met 2025 gaf het land geen herdenkingsmunt van 2 euro uit.'}[lang]
    elif joint == 0:
        text = {'de': f'Bis 2025 hat das Land {issued} Gedenkmünzen zu 2 Euro ausgegeben.',
                'en': f'Up to 2025 the country issued {issued} commemorative coins of 2 euro.',
                'fr': f"Jusqu'en 2025, le pays a émis {issued} pièces commémoratives de 2 euros.",
                'it': f'Fino al 2025 il paese ha emesso {issued} monete commemorative da 2 euro.',
                'es': f'Hasta 2025 el país emitió {issued} monedas conmemorativas de 2 euros.',
                'nl': f'Tot en met 2025 gaf het land {issued} herdenkingsmunten van 2 euro uit.'}[lang]
    else:
        text = {'de': f'Bis 2025 hat das Land {issued} Gedenkmünzen zu 2 Euro ausgegeben, davon {joint} als '
                      'Gemeinschaftsausgaben des Euroraums.',
                'en': f'Up to 2025 the country issued {issued} commemorative coins of 2 euro, {joint} of them in '
                      'joint issues of the euro area.',
                'fr': f"Jusqu'en 2025, le pays a émis {issued} pièces commémoratives de 2 euros, dont {joint} dans "
                      "le cadre d'émissions communes de la zone euro.",
                'it': f'Fino al 2025 il paese ha emesso {issued} monete commemorative da 2 euro, di cui {joint} '
                      "nell'ambito di emissioni congiunte dell'area dell'euro.",
                'es': f'Hasta 2025 el país emitió {issued} monedas conmemorativas de 2 euros, {joint} de ellas en '
                      'emisiones conjuntas de la zona del euro.',
                'nl': f'Tot en met 2025 gaf het land {issued} herdenkingsmunten van 2 euro uit, waarvan {joint} als '
                      'gezamenlijke uitgifte van de eurozone.'}[lang]
    if announced:
        text += ' ' + {'de': f'Für 2026 führt der Katalog {announced} (ausgegeben oder angekündigt).',
                       'en': f'For 2026 the catalogue lists {announced} (issued or announced).',
                       'fr': f'Pour 2026, le catalogue en recense {announced} ' +
                             ('(émise ou annoncée).' if announced == 1 else '(émises ou annoncées).'),
                       'it': f'Per il 2026 il catalogo ne elenca {announced} ' +
                             ('(emessa o annunciata).' if announced == 1 else '(emesse o annunciate).'),
                       'es': f'Para 2026 el catálogo recoge {announced} ' +
                             ('(emitida o anunciada).' if announced == 1 else '(emitidas o anunciadas).'),
                       'nl': f'Voor 2026 vermeldt de catalogus er {announced} (uitgegeven of aangekondigd).'}[lang]
    else:
        text += ' ' + {'de': 'Eine Gedenkmünze für 2026 nennen die gelesenen Quellen nicht (unbekannt).',
                       'en': 'The sources read name no commemorative coin for 2026 (unknown).',
                       'fr': 'Les sources consultées ne citent aucune pièce commémorative pour 2026 (inconnu).',
                       'it': 'Le fonti consultate non citano monete commemorative per il 2026 (sconosciuto).',
                       'es': 'Las fuentes consultadas no mencionan ninguna moneda conmemorativa para 2026 (desconocido).',
                       'nl': 'De geraadpleegde bronnen noemen geen herdenkingsmunt voor 2026 (onbekend).'}[lang]
    return text


def _commemorative_lines(country, lang):
    coins = country.commemoratives
    issued = [c for c in coins if c.year < LAST_YEAR]
    lines = [_commemorative_counts(len(issued), sum(c.joint for c in issued), len(coins) - len(issued), lang)]
    if coins:
        lines.append('')
    for coin in coins:
        joint = f' ({phrases.JOINT_WORD[lang]})' if coin.joint else ''
        lines.append(f'- {coin.year}{phrases.COLON[lang]}{coin.titles[lang]}{joint}')
    return lines


def country_document(country, mint_names, lang):
    lines = [country.names[lang][0], '']
    lines += _key_facts(country.euro, lang)
    lines += ['', f'{_euro_sentences(country.euro, lang)} {_first_coins(country.first_year, lang)}']
    lines += ['', HEADINGS['series'][lang], ''] + _series_items(country, lang)
    lines += ['', HEADINGS['mints'][lang], '', _mints_paragraph(country, mint_names, lang), '']
    lines += ['- ' + item for item in _mint_items(country, mint_names, lang)]
    lines += ['', HEADINGS['sets_only'][lang], ''] + _sets_only_lines(country, lang)
    lines += ['', HEADINGS['commemoratives'][lang], ''] + _commemorative_lines(country, lang)
    return lines
