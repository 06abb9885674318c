"""Simple emblems for the national sides, chosen by words of the motive or coin-set title.

Each emblem is drawn as white shapes (raised relief) on an L mask, with black cut-outs for details, inside a
square of side `size` around (cx, cy). Nothing here copies a real design: the emblems are plain geometric
signs of a subject (a profile for a person, a gable for a building, a hull and sails for a ship, ...).
"""

from __future__ import annotations

import hashlib
import re

from PIL import ImageDraw

import figures
import shapes

# Subject words, tried in this order; the first matching pattern decides.
KEYWORDS = [
    (r"sede vacante|camerlengo|vacancy of the holy see", "camerlengo"),
    (r"double cross|patriarchal cross", "double_cross"),
    (r"red cross", "red_cross"),
    (r"head of state|anniversary of birth|curie|tesla", "portrait"),
    (r"sunflower", "flower"),
    (r"stork|vulture|swallow|swans?\b|owl\b|nightingale", "bird"),
    (r"hound", "animal"),
    (r"songs?\b", "music"),
    (r"games of the small states|rugby|basketball|hockey", "flame"),
    (r"biosphere", "tree"),
    (r"elbphilharmonie|klimahaus", "temple"),
    (r"wartburg|zwinger", "castle"),
    (r"holstentor", "gate"),
    (r"ludwigskirche", "church"),
    (r"königsstuhl", "mountain"),
    (r"eiffel", "eiffel"),
    (r"thermopyl|sparta|leonidas|hoplite|helmet", "helmet"),
    (r"mouflon|ram\b|ibex|chamois", "mouflon"),
    (r"marten|weasel|ermine|squirrel", "marten"),
    (r"rider|horseman|madara|vytis|knight", "rider"),
    (r"(?:his|her) (?:monogram|cipher|initials)", "cipher"),
    (r"currency|coinage|numismat|lottery", "euro"),
    (r"united nations|world food|world aids|international year|circumnavigation|timor|atlantic|"
     r"development|global|unesco world|earth", "globe"),
    (r"cancer|aids|ribbon|neurolog|disease|hospital|medic|doctor|nurs", "hands"),
    (r"racing|circuit|motor|automobile|rally|cycle|cycling|tour de", "wheel"),
    (r"war\b|battle|d-day|army|military|police|guard|gendarmerie|carabinieri|finanza|air force|"
     r"soldier|defen", "shield"),
    (r"national park|nature|landscape|park\b|forest|conservation|bee\b|environment", "tree"),
    (r"suffrage|elect|vote|representation|autonomy|unification|ordinance|appeal|parliament", "hands"),
    (r"art nouveau|creativity|heritage|capital of culture|academy|louvre|notre-dame|archaeolog|site of", "temple"),
    (r"sauna|fête|fete|festival", "flame"),
    (r"cave\b|grotto", "mountain"),
    (r"treaty|declaration|constitution|decree|charter|law\b|printing|alphabet|script|glagolitic|book|"
     r"literature|language|folly|rights", "book"),
    (r"euro cash|monetary|economic and monetary|\bemu\b|euro in|euro coins|introduction of the euro|"
     r"\beuro\b|bank|coin decree", "euro"),
    (r"european flag|\bflag\b|enlargement|european union|\beu\b|presidency|council of the eu", "flag"),
    (r"erasmus programme|university|school|education|student", "cap"),
    (r"cathedral|church|basilica|abbey|monastery|chapel|kirche|dom\b|minster|sanctuary|mosque", "church"),
    (r"gate|porta|arch\b|triumph", "gate"),
    (r"castle|fortress|fort\b|citadel|palace|tower|wall\b|walls|towers|schloss|burg\b", "castle"),
    (r"temple|parliament|chamber|town hall|rathaus|museum|theatre|opera house|library|house\b|"
     r"building|hall\b|architecture|old town|old city|city of|unesco|villa|observatory|reichstag|"
     r"casa de la vall|romanesque|hypogeum|temples|ggantija|ġgantija|altar|mnajdra|forum|acropolis", "temple"),
    (r"bridge|aqueduct", "bridge"),
    (r"ship|boat|sail|navy|fleet|maritime|harbour|port\b|voyage|explor|caravel|discovery", "ship"),
    (r"eagle|bird|owl|swan|stork|dove|falcons?\b|hawk|crane|swallow|nightingale|rooster|vulture", "bird"),
    (r"lion|horse|bear|wolf|lynx|deer|bull|ox\b|animal|dog|cat\b|fish", "animal"),
    (r"harp", "harp"),
    (r"cross\b|crusade|order of", "cross"),
    (r"arms|coat of|shield|seal|heraldic|emblem|monogram|crest", "shield"),
    (r"tree|forest|wood\b|plant|garden|vine", "tree"),
    (r"oak|twig|leaf|leaves|branch|olive", "twig"),
    (r"flower|rose|tulip|edelweiss|gentian|cornflower|lily|poppy|carnation|cloudberry|blossom", "flower"),
    (r"map\b|island|region|province|county|land\b|state\b|states|federal state|latgale|vidzeme|kurzeme|"
     r"zemgale|sēlija|selija|valley|lake|river|sea\b|coast|danube|rhine|baltic", "map"),
    (r"mountain|peak|alps|kriváň|krivan|ski|pyrenees|summit|hill", "mountain"),
    (r"song|music|anthem|festival|ballet|opera|composer|choir|dance|orchestra|concert|singer", "music"),
    (r"olympic|games|sport|football|athlet|cycling|marathon|torch|fire|solstice|flame|lusophony", "flame"),
    (r"science|scientist|physic|chemist|astronom|galileo|atom|atomium|telescope|space|"
     r"satellite|research|invent", "atom"),
    (r"sower\b", "sower"),
    (r"family|families|children|child|youth|scout|people|elderly|caring|care|health|solidarity|"
     r"volunteer|red cross|unicef|refugee|workers|women|girls|humanity|dialogue|human", "people"),
    (r"heart|love|mercy|peace|friendship|unity|union|democracy|freedom|liberty|independence|"
     r"republic|revolution|restoration|sovereign|statehood|reunification", "hands"),
    (r"saint\b|st\.? |paisius|monk|hermit|apostle|evangelist", "saint"),
    (r"king|queen|prince|princess|duke|duchess|pope|saint|st\.|bishop|emperor|president|effigy|"
     r"portrait|birthday|after death|anniversary of the death|poet|writer|painter|artist|philosopher|"
     r"author|composer|born|death|accession|wedding|marriage|reign|throne|head of state|sede vacante|"
     r"jubilee|holy|camerlengo|mozart|marianne|sower|maiden|europa|idol|venus|statue|sculpture|"
     r"artwork|works of art|dante|raphael|leonardo|michelangelo|botticelli|cervantes|famous|greeks|figure|"
     r"person|carlos|felipe|albert|willem|beatrix|henri|guillaume|rainier|veil|baker|charles|van eyck|"
     r"gaulle|quixote|asterix|barbara|coronation|historian|rita|priest|apparition", "portrait"),
    (r"star|stars", "star"),
    (r"sun|light|dawn|wheel|railway|train|car\b|industry", "wheel"),
]

