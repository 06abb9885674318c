"""Which subject stands on which nominal, as the catalogue's own design texts say it
(tools/catalogue/sources/series_designs.txt, in English): "The Madara Rider on the cent coins, Saint Ivan of
Rila on the 1 euro coin and Paisius of Hilendar on the 2 euro coin." A coin's picture follows these texts
where they name its nominal, so that it never shows another subject than the catalogue describes."""

from __future__ import annotations

import os
import re

ORDER = (1, 2, 5, 10, 20, 50, 100, 200)
_SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "catalogue", "sources",
                       "series_designs.txt")
# "on the 1, 2 and 5 cent coins", "on the cent coins", "on the 1 to 50 cent coins", "on the 10 cent to 2 euro
# coins", "on the 2 euro coin", "on the 10 cent," (a list that names "coin" only at its end).
_PLACE = re.compile(r"\bon the ((?:\d+(?: (?:cent|euro))?(?:, | and | to ))*\d+ (?:cent|euro)|cent|euro)\b"
                    r"(?: coins?)?")


def _nominals(place: str) -> list:
    """The nominals of a place ("1, 2 and 5 cent" -> [1, 2, 5]; "10 cent to 2 euro" -> 10 .. 200)."""
    if place in ("cent", "euro"):
        return [n for n in ORDER if (n < 100) == (place == "cent")]
    pieces = re.split(r"(, | and | to )", place)
    values, unit = [], "cent"
    for piece in reversed(pieces[::2]):
        number, _, named = piece.partition(" ")
        unit = named or unit
        values.insert(0, int(number) * (100 if unit == "euro" else 1))
    result = []
    for i, value in enumerate(values):
        if i > 0 and pieces[2 * i - 1] == " to ":
            result += [n for n in ORDER if values[i - 1] < n <= value]
        else:
            result.append(value)
    return result


def subjects_of(text: str) -> dict:
    """{nominal: subject} of one design text."""
    found, start = {}, 0
    for match in _PLACE.finditer(text):
        subject = re.sub(r"^(?:[,;]\s*|\s*and\s+)+", "", text[start:match.start()]).strip()
        for nominal in _nominals(match.group(1)):
            found[nominal] = subject
        start = match.end()
    return found


# A design text that keeps the subjects of the series before ("The same subjects, now with ...") names only what
# changed; the other nominals keep the subjects of the series before.
_SAME = re.compile(r"^the same subjects\b", re.IGNORECASE)


def _read() -> dict:
    texts, key = {}, None
    with open(_SOURCE, encoding="utf-8") as source:
        for line in source:
            head = re.fullmatch(r"([a-z]{2}) (\d+)\n?", line)
            if head:
                key = (head.group(1), int(head.group(2)))
            elif key and line.strip().startswith("en:"):
                texts[key] = line.strip()[3:].strip()
    subjects = {}
    for (code, series), text in sorted(texts.items()):
        inherited = subjects.get((code, series - 1), {}) if _SAME.match(text) else {}
        subjects[(code, series)] = {**inherited, **subjects_of(text)}
    return subjects


SUBJECTS = _read()


def subject(code: str, series: int, nominal: int) -> str:
    """The subject the design text of a country's series names for a nominal, or "" where it names none."""
    return SUBJECTS.get((code, series), {}).get(nominal, "")
