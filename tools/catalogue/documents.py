"""Texts of the documents the catalogue names: one information document per country and language, and the
content documents of the intro page. Each text is plain UTF-8: the first line is the title, paragraphs are
separated by an empty line, a line beginning with "- " is an item of a list.
"""

import catalogue_files
import model
import phrases
from model import LAST_YEAR

HEADINGS = {
    'series': {'de': 'Serien', 'en': 'Series', 'fr': 'Séries', 'it': 'Serie', 'es': 'Series', 'nl': 'Series'},
    'mints': {'de': 'Prägestätten', 'en': 'Mints', 'fr': 'Ateliers de frappe', 'it': 'Zecche', 'es': 'Cecas',
              'nl': 'Munthuizen'},
    'commemoratives': {'de': '2-Euro-Gedenkmünzen', 'en': '2-euro commemorative coins',
                       'fr': 'Pièces commémoratives de 2 euros', 'it': 'Monete commemorative da 2 euro',
                       'es': 'Monedas conmemorativas de 2 euros', 'nl': 'Herdenkingsmunten van 2 euro'},
}


def _first_coins(year, lang):
    return {'de': f'Die ersten eigenen Euromünzen des Landes tragen die Jahreszahl {year}.',
            'en': f"The country's first own euro coins are dated {year}.",
            'fr': f'Les premières pièces en euros propres au pays portent le millésime {year}.',
            'it': f"Le prime monete in euro del paese portano l'anno {year}.",
            'es': f'Las primeras monedas de euro propias del país llevan el año {year}.',
            'nl': f'De eerste eigen euromunten van het land dragen het jaartal {year}.'}[lang]


def _sets_only(denominations, lang):
    return {'de': f'nur für Kursmünzensätze geprägt: {denominations}',
            'en': f'struck only for collector sets: {denominations}',
            'fr': f'frappées uniquement pour les coffrets : {denominations}',
            'it': f'coniate solo per le serie da collezione: {denominations}',
            'es': f'acuñadas solo para carteras de coleccionista: {denominations}',
            'nl': f'alleen voor muntsets geslagen: {denominations}'}[lang]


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
        first = issued == 0
        text += ' ' + {'de': 'Eine erste ist für 2026 angekündigt.' if first else
                       'Eine weitere ist für 2026 angekündigt.',
                       'en': 'A first one is announced for 2026.' if first else 'One more is announced for 2026.',
                       'fr': 'Une première est annoncée pour 2026.' if first else 'Une autre est annoncée pour 2026.',
                       'it': 'Una prima è annunciata per il 2026.' if first else "Un'altra è annunciata per il 2026.",
                       'es': 'Se ha anunciado una primera para 2026.' if first else 'Se ha anunciado otra para 2026.',
                       'nl': 'Voor 2026 is een eerste aangekondigd.' if first else
                       'Voor 2026 is er nog een aangekondigd.'}[lang]
    return text


def _runs(names_by_year):
    """Consecutive years with the same name: [(first, last, name)]."""
    runs = []
    for year, name in sorted(names_by_year.items()):
        if runs and runs[-1][2] == name and runs[-1][1] == year - 1:
            runs[-1] = (runs[-1][0], year, name)
        else:
            runs.append((year, year, name))
    return runs


def _mint_items(country, mint_names, lang):
    by_year = catalogue_files.year_place_names(country, mint_names, lang)
    if by_year:
        return [f'{phrases.year_range(a, b, lang, b == LAST_YEAR and a != b)}{phrases.COLON[lang]}{name}'
                for a, b, name in _runs(by_year)]
    items = []
    for place in model.places(country):
        name = catalogue_files.place_name(country, place, mint_names, lang)
        first, last = min(place.years), max(place.years)
        items.append(f'{name}{phrases.COLON[lang]}{phrases.year_range(first, last, lang, last == LAST_YEAR and first != last)}')
    return items