def classify(text: str) -> str:
    """The emblem of a subject; words are matched from their start ("love" is not found in "Slovenian")."""
    lowered = text.lower()
    for pattern, emblem in KEYWORDS:
        if re.search(r"\b(?:" + pattern + ")", lowered):
            return emblem
    return "monogram"


def ruler_initial(title: str) -> str:
    """The initial of the ruler a coin-set title names ("Prince Albert II" -> "A"), for a monogram."""
    words = [w for w in re.findall(r"[^\W\d_]+", title)
             if w.lower() not in ("prince", "princess", "king", "queen", "grand", "duke", "pope", "his", "her")]
    return words[0][:1].upper() if words else ""


def seed_of(*parts) -> int:
    digest = hashlib.sha256("|".join(str(p) for p in parts).encode("utf-8")).digest()
    return int.from_bytes(digest[:8], "big")


NOMINAL_WORDS = {"1c": 1, "2c": 2, "5c": 5, "10c": 10, "20c": 20, "50c": 50, "1e": 100, "2e": 200}
ORDER = [1, 2, 5, 10, 20, 50, 100, 200]


def _nominals_of(denominations: str) -> set:
    """Nominals named by a bracket such as "1-5c", "10-50c", "1e, 2e", "cents 1-5", "10c-2e"."""
    denominations = denominations.lower().replace("cents", "c").replace("cent", "c").replace("€", "e").replace(" ", "")
    found: set = set()
    for part in re.split(r"[,;/]|and", denominations):
        match = re.fullmatch(r"c?(\d+)(c|e)?-(\d+)(c|e)", part)
        if match:
            first_unit = match.group(2) or match.group(4)
            first = NOMINAL_WORDS.get(match.group(1) + first_unit)
            last = NOMINAL_WORDS.get(match.group(3) + match.group(4))
            if first and last:
                found.update(n for n in ORDER if first <= n <= last)
            continue
        match = re.fullmatch(r"c?(\d+)(c|e)", part)
        if match and (match.group(1) + match.group(2)) in NOMINAL_WORDS:
            found.add(NOMINAL_WORDS[match.group(1) + match.group(2)])
        elif part == "c":
            found.update(ORDER[:6])
    return found


