"""Simple emblems for the national sides, chosen by words of the motive or coin-set title.

Each emblem is drawn as white shapes (raised relief) on an L mask, with black cut-outs for details, inside a
square of side `size` around (cx, cy). Nothing here copies a real design: the emblems are plain geometric
signs of a subject (a profile for a person, a gable for a building, a hull and sails for a ship, ...).
"""

from __future__ import annotations

import hashlib
import math
import re

from PIL import ImageDraw

import canvas

# Subject words, tried in this order; the first matching pattern decides.
KEYWORDS = [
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
    (r"ship|boat|sail|navy|fleet|maritime|harbour|port\b|voyage|explor|caravel", "ship"),
    (r"eagle|bird|owl|swan|stork|dove|falcon|hawk|crane|swallow|nightingale|rooster", "bird"),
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
    (r"science|scientist|physic|chemist|astronom|galileo|curie|tesla|atom|atomium|telescope|space|"
     r"satellite|research|discovery|invent", "atom"),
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

EMBLEMS = ("globe", "portrait", "book", "euro", "flag", "cap", "church", "castle", "gate", "temple", "bridge", "ship",
           "bird", "animal", "harp", "cross", "shield", "twig", "tree", "flower", "map", "mountain", "music",
           "flame", "atom", "people", "hands", "star", "wheel", "eiffel", "helmet", "mouflon", "marten", "rider",
           "cipher", "saint", "monogram")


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


class Pen:
    """Maps coordinates of a unit square (-0.5 .. 0.5, y downwards) into the emblem's square."""

    def __init__(self, draw: ImageDraw.ImageDraw, cx: float, cy: float, size: float, mirror: bool = False):
        self.draw, self.cx, self.cy, self.size, self.mirror = draw, cx, cy, size, mirror

    def p(self, x: float, y: float) -> tuple:
        return (self.cx + (-x if self.mirror else x) * self.size, self.cy + y * self.size)

    def poly(self, points, fill=255):
        self.draw.polygon([self.p(x, y) for x, y in points], fill=fill)

    def rect(self, x0, y0, x1, y1, fill=255):
        a, b = self.p(x0, y0), self.p(x1, y1)
        self.draw.rectangle((min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1])), fill=fill)

    def ellipse(self, x, y, rx, ry, fill=255):
        a, b = self.p(x - rx, y - ry), self.p(x + rx, y + ry)
        self.draw.ellipse((min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1])), fill=fill)

    def line(self, points, width, fill=255):
        self.draw.line([self.p(x, y) for x, y in points], fill=fill, width=max(1, int(width * self.size)),
                       joint="curve")

    def arc_points(self, x, y, rx, ry, start, end, steps=24):
        return [(x + rx * math.cos(math.radians(start + (end - start) * i / steps)),
                 y + ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def globe(pen: Pen, seed: int) -> None:
    pen.ellipse(0, 0, 0.46, 0.46)
    pen.ellipse(0, 0, 0.41, 0.41, fill=0)
    for rx in (0.41, 0.26, 0.1):
        pen.line(pen.arc_points(0, 0, rx, 0.41, 0, 360, 48), 0.025)
    for y in (-0.22, 0.0, 0.22):
        half = (0.41 ** 2 - y * y) ** 0.5
        pen.line([(-half, y), (half, y)], 0.025)


def portrait(pen: Pen, seed: int) -> None:
    pen.poly([(-0.36, 0.5), (-0.3, 0.3), (-0.12, 0.2), (-0.06, 0.08), (0.12, 0.08), (0.16, 0.2),
              (0.34, 0.28), (0.42, 0.5)])                                    # shoulders and neck
    pen.ellipse(0.03, -0.14, 0.21, 0.27)                                      # head
    pen.poly([(-0.16, -0.2), (-0.26, -0.08), (-0.15, -0.05)])                # nose
    pen.poly([(-0.17, 0.0), (-0.14, 0.1), (0.0, 0.1)])                        # chin
    if seed % 3 == 0:
        pen.poly([(-0.2, -0.33), (0.0, -0.48), (0.2, -0.46), (0.28, -0.3), (0.1, -0.38)])   # crown of hair
    elif seed % 3 == 1:
        for i in range(5):                                                    # a crown
            pen.poly([(-0.16 + i * 0.08, -0.38), (-0.12 + i * 0.08, -0.5), (-0.08 + i * 0.08, -0.38)])
        pen.rect(-0.17, -0.4, 0.19, -0.35)
    pen.ellipse(0.1, -0.12, 0.045, 0.07, fill=0)                              # ear
    pen.ellipse(-0.1, -0.17, 0.025, 0.015, fill=0)                            # eye
    pen.line([(-0.3, 0.42), (0.36, 0.42)], 0.02, fill=0)                      # collar line


def book(pen: Pen, seed: int) -> None:
    pen.poly([(-0.46, -0.26), (-0.02, -0.2), (-0.02, 0.34), (-0.46, 0.28)])
    pen.poly([(0.02, -0.2), (0.46, -0.26), (0.46, 0.28), (0.02, 0.34)])
    for i in range(5):
        y = -0.12 + i * 0.08
        pen.line([(-0.38, y - 0.005), (-0.08, y + 0.02)], 0.022, fill=0)
        pen.line([(0.08, y + 0.02), (0.38, y - 0.005)], 0.022, fill=0)
    if seed % 2:
        pen.ellipse(0, -0.38, 0.07, 0.07)


def euro(pen: Pen, seed: int) -> None:
    pen.ellipse(0, 0, 0.46, 0.46)
    pen.ellipse(0, 0, 0.4, 0.4, fill=0)
    fnt = canvas.font(int(pen.size * 0.62), "sans-bold")
    canvas.text_centred(pen.draw, pen.cx, pen.cy + pen.size * 0.02, "€", fnt)


def flag(pen: Pen, seed: int) -> None:
    pen.rect(-0.48, -0.48, -0.44, 0.5)
    wave = [(-0.44 + i * 0.0925, -0.36 + 0.03 * math.sin(i * 1.1)) for i in range(11)]
    bottom = [(x, y + 0.5) for x, y in reversed(wave)]
    pen.poly(wave + bottom)
    for i in range(12):
        a = math.radians(-90 + i * 30)
        cx, cy = pen.p(0.02 + 0.17 * math.cos(a), -0.11 + 0.17 * math.sin(a))
        pen.draw.polygon(canvas.star_points(cx, cy, pen.size * 0.035), fill=0)


def cap(pen: Pen, seed: int) -> None:
    pen.poly([(-0.5, -0.1), (0, -0.32), (0.5, -0.1), (0, 0.12)])
    pen.poly([(-0.28, 0.0), (0.28, 0.0), (0.28, 0.22), (0, 0.32), (-0.28, 0.22)])
    pen.line([(0.4, -0.08), (0.42, 0.24)], 0.025)
    pen.ellipse(0.42, 0.27, 0.04, 0.05)
    book_pen = Pen(pen.draw, pen.cx, pen.cy + pen.size * 0.38, pen.size * 0.35)
    book_pen.rect(-0.6, -0.1, 0.6, 0.1)


def church(pen: Pen, seed: int) -> None:
    pen.rect(-0.42, -0.02, 0.2, 0.42)                                         # nave
    pen.poly([(-0.46, -0.02), (-0.11, -0.26), (0.24, -0.02)])                # roof
    pen.rect(0.18, -0.22, 0.4, 0.42)                                          # tower
    pen.poly([(0.16, -0.22), (0.29, -0.5), (0.42, -0.22)])                   # spire
    pen.ellipse(-0.11, 0.08, 0.06, 0.06, fill=0)                              # rose window
    pen.poly([(-0.17, 0.42), (-0.17, 0.26), (-0.11, 0.2), (-0.05, 0.26), (-0.05, 0.42)], fill=0)
    for x in (-0.34, 0.04):
        pen.rect(x, 0.2, x + 0.05, 0.32, fill=0)
    pen.rect(0.26, -0.1, 0.32, 0.02, fill=0)
    pen.rect(-0.5, 0.42, 0.5, 0.48)


def castle(pen: Pen, seed: int) -> None:
    pen.rect(-0.3, -0.05, 0.3, 0.42)
    for x in (-0.46, 0.22):
        pen.rect(x, -0.3, x + 0.24, 0.42)
        for i in range(3):
            pen.rect(x + i * 0.09, -0.38, x + i * 0.09 + 0.06, -0.3)
    for i in range(4):
        pen.rect(-0.22 + i * 0.12, -0.12, -0.16 + i * 0.12, -0.05)
    if seed % 2:
        pen.rect(-0.08, -0.5, 0.08, -0.05)
        pen.poly([(-0.11, -0.5), (0, -0.62), (0.11, -0.5)])
    pen.poly([(-0.1, 0.42), (-0.1, 0.2), (0, 0.12), (0.1, 0.2), (0.1, 0.42)], fill=0)
    for x in (-0.38, 0.3):
        pen.rect(x, -0.16, x + 0.08, -0.04, fill=0)


def gate(pen: Pen, seed: int) -> None:
    pen.rect(-0.48, 0.4, 0.48, 0.46)
    pen.rect(-0.46, -0.2, 0.46, -0.1)
    pen.rect(-0.36, -0.3, 0.36, -0.2)
    pen.rect(-0.14, -0.44, 0.14, -0.3)
    for i in range(6):
        x = -0.44 + i * 0.164
        pen.rect(x, -0.1, x + 0.06, 0.4)


def temple(pen: Pen, seed: int) -> None:
    pen.poly([(-0.48, -0.16), (0, -0.42), (0.48, -0.16)])
    pen.rect(-0.46, -0.16, 0.46, -0.08)
    columns = 4 + seed % 3
    step = 0.84 / (columns - 1)
    for i in range(columns):
        x = -0.42 + i * step
        pen.rect(x - 0.035, -0.08, x + 0.035, 0.3)
    for i, inset in enumerate((0.46, 0.49, 0.52)):
        pen.rect(-inset, 0.3 + i * 0.06, inset, 0.36 + i * 0.06)
    pen.ellipse(0, -0.24, 0.05, 0.05, fill=0)


def bridge(pen: Pen, seed: int) -> None:
    pen.rect(-0.5, -0.1, 0.5, 0.3)
    pen.rect(-0.5, -0.2, 0.5, -0.16)
    for i in range(9):
        pen.rect(-0.47 + i * 0.11, -0.16, -0.43 + i * 0.11, -0.1)
    for i in range(3):
        pen.ellipse(-0.33 + i * 0.33, 0.32, 0.13, 0.28, fill=0)
    for i in range(7):
        pen.line([(-0.45 + i * 0.15, 0.38 + 0.02 * (i % 2)), (-0.38 + i * 0.15, 0.4 - 0.02 * (i % 2))], 0.02)


def ship(pen: Pen, seed: int) -> None:
    pen.poly([(-0.46, 0.1), (0.46, 0.1), (0.34, 0.28), (-0.32, 0.28)])
    pen.rect(-0.02, -0.46, 0.02, 0.1)
    pen.poly([(0.05, -0.42), (0.05, 0.04), (0.36, 0.04)])
    pen.poly([(-0.05, -0.36), (-0.05, 0.04), (-0.32, 0.04)])
    if seed % 2:
        pen.poly([(0.03, -0.5), (0.2, -0.46), (0.03, -0.42)])
    for row in (0.36, 0.45):
        pen.line([(-0.48 + i * 0.08, row + 0.025 * math.sin(i * 1.6)) for i in range(13)], 0.025)


def bird(pen: Pen, seed: int) -> None:
    pen.ellipse(0, 0.02, 0.1, 0.2)                                            # body
    pen.ellipse(0, -0.26, 0.07, 0.08)                                         # head
    pen.poly([(0.05, -0.28), (0.14, -0.24), (0.05, -0.22)])                  # beak
    for side in (-1, 1):                                                      # spread wings
        feathers = [(side * (0.08 + 0.08 * i), -0.3 + 0.06 * i) for i in range(5)]
        pen.poly([(side * 0.06, -0.08), (side * 0.48, -0.4)] + [(side * (0.48 - 0.04 * i), -0.26 + 0.1 * i)
                                                                 for i in range(4)] + [(side * 0.06, 0.12)])
        for x, y in feathers[1:]:
            pen.line([(side * 0.1, 0.0), (x + side * 0.12, y)], 0.012, fill=0)
    pen.poly([(-0.14, 0.2), (0.14, 0.2), (0.2, 0.44), (0, 0.36), (-0.2, 0.44)])   # tail
    for side in (-1, 1):
        pen.line([(side * 0.05, 0.18), (side * 0.12, 0.32)], 0.03)            # legs
    pen.ellipse(-0.015, -0.27, 0.015, 0.015, fill=0)


def animal(pen: Pen, seed: int) -> None:
    pen.ellipse(0.02, 0.02, 0.3, 0.15)                                        # body
    pen.poly([(-0.2, -0.04), (-0.34, -0.28), (-0.24, -0.32), (-0.1, -0.06)])  # neck
    pen.ellipse(-0.34, -0.3, 0.1, 0.07)                                       # head
    pen.poly([(-0.3, -0.36), (-0.22, -0.48), (-0.2, -0.36)])                 # ear or horn
    for x in (-0.2, -0.1, 0.14, 0.24):
        pen.rect(x - 0.03, 0.1, x + 0.03, 0.42)
    pen.line([(0.3, -0.02), (0.44, 0.12), (0.46, 0.26)], 0.035)              # tail
    pen.rect(-0.5, 0.42, 0.5, 0.46)
    pen.ellipse(-0.37, -0.31, 0.015, 0.015, fill=0)


def harp(pen: Pen, seed: int) -> None:
    pen.line([(-0.3, 0.46), (-0.3, -0.38), (-0.1, -0.46), (0.2, -0.3), (0.34, -0.16)], 0.07)
    pen.line([(-0.3, 0.46), (0.34, -0.16)], 0.06)
    for i in range(1, 8):
        x = -0.3 + i * 0.08
        top = -0.42 + i * 0.04 if i < 4 else -0.3 + (i - 4) * 0.06
        pen.line([(x, top), (x, 0.46 - i * 0.09)], 0.012)
    pen.ellipse(-0.3, 0.46, 0.06, 0.04)


def cross(pen: Pen, seed: int) -> None:
    if seed % 2:
        for angle in (0, 90, 180, 270):
            a = math.radians(angle)
            tip = [(0.06 * math.cos(a), 0.06 * math.sin(a))]
            for da, r in ((-24, 0.5), (0, 0.36), (24, 0.5)):
                b = math.radians(angle + da)
                tip.append((r * math.cos(b), r * math.sin(b)))
            pen.poly(tip)
    else:
        pen.rect(-0.05, -0.46, 0.05, 0.3)
        pen.rect(-0.2, -0.3, 0.2, -0.21)
        pen.rect(-0.3, -0.08, 0.3, 0.02)
        for i, x in enumerate((-0.3, 0.0, 0.3)):
            pen.ellipse(x, 0.42, 0.2 if i == 1 else 0.16, 0.16 if i == 1 else 0.11)


def shield(pen: Pen, seed: int) -> None:
    outline = [(-0.36, -0.44), (0.36, -0.44), (0.36, 0.04)] + pen.arc_points(0, 0.04, 0.36, 0.42, 0, 180)[1:]
    pen.poly(outline)
    inner = [(x * 0.84, y * 0.84 - 0.02) for x, y in outline]
    pen.poly(inner, fill=0)
    charge = seed % 4
    if charge == 0:
        pen.rect(-0.05, -0.36, 0.05, 0.34)
        pen.rect(-0.27, -0.12, 0.27, -0.02)
    elif charge == 1:
        pen.poly([(-0.3, 0.18), (0, -0.2), (0.3, 0.18), (0.3, 0.3), (0, -0.06), (-0.3, 0.3)])
    elif charge == 2:
        for i in range(3):
            pen.rect(-0.3, -0.34 + i * 0.22, 0.3, -0.26 + i * 0.22)
    else:
        pen.draw.polygon(canvas.star_points(*pen.p(0, -0.04), pen.size * 0.2), fill=255)
    pen.poly([(-0.2, -0.44), (-0.14, -0.56), (-0.07, -0.47), (0, -0.58), (0.07, -0.47), (0.14, -0.56),
              (0.2, -0.44)])


def twig(pen: Pen, seed: int) -> None:
    pen.line([(-0.3, 0.48), (-0.05, 0.1), (0.05, -0.2), (0.02, -0.46)], 0.055)
    for i, (x, y) in enumerate([(-0.14, 0.24), (-0.03, -0.04), (0.04, -0.32)]):
        side = 1 if i % 2 else -1
        lobes = [(x + side * (0.1 + 0.06 * k), y - 0.05 * k) for k in range(4)]
        for lx, ly in lobes:
            pen.ellipse(lx, ly, 0.09, 0.065)
        pen.ellipse(x - side * 0.17, y + 0.02, 0.14, 0.08)
    for x, y in ((0.2, 0.2), (0.3, 0.28)):
        pen.ellipse(x, y, 0.06, 0.08)
        pen.rect(x - 0.07, y - 0.1, x + 0.07, y - 0.06)
        pen.line([(x, y - 0.1), (0.05, 0.06)], 0.02)


def tree(pen: Pen, seed: int) -> None:
    pen.poly([(-0.06, 0.42), (-0.04, 0.0), (0.04, 0.0), (0.06, 0.42)])
    for x, y, r in ((0, -0.22, 0.22), (-0.2, -0.08, 0.17), (0.2, -0.08, 0.17), (-0.12, -0.34, 0.14),
                    (0.12, -0.34, 0.14), (0, 0.02, 0.14)):
        pen.ellipse(x, y, r, r)
    pen.rect(-0.4, 0.42, 0.4, 0.47)
    for i in range(6):
        a = math.radians(200 + i * 28)
        pen.ellipse(0.24 * math.cos(a), -0.15 + 0.2 * math.sin(a), 0.025, 0.025, fill=0)


def flower(pen: Pen, seed: int) -> None:
    petals = 5 + seed % 3
    for i in range(petals):
        a = math.radians(-90 + i * 360 / petals)
        pen.ellipse(0.17 * math.cos(a), -0.16 + 0.17 * math.sin(a), 0.12, 0.12)
    pen.ellipse(0, -0.16, 0.09, 0.09, fill=0)
    pen.ellipse(0, -0.16, 0.06, 0.06)
    pen.line([(0, 0.02), (0.02, 0.48)], 0.035)
    pen.poly([(0.02, 0.3), (0.3, 0.12), (0.22, 0.3)])
    pen.poly([(0.0, 0.4), (-0.28, 0.2), (-0.22, 0.4)])


def map_blob(pen: Pen, seed: int) -> None:
    points = []
    phases = [(seed >> (4 * k)) % 628 / 100 for k in range(5)]
    for i in range(72):
        a = math.radians(i * 5)
        r = 0.36 + sum(0.05 / (k + 1) * math.cos((k + 2) * a + phases[k]) for k in range(5))
        points.append((r * math.cos(a) * 1.1, r * math.sin(a)))
    pen.poly(points)
    pen.draw.polygon(canvas.star_points(*pen.p(-0.04, -0.02), pen.size * 0.08), fill=0)


def mountain(pen: Pen, seed: int) -> None:
    pen.poly([(-0.5, 0.36), (-0.18, -0.3), (0.0, 0.0), (0.18, -0.42), (0.5, 0.36)])
    pen.poly([(0.18, -0.42), (0.09, -0.24), (0.15, -0.2), (0.2, -0.26), (0.24, -0.2), (0.28, -0.26)], fill=0)
    pen.poly([(-0.18, -0.3), (-0.25, -0.16), (-0.18, -0.18), (-0.12, -0.14)], fill=0)
    pen.rect(-0.5, 0.4, 0.5, 0.46)
    pen.ellipse(-0.36, -0.36, 0.08, 0.08)


def music(pen: Pen, seed: int) -> None:
    for x, y in ((-0.22, 0.28), (0.22, 0.18)):
        pen.ellipse(x, y, 0.13, 0.09)
        pen.rect(x + 0.1, y - 0.6, x + 0.14, y)
    pen.poly([(-0.12, -0.32), (0.36, -0.42), (0.36, -0.3), (-0.12, -0.2)])
    for i in range(5):
        pen.line([(-0.5, -0.02 + i * 0.1), (0.5, -0.02 + i * 0.1)], 0.008)


def flame(pen: Pen, seed: int) -> None:
    pen.poly([(-0.12, 0.02), (0.12, 0.02), (0.06, 0.48), (-0.06, 0.48)])
    pen.rect(-0.16, -0.02, 0.16, 0.06)
    outer = [(0, -0.5), (0.1, -0.34), (0.18, -0.2), (0.16, -0.06), (0.08, -0.02), (-0.08, -0.02),
             (-0.17, -0.08), (-0.16, -0.24), (-0.06, -0.3)]
    pen.poly(outer)
    pen.poly([(0.0, -0.28), (0.06, -0.14), (0.03, -0.05), (-0.05, -0.05), (-0.07, -0.14)], fill=0)


def atom(pen: Pen, seed: int) -> None:
    for angle in (0, 60, 120):
        pts = []
        for i in range(73):
            t = math.radians(i * 5)
            x, y = 0.46 * math.cos(t), 0.16 * math.sin(t)
            a = math.radians(angle)
            pts.append((x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)))
        pen.line(pts, 0.03)
    pen.ellipse(0, 0, 0.09, 0.09)


def people(pen: Pen, seed: int) -> None:
    figures = [(-0.26, 1.0), (0.0, 0.8), (0.24, 0.95)] if seed % 2 else [(-0.18, 1.0), (0.18, 0.75)]
    for x, scale in figures:
        top = 0.46 - 0.9 * scale
        pen.ellipse(x, top + 0.1 * scale, 0.08 * scale, 0.08 * scale)
        pen.poly([(x - 0.12 * scale, 0.46), (x - 0.1 * scale, top + 0.24 * scale),
                  (x + 0.1 * scale, top + 0.24 * scale), (x + 0.12 * scale, 0.46)])
        pen.line([(x, 0.46), (x, top + 0.5 * scale)], 0.015, fill=0)


def hands(pen: Pen, seed: int) -> None:
    """A heart over two open arms."""
    pen.ellipse(-0.14, -0.14, 0.16, 0.16)
    pen.ellipse(0.14, -0.14, 0.16, 0.16)
    pen.poly([(-0.295, -0.09), (0.295, -0.09), (0, 0.26)])
    pen.line([(-0.46, 0.44), (-0.2, 0.32), (0.2, 0.32), (0.46, 0.44)], 0.045)


def star(pen: Pen, seed: int) -> None:
    pen.draw.polygon(canvas.star_points(pen.cx, pen.cy, pen.size * 0.48, inner=0.45), fill=255)
    pen.draw.polygon(canvas.star_points(pen.cx, pen.cy, pen.size * 0.2, inner=0.45), fill=0)


def wheel(pen: Pen, seed: int) -> None:
    teeth = 12
    points = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4))
        r = 0.46 if (i // 2) % 2 == 0 else 0.38
        points.append((r * math.cos(a), r * math.sin(a)))
    pen.poly(points)
    pen.ellipse(0, 0, 0.22, 0.22, fill=0)
    pen.ellipse(0, 0, 0.08, 0.08)
    for i in range(6):
        a = math.radians(i * 60)
        pen.line([(0, 0), (0.24 * math.cos(a), 0.24 * math.sin(a))], 0.04)


def saint(pen: Pen, seed: int) -> None:
    """A bearded figure in a monk's hood before a halo."""
    pen.ellipse(0.02, -0.16, 0.34, 0.34)
    pen.ellipse(0.02, -0.16, 0.3, 0.3, fill=0)
    pen.poly([(-0.4, 0.5), (-0.3, 0.12), (-0.18, -0.26), (0.02, -0.42), (0.22, -0.26), (0.34, 0.12),
              (0.44, 0.5)])                                                   # hood and habit
    pen.ellipse(0.02, -0.12, 0.14, 0.18, fill=0)                              # the face in the hood
    pen.ellipse(0.02, -0.14, 0.11, 0.14)
    pen.poly([(-0.1, -0.04), (0.14, -0.04), (0.1, 0.2), (0.02, 0.28), (-0.06, 0.2)])   # beard
    for x in (-0.03, 0.07):
        pen.ellipse(x, -0.17, 0.018, 0.012, fill=0)                           # eyes
    pen.line([(-0.22, 0.3), (-0.04, 0.44)], 0.03, fill=0)                     # folds of the habit
    pen.line([(0.26, 0.3), (0.08, 0.44)], 0.03, fill=0)


def eiffel(pen: Pen, seed: int) -> None:
    """A lattice tower on four legs with an arch between them, two platforms and a spire."""
    pen.poly([(-0.4, 0.46), (-0.2, 0.46), (-0.08, 0.06), (0.08, 0.06), (0.2, 0.46), (0.4, 0.46),
              (0.2, 0.06), (0.06, -0.3), (0.03, -0.44), (-0.03, -0.44), (-0.06, -0.3), (-0.2, 0.06)])
    pen.poly(pen.arc_points(0, 0.46, 0.2, 0.26, 180, 360), fill=0)            # the arch
    pen.rect(-0.28, 0.02, 0.28, 0.08)                                         # first platform
    pen.rect(-0.12, -0.18, 0.12, -0.14)                                       # second platform
    pen.rect(-0.015, -0.56, 0.015, -0.44)                                     # spire
    for i in range(4):                                                        # lattice
        y = -0.1 + i * 0.04
        pen.line([(-0.05 - 0.02 * i, y), (0.05 + 0.02 * i, y + 0.04)], 0.01, fill=0)
        pen.line([(0.05 + 0.02 * i, y), (-0.05 - 0.02 * i, y + 0.04)], 0.01, fill=0)


def helmet(pen: Pen, seed: int) -> None:
    """A hoplite helmet in profile: dome, cheek guard and nose guard, with a crest."""
    pen.poly([(-0.34, 0.42), (-0.36, 0.0)] + pen.arc_points(0, -0.02, 0.36, 0.34, 180, 360)[1:] +
             [(0.36, 0.16), (0.26, 0.3), (0.2, 0.44), (0.0, 0.44), (0.02, 0.16), (-0.12, 0.16), (-0.14, 0.42)])
    pen.poly([(-0.12, 0.0), (0.2, 0.0), (0.22, 0.1), (-0.12, 0.1)], fill=0)  # eye slit
    pen.line([(-0.36, -0.3), (-0.1, -0.5), (0.2, -0.5), (0.46, -0.2), (0.5, 0.1)], 0.09)   # crest
    for i in range(6):
        x = -0.28 + i * 0.12
        pen.line([(x, -0.38 - 0.06 * math.sin(i)), (x + 0.04, -0.52)], 0.015, fill=0)


def mouflon(pen: Pen, seed: int) -> None:
    """A wild sheep with a curled horn, standing on a rock."""
    pen.ellipse(0.06, 0.04, 0.3, 0.15)                                        # body
    pen.poly([(-0.16, 0.0), (-0.3, -0.2), (-0.2, -0.26), (-0.06, -0.04)])    # neck
    pen.poly([(-0.28, -0.3), (-0.46, -0.16), (-0.42, -0.1), (-0.22, -0.18)])  # muzzle
    pen.ellipse(-0.24, -0.24, 0.09, 0.08)                                     # head
    horn = [(-0.18 + 0.16 * math.cos(math.radians(a)) * (1 - a / 900),
             -0.28 + 0.16 * math.sin(math.radians(a)) * (1 - a / 900)) for a in range(-150, 240, 15)]
    pen.line(horn, 0.07)
    pen.line(horn, 0.02, fill=0)
    for x in (-0.14, -0.04, 0.2, 0.3):
        pen.rect(x - 0.025, 0.12, x + 0.025, 0.38)
    pen.poly([(-0.5, 0.46), (-0.36, 0.36), (0.4, 0.36), (0.5, 0.46)])         # rock
    pen.ellipse(-0.26, -0.25, 0.015, 0.015, fill=0)


def marten(pen: Pen, seed: int) -> None:
    """A slender long-bodied animal on a branch, with round ears and a long bushy tail."""
    pen.line([(-0.5, 0.3), (0.5, 0.18)], 0.05)                                # branch
    pen.poly([(-0.36, -0.02), (-0.1, -0.1), (0.2, -0.06), (0.32, 0.02), (0.24, 0.12), (-0.1, 0.1),
              (-0.34, 0.1)])                                                  # long low body
    pen.poly([(-0.36, -0.02), (-0.5, -0.12), (-0.46, 0.02), (-0.34, 0.1)])   # pointed head
    for x in (-0.38, -0.3):
        pen.ellipse(x, -0.1, 0.035, 0.035)                                    # round ears
    for x, y in ((-0.26, 0.1), (-0.16, 0.1), (0.16, 0.1), (0.24, 0.08)):
        pen.rect(x - 0.025, y, x + 0.025, y + 0.16)                           # short legs
    pen.poly([(0.28, -0.02), (0.42, -0.18), (0.5, -0.36), (0.44, -0.4), (0.34, -0.24), (0.26, 0.06)])   # tail
    pen.ellipse(-0.41, -0.03, 0.015, 0.015, fill=0)


def rider(pen: Pen, seed: int) -> None:
    """A horseman with a spear on a walking horse."""
    pen.ellipse(0.06, 0.06, 0.26, 0.13)                                       # horse's body
    pen.poly([(-0.14, 0.02), (-0.3, -0.2), (-0.22, -0.26), (-0.06, -0.04)])   # neck
    pen.poly([(-0.3, -0.26), (-0.46, -0.1), (-0.4, -0.06), (-0.22, -0.18)])   # head
    for x, lift in ((-0.12, 0.0), (-0.04, -0.06), (0.18, 0.0), (0.26, -0.04)):
        pen.line([(x, 0.14), (x - lift, 0.3), (x + lift * 0.5, 0.44)], 0.035)  # legs
    pen.line([(0.3, 0.02), (0.44, 0.16), (0.44, 0.3)], 0.035)                 # tail
    pen.poly([(0.0, 0.02), (0.1, 0.02), (0.12, -0.2), (0.02, -0.2)])          # rider's body
    pen.ellipse(0.06, -0.27, 0.06, 0.06)                                      # rider's head
    pen.line([(0.06, 0.0), (-0.02, 0.16)], 0.035)                             # rider's leg
    pen.line([(0.3, -0.46), (-0.3, 0.3)], 0.02)                               # spear
    pen.ellipse(-0.38, -0.17, 0.015, 0.015, fill=0)


def cipher(pen: Pen, seed: int, text: str = "") -> None:
    """A ruler's monogram: two mirrored letters under a crown."""
    fnt = canvas.fit_font(text or "A", pen.size * 0.5, int(pen.size * 0.62), "serif-bold")
    for dx in (-0.09, 0.09):
        canvas.text_centred(pen.draw, pen.cx + dx * pen.size, pen.cy + 0.1 * pen.size, text or "A", fnt)
    pen.rect(-0.22, -0.28, 0.22, -0.22)
    for i in range(5):
        pen.poly([(-0.22 + i * 0.11, -0.28), (-0.17 + i * 0.11, -0.44), (-0.11 + i * 0.11, -0.28)])
        pen.ellipse(-0.17 + i * 0.11, -0.45, 0.025, 0.025)


def monogram(pen: Pen, seed: int, text: str = "") -> None:
    pen.ellipse(0, 0, 0.48, 0.48)
    pen.ellipse(0, 0, 0.43, 0.43, fill=0)
    fnt = canvas.fit_font(text or "EU", pen.size * 0.62, int(pen.size * 0.5), "serif-bold")
    canvas.text_centred(pen.draw, pen.cx, pen.cy, text or "EU", fnt)


DRAWERS = {
    "globe": globe, "portrait": portrait, "book": book, "euro": euro, "flag": flag, "cap": cap, "church": church,
    "castle": castle, "gate": gate, "temple": temple, "bridge": bridge, "ship": ship, "bird": bird,
    "animal": animal, "harp": harp, "cross": cross, "shield": shield, "twig": twig, "tree": tree,
    "flower": flower, "map": map_blob, "mountain": mountain, "music": music, "flame": flame, "atom": atom,
    "people": people, "hands": hands, "star": star, "wheel": wheel, "eiffel": eiffel, "helmet": helmet,
    "mouflon": mouflon, "marten": marten, "rider": rider, "saint": saint,
}


def draw_emblem(mask, emblem: str, cx: float, cy: float, size: float, seed: int, monogram_text: str = "") -> None:
    pen = Pen(ImageDraw.Draw(mask), cx, cy, size, mirror=bool(seed & 8))
    if emblem == "monogram":
        monogram(pen, seed, monogram_text)
    elif emblem == "cipher":
        cipher(pen, seed, monogram_text[:1])
    else:
        DRAWERS[emblem](pen, seed)