def country_document(country, mint_names, lang):
    name = country.names[lang][0]
    lines = [name, '', _first_coins(country.first_year, lang), '', HEADINGS['series'][lang]]
    for coinset in country.coinsets:
        cents = [model.NOMINALS[c] for c in sorted(coinset.years_by_coin)]
        item = f'- {catalogue_files.coinset_name(coinset, lang)}{phrases.COLON[lang]}{phrases.denominations(cents, lang)}'
        only = sorted({c for c, _ in coinset.sets_only})
        if only:
            item += f' ({_sets_only(phrases.denominations([model.NOMINALS[c] for c in only], lang), lang)})'
        lines.append(item)
    lines += ['', HEADINGS['mints'][lang]]
    lines += ['- ' + item for item in _mint_items(country, mint_names, lang)]
    coins = country.commemoratives
    issued = [c for c in coins if c.year < LAST_YEAR]
    lines += ['', HEADINGS['commemoratives'][lang], '',
              _commemorative_counts(len(issued), sum(c.joint for c in issued), len(coins) - len(issued), lang)]
    if coins:
        lines.append('')
    for coin in coins:
        joint = f' ({phrases.JOINT_WORD[lang]})' if coin.joint else ''
        lines.append(f'- {coin.year}{phrases.COLON[lang]}{coin.titles[lang]}{joint}')
    return lines


# ---------------------------------------------------------------------------------------------------
# Content documents

def catalogue_figures(countries):
    regular = sum(len(model.regular_places(country, year)) for country in countries
                  for coinset in country.coinsets for years in coinset.years_by_coin.values() for year in years)
    return {
        'countries': len(countries),
        'coinsets': sum(len(c.coinsets) for c in countries),
        'variants': regular,
        'commemoratives': sum(len(c.commemoratives) for c in countries),
        'joint': sum(coin.joint for c in countries for coin in c.commemoratives),
    }