# Nominal groups of a coin-set title that lists its motifs without saying which nominal shows which: three
# motifs are the small cents, the larger cents and the euros; four split the euros into 1 and 2 euro.
GROUPS = {3: [(1, 2, 5), (10, 20, 50), (100, 200)], 4: [(1, 2, 5), (10, 20, 50), (100,), (200,)]}


def motif_for_nominal(title: str, nominal: int, nominals: tuple = tuple(ORDER)) -> str:
    """The part of a coin-set title that speaks of the nominal. "Oak twig (1-5c), Brandenburg Gate (10-50c),
    federal eagle (1e, 2e)" and "Oak twig, Brandenburg Gate, eagle" give "Brandenburg Gate" for 20 cent; a
    title of one motif (or one motif and a remark, "King Felipe VI, new portrait") is returned whole.
    nominals are those the coin set has, in rising order."""
    for text, denominations in re.findall(r"([^,;()]+)\(([^)]*)\)", title):
        if nominal in _nominals_of(denominations):
            return text.strip()
    plain = re.sub(r"\s*\([^)]*\)", "", title)
    parts = [p.strip() for p in re.split(r"[,;]", plain) if p.strip()]
    if len(parts) >= 3 and len(parts) == len(nominals) and nominal in nominals:
        return parts[nominals.index(nominal)]
    for groups in (GROUPS.get(len(parts), []),):
        for part, group in zip(parts, groups):
            if nominal in group:
                return part
    return plain


DRAWERS = {
    "globe": shapes.globe, "portrait": figures.portrait, "book": shapes.book, "euro": shapes.euro,
    "flag": shapes.flag, "cap": shapes.cap, "church": shapes.church, "castle": shapes.castle, "gate": shapes.gate,
    "temple": shapes.temple, "bridge": shapes.bridge, "ship": shapes.ship, "bird": figures.bird,
    "animal": figures.animal, "harp": shapes.harp, "cross": shapes.maltese_cross, "double_cross": shapes.double_cross,
    "red_cross": shapes.red_cross, "shield": shapes.shield, "camerlengo": shapes.camerlengo, "twig": shapes.twig,
    "tree": shapes.tree, "flower": shapes.flower, "map": shapes.map_blob, "mountain": shapes.mountain,
    "music": shapes.music, "flame": shapes.flame, "atom": shapes.atom, "people": figures.people,
    "hands": figures.hands, "star": shapes.star, "wheel": shapes.wheel, "eiffel": shapes.eiffel,
    "helmet": shapes.helmet, "mouflon": figures.mouflon, "marten": figures.marten, "rider": figures.rider,
    "saint": figures.saint, "sower": figures.sower,
}
EMBLEMS = tuple(DRAWERS) + ("cipher", "monogram")


def draw_emblem(mask, emblem: str, cx: float, cy: float, size: float, seed: int, monogram_text: str = "") -> None:
    pen = shapes.Pen(ImageDraw.Draw(mask), cx, cy, size, mirror=bool(seed & 8))
    if emblem == "monogram":
        figures.monogram(pen, seed, monogram_text)
    elif emblem == "cipher":
        figures.cipher(pen, seed, monogram_text[:1])
    else:
        DRAWERS[emblem](pen, seed)
