"""The few public facts the pictures need beyond the catalogue files: the legend a country writes on its
coins, and when it took up the euro (for the colours of the map)."""

import csv
import os

# The country's name as its coins spell it (shortened where the full style of the state would not fit).
LEGENDS = {
    "at": "ÖSTERREICH", "be": "BELGIË BELGIQUE", "bg": "БЪЛГАРИЯ", "cy": "ΚΥΠΡΟΣ KIBRIS",
    "de": "DEUTSCHLAND", "ee": "EESTI", "es": "ESPAÑA", "fi": "SUOMI FINLAND", "fr": "RÉPUBLIQUE FRANÇAISE",
    "gr": "ΕΛΛΗΝΙΚΗ ΔΗΜΟΚΡΑΤΙΑ", "hr": "HRVATSKA", "ie": "ÉIRE", "it": "REPUBBLICA ITALIANA",
    "lt": "LIETUVA", "lu": "LËTZEBUERG", "lv": "LATVIJA", "mc": "MONACO", "mt": "MALTA",
    "nl": "NEDERLAND", "pt": "PORTUGAL", "si": "SLOVENIJA", "sk": "SLOVENSKO", "sm": "SAN MARINO",
    "va": "CITTÀ DEL VATICANO", "ad": "ANDORRA",
}

# When each member of the euro area took up the euro (1999 for the founding members, whose cash followed in
# 2002), and the states outside the European Union that issue euro coins under a monetary agreement: from the
# catalogue's own list of these public facts, so that the map and the country documents agree.
_COUNTRY_FACTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "catalogue", "sources",
                              "country_facts.csv")
with open(_COUNTRY_FACTS, encoding="utf-8", newline="") as _file:
    _ROWS = list(csv.DictReader(_file))
EURO_SINCE = {row["code"]: int(row["euro_since"]) for row in _ROWS if row["by_agreement"] != "1"}
BY_AGREEMENT = tuple(row["code"] for row in _ROWS if row["by_agreement"] == "1")

# Members of the European Union without the euro, shown on the map for orientation.
WITHOUT_EURO = ("dk", "se", "pl", "cz", "hu", "ro")