EURO_COINS = {
    'de': [
        'Die Euromünzen gibt es in acht Nennwerten: 1, 2 und 5 Cent, 10, 20 und 50 Cent, 1 und 2 Euro. Jede Münze '
        'hat eine gemeinsame Wertseite, die in allen Ländern gleich ist, und eine nationale Bildseite, die das '
        'ausgebende Land gestaltet. Alle Euromünzen sind im gesamten Euroraum gesetzliches Zahlungsmittel, '
        'gleich welches Land sie ausgegeben hat.',
        'Mit dem Jahrgang 2007 erhielten die Münzen zu 10, 20 und 50 Cent sowie zu 1 und 2 Euro eine neue '
        'Wertseite; die Münzen zu 1, 2 und 5 Cent behielten die ursprüngliche.',
        'Neben den Umlaufmünzen geben die Länder 2-Euro-Gedenkmünzen aus. Heute darf jedes Land zwei nationale '
        'Gedenkmünzen im Jahr ausgeben; die Gemeinschaftsausgaben aller Länder des Euroraums kommen hinzu. Solche '
        'Gemeinschaftsausgaben erschienen 2007 (Römische Verträge), 2009 (Wirtschafts- und Währungsunion), 2012 '
        '(zehn Jahre Euro-Bargeld), 2015 (Europaflagge) und 2022 (Erasmus-Programm).',
        'Deutschland prägt seine Münzen in fünf Prägestätten, die am Münzzeichen A, D, F, G oder J zu erkennen '
        'sind; Griechenland ließ 2002 einen Teil seiner Münzen im Ausland prägen (Münzzeichen E, F und S). Einige '
        'Varianten wurden nur für Kursmünzensätze geprägt und kamen nicht in Umlauf.',
        'Monaco, San Marino, die Vatikanstadt und Andorra gehören nicht zur Europäischen Union, geben aber auf '
        'Grund von Währungsvereinbarungen mit der Union eigene Euromünzen aus.',
        'Dieser Katalog umfasst {countries} Länder mit {coinsets} Serien, {variants} Varianten der Umlaufmünzen '
        'und {commemoratives} 2-Euro-Gedenkmünzen, davon {joint} aus Gemeinschaftsausgaben.',
    ],
    'en': [
        'Euro coins come in eight denominations: 1, 2 and 5 cent, 10, 20 and 50 cent, 1 and 2 euro. Every coin has '
        'a common side, the same in all countries, and a national side designed by the issuing country. All euro '
        'coins are legal tender throughout the euro area, whichever country issued them.',
        'From the coins dated 2007 on, the 10, 20 and 50 cent coins and the 1 and 2 euro coins carry a new common '
        'side; the 1, 2 and 5 cent coins kept the original one.',
        'Besides the circulation coins, the countries issue 2-euro commemorative coins. Today each country may issue '
        'two national commemorative coins a year; the joint issues of all euro-area countries come on top. Such '
        'joint issues appeared in 2007 (Treaty of Rome), 2009 (Economic and Monetary Union), 2012 (ten years of euro '
        'cash), 2015 (European flag) and 2022 (Erasmus programme).',
        'Germany strikes its coins in five mints, told apart by the mint marks A, D, F, G and J; in 2002 Greece had '
        'part of its coins struck abroad (mint marks E, F and S). Some variants were struck only for collector sets '
        'and never circulated.',
        'Monaco, San Marino, Vatican City and Andorra are not members of the European Union but issue their own euro '
        'coins under monetary agreements with the Union.',
        'This catalogue covers {countries} countries with {coinsets} series, {variants} variants of the circulation '
        'coins and {commemoratives} 2-euro commemorative coins, {joint} of them from joint issues.',
    ],
    'fr': [
        "Les pièces en euros existent en huit valeurs : 1, 2 et 5 centimes, 10, 20 et 50 centimes, 1 et 2 euros. "
        "Chaque pièce a une face commune, identique dans tous les pays, et une face nationale dessinée par le pays "
        "émetteur. Toutes les pièces en euros ont cours légal dans toute la zone euro, quel que soit le pays qui "
        "les a émises.",
        "À partir du millésime 2007, les pièces de 10, 20 et 50 centimes et de 1 et 2 euros portent une nouvelle "
        "face commune ; les pièces de 1, 2 et 5 centimes ont gardé celle d'origine.",
        "Outre les pièces courantes, les pays émettent des pièces commémoratives de 2 euros. Aujourd'hui, chaque "
        "pays peut en émettre deux par an à titre national ; les émissions communes de tous les pays de la zone "
        "euro s'y ajoutent. De telles émissions communes ont paru en 2007 (traité de Rome), 2009 (Union économique "
        "et monétaire), 2012 (dix ans des billets et pièces en euros), 2015 (drapeau européen) et 2022 (programme "
        "Erasmus).",
        "L'Allemagne frappe ses pièces dans cinq ateliers, reconnaissables aux marques A, D, F, G et J ; en 2002, la "
        "Grèce a fait frapper une partie de ses pièces à l'étranger (marques E, F et S). Certaines variantes n'ont "
        "été frappées que pour des coffrets et n'ont pas circulé.",
        "Monaco, Saint-Marin, la Cité du Vatican et l'Andorre ne font pas partie de l'Union européenne, mais "
        "émettent leurs propres pièces en euros en vertu d'accords monétaires avec l'Union.",
        "Ce catalogue comprend {countries} pays avec {coinsets} séries, {variants} variantes de pièces courantes et "
        "{commemoratives} pièces commémoratives de 2 euros, dont {joint} issues d'émissions communes.",
    ],
    'it': [
        "Le monete in euro esistono in otto tagli: 1, 2 e 5 centesimi, 10, 20 e 50 centesimi, 1 e 2 euro. Ogni "
        "moneta ha una faccia comune, uguale in tutti i paesi, e una faccia nazionale disegnata dal paese che la "
        "emette. Tutte le monete in euro hanno corso legale in tutta l'area dell'euro, qualunque sia il paese che "
        "le ha emesse.",
        "A partire dal millesimo 2007 le monete da 10, 20 e 50 centesimi e da 1 e 2 euro hanno una nuova faccia "
        "comune; le monete da 1, 2 e 5 centesimi hanno mantenuto quella originale.",
        "Oltre alle monete in circolazione, i paesi emettono monete commemorative da 2 euro. Oggi ogni paese può "
        "emetterne due all'anno a titolo nazionale; a queste si aggiungono le emissioni congiunte di tutti i paesi "
        "dell'area dell'euro. Emissioni congiunte sono uscite nel 2007 (Trattati di Roma), nel 2009 (Unione "
        "economica e monetaria), nel 2012 (dieci anni di banconote e monete in euro), nel 2015 (bandiera europea) e "
        "nel 2022 (programma Erasmus).",
        "La Germania conia le sue monete in cinque zecche, riconoscibili dai segni di zecca A, D, F, G e J; nel 2002 "
        "la Grecia fece coniare parte delle sue monete all'estero (segni E, F e S). Alcune varianti sono state "
        "coniate solo per le serie da collezione e non sono mai state in circolazione.",
        "Monaco, San Marino, la Città del Vaticano e Andorra non fanno parte dell'Unione europea, ma emettono "
        "monete in euro proprie in virtù di accordi monetari con l'Unione.",
        "Questo catalogo comprende {countries} paesi con {coinsets} serie, {variants} varianti delle monete in "
        "circolazione e {commemoratives} monete commemorative da 2 euro, di cui {joint} provenienti da emissioni "
        "congiunte.",
    ],
    'es': [
        "Las monedas de euro existen en ocho valores: 1, 2 y 5 céntimos, 10, 20 y 50 céntimos, 1 y 2 euros. Cada "
        "moneda tiene una cara común, igual en todos los países, y una cara nacional diseñada por el país emisor. "
        "Todas las monedas de euro son de curso legal en toda la zona del euro, sea cual sea el país que las emitió.",
        "A partir de las monedas de 2007, las de 10, 20 y 50 céntimos y las de 1 y 2 euros llevan una nueva cara "
        "común; las de 1, 2 y 5 céntimos conservaron la original.",
        "Además de las monedas en circulación, los países emiten monedas conmemorativas de 2 euros. Hoy cada país "
        "puede emitir dos monedas conmemorativas nacionales al año; a ellas se suman las emisiones conjuntas de "
        "todos los países de la zona del euro. Hubo emisiones conjuntas en 2007 (Tratado de Roma), 2009 (Unión "
        "Económica y Monetaria), 2012 (diez años de billetes y monedas en euros), 2015 (bandera europea) y 2022 "
        "(programa Erasmus).",
        "Alemania acuña sus monedas en cinco cecas, que se distinguen por las marcas A, D, F, G y J; en 2002 Grecia "
        "hizo acuñar parte de sus monedas en el extranjero (marcas E, F y S). Algunas variantes se acuñaron solo "
        "para carteras de coleccionista y no llegaron a circular.",
        "Mónaco, San Marino, la Ciudad del Vaticano y Andorra no son miembros de la Unión Europea, pero emiten sus "
        "propias monedas de euro en virtud de acuerdos monetarios con la Unión.",
        "Este catálogo abarca {countries} países con {coinsets} series, {variants} variantes de monedas en "
        "circulación y {commemoratives} monedas conmemorativas de 2 euros, {joint} de ellas de emisiones conjuntas.",
    ],
    'nl': [
        "Euromunten bestaan in acht waarden: 1, 2 en 5 cent, 10, 20 en 50 cent, 1 en 2 euro. Elke munt heeft een "
        "gemeenschappelijke zijde, die in alle landen gelijk is, en een nationale zijde die het land van uitgifte "
        "ontwerpt. Alle euromunten zijn in de hele eurozone wettig betaalmiddel, ongeacht het land dat ze heeft "
        "uitgegeven.",
        "Vanaf het jaartal 2007 hebben de munten van 10, 20 en 50 cent en van 1 en 2 euro een nieuwe "
        "gemeenschappelijke zijde; de munten van 1, 2 en 5 cent behielden de oorspronkelijke.",
        "Naast de circulatiemunten geven de landen herdenkingsmunten van 2 euro uit. Tegenwoordig mag elk land twee "
        "nationale herdenkingsmunten per jaar uitgeven; de gezamenlijke uitgiften van alle landen van de eurozone "
        "komen daarbovenop. Zulke gezamenlijke uitgiften verschenen in 2007 (Verdrag van Rome), 2009 (Economische "
        "en Monetaire Unie), 2012 (tien jaar eurobankbiljetten en -munten), 2015 (Europese vlag) en 2022 "
        "(Erasmusprogramma).",
        "Duitsland slaat zijn munten in vijf munthuizen, herkenbaar aan de munttekens A, D, F, G en J; in 2002 liet "
        "Griekenland een deel van zijn munten in het buitenland slaan (munttekens E, F en S). Sommige varianten "
        "zijn alleen voor muntsets geslagen en nooit in omloop gekomen.",
        "Monaco, San Marino, Vaticaanstad en Andorra zijn geen lid van de Europese Unie, maar geven op grond van "
        "monetaire overeenkomsten met de Unie eigen euromunten uit.",
        "Deze catalogus omvat {countries} landen met {coinsets} series, {variants} varianten van circulatiemunten en "
        "{commemoratives} herdenkingsmunten van 2 euro, waarvan {joint} uit gezamenlijke uitgiften.",
    ],
}

