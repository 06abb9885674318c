"""The few public facts the pictures need beyond the catalogue files: the legend a country writes on its
coins, and when it took up the euro (for the colours of the map)."""

# The country's name as its coins spell it (shortened where the full style of the state would not fit).
LEGENDS = {
    "at": "ÖSTERREICH", "be": "BELGIË BELGIQUE", "bg": "БЪЛГАРИЯ", "cy": "ΚΥΠΡΟΣ KIBRIS",
    "de": "DEUTSCHLAND", "ee": "EESTI", "es": "ESPAÑA", "fi": "SUOMI FINLAND", "fr": "RÉPUBLIQUE FRANÇAISE",
    "gr": "ΕΛΛΗΝΙΚΗ ΔΗΜΟΚΡΑΤΙΑ", "hr": "HRVATSKA", "ie": "ÉIRE", "it": "REPUBBLICA ITALIANA",
    "lt": "LIETUVA", "lu": "LËTZEBUERG", "lv": "LATVIJA", "mc": "MONACO", "mt": "MALTA",
    "nl": "NEDERLAND", "pt": "PORTUGAL", "si": "SLOVENIJA", "sk": "SLOVENSKO", "sm": "SAN MARINO",
    "va": "CITTÀ DEL VATICANO", "ad": "ANDORRA",
}

# Year in which a member of the euro area took up the euro (1999 for the founding members, whose cash
# followed in 2002).
EURO_SINCE = {
    "at": 1999, "be": 1999, "de": 1999, "es": 1999, "fi": 1999, "fr": 1999, "ie": 1999, "it": 1999,
    "lu": 1999, "nl": 1999, "pt": 1999, "gr": 2001, "si": 2007, "cy": 2008, "mt": 2008, "sk": 2009,
    "ee": 2011, "lv": 2014, "lt": 2015, "hr": 2023, "bg": 2026,
}

# States outside the European Union that issue euro coins under a monetary agreement.
BY_AGREEMENT = ("mc", "sm", "va", "ad")

# Members of the European Union without the euro, shown on the map for orientation.
WITHOUT_EURO = ("dk", "se", "pl", "cz", "hu", "ro")