ABOUT = {
    'de': [
        'Katalogversion {version}.',
        'Der Katalog wurde aus öffentlichen Quellen zusammengestellt: den Seiten der Europäischen Zentralbank zu den '
        '2-Euro-Gedenkmünzen und zu den nationalen Seiten, den Bekanntmachungen im Amtsblatt der Europäischen Union '
        '(EUR-Lex), den Seiten der Europäischen Kommission, Angaben nationaler Zentralbanken und Münzstätten, '
        'Wikipedia-Artikeln und der numismatischen Presse. Übernommen wurden nur Tatsachen; alle Titel und Texte '
        'wurden für diesen Katalog neu geschrieben.',
        'Angaben zu den Gedenkmünzen (Themen, Ausgabemengen, Ausgabedaten) und zu den nationalen Seiten: '
        '© Europäische Zentralbank, wiedergegeben mit Quellenangabe, wie es die EZB gestattet. Gelesen wurden sie '
        'aus der erzeugten Datei des Repositorys SeardnaSchmid/euro-coin-collection-tracker; daraus wurden nur die '
        'Angaben der EZB verwendet.',
        'Das Gerüst der Länder, Jahre und Anzahlen stammt aus dem Repository mateuszsikora/euro-coins, '
        'MIT-Lizenz, Copyright (c) 2026 Mateusz Sikora. Inhalte von EZB und EUR-Lex dürfen mit Quellenangabe '
        'weiterverwendet werden; Wikipedia steht unter CC BY-SA – von dort wurden nur Tatsachen übernommen.',
        'Die Auflagen sind die angekündigten Ausgabemengen. Wo keine Zahl bekannt ist, zeigt das Programm die '
        'Auflage als unbekannt. Bei deutschen Gedenkmünzen gilt die Zahl für alle fünf Prägestätten zusammen.',
        'Nicht bekannt sind unter anderem: die Prägestätten mancher Jahre (Zypern, Estland nach 2011, Slowenien '
        'nach 2007, Lettland nach 2014, Andorra in den meisten Jahren), welche griechischen Münzen von 2002 die '
        'Zeichen E, F oder S tragen, die Ausgabemengen der meisten Gemeinschaftsausgaben und die Gedenkmünzen des '
        'Jahres 2026 außer denen Deutschlands und Bulgariens.',
    ],
    'en': [
        'Catalogue version {version}.',
        'The catalogue was compiled from public sources: the European Central Bank\'s pages on the 2-euro '
        'commemorative coins and on the national sides, the notices in the Official Journal of the European Union '
        '(EUR-Lex), the European Commission\'s pages, national central banks and mints, Wikipedia articles and the '
        'numismatic press. Only facts were taken; every title and text was written anew for this catalogue.',
        'Facts on the commemorative coins (subjects, issuing volumes, issuing dates) and on the national sides: '
        '© European Central Bank, reused with acknowledgement of the source, as the ECB permits. They were read from '
        'the generated file of the repository SeardnaSchmid/euro-coin-collection-tracker; only the ECB facts it '
        'carries were used.',
        'The skeleton of countries, years and counts comes from the repository mateuszsikora/euro-coins, MIT '
        'License, Copyright (c) 2026 Mateusz Sikora. ECB and EUR-Lex content may be reused with acknowledgement of '
        'the source; Wikipedia is licensed CC BY-SA – only facts were taken from it.',
        'Mintages are the announced issuing volumes. Where no figure is known, the program shows the mintage as '
        'unknown. For German commemoratives the figure covers all five mints together.',
        'Not known are, among other things: the mints of some years (Cyprus, Estonia after 2011, Slovenia after '
        '2007, Latvia after 2014, Andorra in most years), which Greek coins of 2002 carry E, F or S, the issuing '
        'volumes of most joint issues, and the commemoratives of 2026 other than those of Germany and Bulgaria.',
    ],
    'fr': [
        'Version du catalogue {version}.',
        "Le catalogue a été établi à partir de sources publiques : les pages de la Banque centrale européenne sur "
        "les pièces commémoratives de 2 euros et sur les faces nationales, les avis du Journal officiel de l'Union "
        "européenne (EUR-Lex), les pages de la Commission européenne, les banques centrales et ateliers nationaux, "
        "des articles de Wikipédia et la presse numismatique. Seuls des faits ont été repris ; tous les titres et "
        "textes ont été rédigés pour ce catalogue.",
        "Données sur les pièces commémoratives (thèmes, volumes et dates d'émission) et sur les faces nationales : "
        "© Banque centrale européenne, reproduites avec mention de la source, comme la BCE le permet. Elles ont été "
        "lues dans le fichier généré du dépôt SeardnaSchmid/euro-coin-collection-tracker, dont seules les données "
        "de la BCE ont été utilisées.",
        "La structure des pays, des années et des nombres provient du dépôt mateuszsikora/euro-coins, licence MIT, "
        "Copyright (c) 2026 Mateusz Sikora. Les contenus de la BCE et d'EUR-Lex peuvent être réutilisés avec "
        "mention de la source ; Wikipédia est sous licence CC BY-SA – seuls des faits en ont été tirés.",
        "Les tirages sont les volumes d'émission annoncés. Lorsqu'aucun chiffre n'est connu, le programme indique "
        "le tirage comme inconnu. Pour les pièces commémoratives allemandes, le chiffre vaut pour les cinq ateliers "
        "réunis.",
        "Restent inconnus, entre autres : les ateliers de certaines années (Chypre, l'Estonie après 2011, la "
        "Slovénie après 2007, la Lettonie après 2014, l'Andorre pour la plupart des années), les pièces grecques de "
        "2002 qui portent E, F ou S, les volumes de la plupart des émissions communes et les pièces commémoratives "
        "de 2026 autres que celles de l'Allemagne et de la Bulgarie.",
    ],
    'it': [
        'Versione del catalogo {version}.',
        "Il catalogo è stato compilato da fonti pubbliche: le pagine della Banca centrale europea sulle monete "
        "commemorative da 2 euro e sulle facce nazionali, gli avvisi della Gazzetta ufficiale dell'Unione europea "
        "(EUR-Lex), le pagine della Commissione europea, banche centrali e zecche nazionali, articoli di Wikipedia e "
        "la stampa numismatica. Sono stati ripresi solo fatti; tutti i titoli e i testi sono stati scritti per "
        "questo catalogo.",
        "Dati sulle monete commemorative (soggetti, volumi e date di emissione) e sulle facce nazionali: © Banca "
        "centrale europea, riprodotti citando la fonte, come la BCE consente. Sono stati letti dal file generato "
        "del repository SeardnaSchmid/euro-coin-collection-tracker, di cui sono stati usati solo i dati della BCE.",
        "La struttura di paesi, anni e quantità proviene dal repository mateuszsikora/euro-coins, licenza MIT, "
        "Copyright (c) 2026 Mateusz Sikora. I contenuti della BCE e di EUR-Lex possono essere riutilizzati citando "
        "la fonte; Wikipedia è distribuita con licenza CC BY-SA – da essa sono stati ripresi solo fatti.",
        "Le tirature sono i volumi di emissione annunciati. Dove non si conosce alcuna cifra, il programma indica la "
        "tiratura come sconosciuta. Per le monete commemorative tedesche la cifra vale per tutte e cinque le zecche "
        "insieme.",
        "Non sono noti, tra l'altro: le zecche di alcuni anni (Cipro, l'Estonia dopo il 2011, la Slovenia dopo il "
        "2007, la Lettonia dopo il 2014, Andorra nella maggior parte degli anni), quali monete greche del 2002 "
        "portano E, F o S, i volumi della maggior parte delle emissioni congiunte e le monete commemorative del "
        "2026 diverse da quelle di Germania e Bulgaria.",
    ],
    'es': [
        'Versión del catálogo {version}.',
        "El catálogo se ha elaborado a partir de fuentes públicas: las páginas del Banco Central Europeo sobre las "
        "monedas conmemorativas de 2 euros y sobre las caras nacionales, los anuncios del Diario Oficial de la "
        "Unión Europea (EUR-Lex), las páginas de la Comisión Europea, bancos centrales y cecas nacionales, artículos "
        "de Wikipedia y la prensa numismática. Solo se han tomado datos; todos los títulos y textos se han escrito "
        "para este catálogo.",
        "Datos sobre las monedas conmemorativas (temas, volúmenes y fechas de emisión) y sobre las caras "
        "nacionales: © Banco Central Europeo, reproducidos citando la fuente, como permite el BCE. Se leyeron del "
        "archivo generado del repositorio SeardnaSchmid/euro-coin-collection-tracker, del que solo se usaron los "
        "datos del BCE.",
        "La estructura de países, años y cantidades procede del repositorio mateuszsikora/euro-coins, licencia MIT, "
        "Copyright (c) 2026 Mateusz Sikora. Los contenidos del BCE y de EUR-Lex pueden reutilizarse citando la "
        "fuente; Wikipedia tiene licencia CC BY-SA – de ella solo se han tomado datos.",
        "Las tiradas son los volúmenes de emisión anunciados. Cuando no se conoce ninguna cifra, el programa muestra "
        "la tirada como desconocida. En las monedas conmemorativas alemanas la cifra corresponde a las cinco cecas "
        "juntas.",
        "No se conocen, entre otras cosas: las cecas de algunos años (Chipre, Estonia después de 2011, Eslovenia "
        "después de 2007, Letonia después de 2014, Andorra en la mayoría de los años), qué monedas griegas de 2002 "
        "llevan E, F o S, los volúmenes de la mayoría de las emisiones conjuntas y las monedas conmemorativas de "
        "2026 distintas de las de Alemania y Bulgaria.",
    ],
    'nl': [
        'Catalogusversie {version}.',
        "De catalogus is samengesteld uit openbare bronnen: de pagina's van de Europese Centrale Bank over de "
        "herdenkingsmunten van 2 euro en over de nationale zijden, de mededelingen in het Publicatieblad van de "
        "Europese Unie (EUR-Lex), de pagina's van de Europese Commissie, nationale centrale banken en munthuizen, "
        "Wikipedia-artikelen en de numismatische pers. Alleen feiten zijn overgenomen; alle titels en teksten zijn "
        "voor deze catalogus geschreven.",
        "Gegevens over de herdenkingsmunten (onderwerpen, uitgiftevolumes en uitgiftedata) en over de nationale "
        "zijden: © Europese Centrale Bank, overgenomen met bronvermelding, zoals de ECB toestaat. Ze zijn gelezen "
        "uit het gegenereerde bestand van de repository SeardnaSchmid/euro-coin-collection-tracker, waarvan alleen "
        "de gegevens van de ECB zijn gebruikt.",
        "Het geraamte van landen, jaren en aantallen komt uit de repository mateuszsikora/euro-coins, MIT-licentie, "
        "Copyright (c) 2026 Mateusz Sikora. Inhoud van de ECB en EUR-Lex mag met bronvermelding worden hergebruikt; "
        "Wikipedia valt onder CC BY-SA – daaruit zijn alleen feiten overgenomen.",
        "De oplagen zijn de aangekondigde uitgiftevolumes. Waar geen getal bekend is, toont het programma de oplage "
        "als onbekend. Bij Duitse herdenkingsmunten geldt het getal voor alle vijf munthuizen samen.",
        "Niet bekend zijn onder meer: de munthuizen van sommige jaren (Cyprus, Estland na 2011, Slovenië na 2007, "
        "Letland na 2014, Andorra in de meeste jaren), welke Griekse munten van 2002 de tekens E, F of S dragen, de "
        "volumes van de meeste gezamenlijke uitgiften en de herdenkingsmunten van 2026 buiten die van Duitsland en "
        "Bulgarije.",
    ],
}


def content_document(name, countries, lang, version):
    paragraphs = {'euro_coins': EURO_COINS, 'about': ABOUT}[name][lang]
    figures = dict(catalogue_figures(countries), version=version)
    lines = [phrases.CONTENT_TITLES[name][lang]]
    for paragraph in paragraphs:
        lines += ['', paragraph.format(**{k: _figure(v, lang) for k, v in figures.items()})]
    return lines


def _figure(value, lang):
    return phrases.group_digits(value, lang) if isinstance(value, int) else value


def all_documents(countries, mint_names, version):
    """{relative path of the .rtf document: lines of its text}"""
    documents = {}
    for n, lang in phrases.LANGUAGES:
        for country in countries:
            documents[catalogue_files.country_document(country.code, n)] = country_document(country, mint_names, lang)
        for name in catalogue_files.CONTENT_DOCUMENTS:
            documents[catalogue_files.content_document(name, n)] = content_document(name, countries, lang, version)
    return documents
