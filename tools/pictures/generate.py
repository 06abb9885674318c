#!/usr/bin/python3
"""Draws every picture and writes every document that the shipped catalogue names.

    /usr/bin/python3 tools/pictures/generate.py                 # reads data/, writes pics/ and docs/
    /usr/bin/python3 tools/pictures/generate.py --out DIR       # writes into DIR instead
    /usr/bin/python3 tools/pictures/generate.py --contact-sheet # also docs/screenshots/contact_sheet.png
    /usr/bin/python3 tools/pictures/generate.py --documents     # only the documents (docs/), in seconds

The catalogue decides the files: each tag that names a file (PIC, LPI, LPX, BPI, FRO, FRG, FRL, FLA, FLS, FLG,
EFL, EMA, CIN, CON) becomes one drawing job, made from the tag and the data of its coin or country. A path
that two lines would draw differently is an error, so the catalogue and the pictures cannot drift apart.
Files under pics/ and docs/ that no line names any more are removed (docs/screenshots/ is left alone).
"""

from __future__ import annotations

import argparse
import os
import sys
from dataclasses import dataclass

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue as cat_module  # noqa: E402
import coins  # noqa: E402
import designs  # noqa: E402
import emblems  # noqa: E402
import facts  # noqa: E402
import flaglist  # noqa: E402
import writers  # noqa: E402

SPLASH = "pics/coinbrook.gif"
DOCUMENT_TEXTS = "tools/catalogue/documents"


@dataclass(frozen=True)
class Job:
    path: str
    kind: str
    key: tuple


class Plan:
    """The jobs by path; a path asked for twice must be asked for the same drawing."""

    def __init__(self):
        self.jobs: dict = {}

    def add(self, path: str, kind: str, *key) -> None:
        path = path.replace("\\", "/").strip()
        if not path:
            return
        job = Job(path, kind, tuple(key))
        known = self.jobs.get(path)
        if known and known != job:
            raise SystemExit(f"{path} is named for two different pictures: {known.kind}{known.key} and {kind}{key}")
        self.jobs[path] = job


def coin_face(country, coinset, coin) -> coins.Face:
    code = country.code.lower()
    legend = facts.LEGENDS.get(code, country.name(1).upper())
    years = coinset.coin_years(coin) or coinset.year_numbers()
    year = str(years[0]) if years else ""
    seed = emblems.seed_of(code, coinset.index, coin.index)
    if coin.additional:
        title = coin.titles.get(1) or coin.titles.get(0) or ""
        return coins.Face(200, coins.short_title(title), f"{legend} {year}".strip(), emblems.classify(title),
                          seed, _monogram(emblems.classify(title), title, country))
    name = coinset.names.get(1) or coinset.names.get(0) or ""
    nominals = tuple(c.nominal for c in sorted(coinset.coins.values(), key=lambda c: c.index)
                     if c.cells and not c.additional)
    motif = designs.subject(code, coinset.index + 1, coin.nominal) or \
        emblems.motif_for_nominal(name, coin.nominal, nominals)
    emblem = emblems.classify(motif)
    return coins.Face(coin.nominal, legend, year, emblem, seed, _monogram(emblem, name, country))


def _monogram(emblem: str, title: str, country) -> str:
    """The letters of a monogram: a ruler's initial for a ruler's cipher, else the country's code."""
    return emblems.ruler_initial(title) if emblem == "cipher" else country.code.upper()


def plan_coins(plan: Plan, catalogue) -> None:
    for country, coinset, coin in catalogue.coins():
        face = coin_face(country, coinset, coin)
        plan.add(coin.picture, "coin-small", face)
        plan.add(coin.back, "coin-grey", face)
        for path in coin.large:
            plan.add(path, "coin-large", face)


def plan_common_sides(plan: Plan, catalogue) -> None:
    for slot, path in catalogue.front_small.items():
        plan.add(path, "common-small", slot)
    for slot, path in catalogue.front_grey.items():
        plan.add(path, "common-grey", slot)
    for (slot, number), path in catalogue.front_large.items():
        plan.add(path, "common-large", slot, number >= 1)


def plan_flags(plan: Plan, catalogue) -> None:
    codes = {c.index: c.code.lower() for c in catalogue.countries.values()}
    for position, (tag, path) in enumerate(catalogue.flag_list, start=1):
        storage, grey = flaglist.owner(position)
        if grey != (tag == "FLG"):
            raise SystemExit(f"flag list position {position} ({path}) is a {tag} line, expected "
                             f"{'FLG' if grey else 'FLS'}")
        subject = "symbol" if storage is None else codes.get(storage, "")
        plan.add(path, "icon", subject, grey)
    for country in catalogue.countries.values():
        plan.add(country.flag, "waving-flag", country.code.lower())
    plan.add(catalogue.europe_flag, "waving-flag", "eu")


def plan_documents(plan: Plan, catalogue) -> None:
    for country in catalogue.countries.values():
        for path in country.infos.values():
            plan.add(path, "document")
    for document in catalogue.contents:
        for path in document.values():
            plan.add(path, "document")


def make_plan(catalogue) -> Plan:
    plan = Plan()
    plan_coins(plan, catalogue)
    plan_common_sides(plan, catalogue)
    plan_flags(plan, catalogue)
    plan_documents(plan, catalogue)
    codes = {c.code.lower() for c in catalogue.countries.values()}
    plan.add(catalogue.map_file, "map", tuple(sorted(codes)))
    plan.add(SPLASH, "splash")
    return plan


def main(argv=None) -> int:
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")),
                        help="the program folder whose data/ is read (default: the repository)")
    parser.add_argument("--out", help="where pics/ and docs/ are written (default: the root)")
    parser.add_argument("--contact-sheet", action="store_true", help="also write docs/screenshots/contact_sheet.png")
    parser.add_argument("--documents", action="store_true",
                        help="write only the documents (CIN, CON) and leave pics/ alone")
    args = parser.parse_args(argv)
    out = args.out or args.root
    catalogue = cat_module.read_catalogue(args.root)
    if args.documents:
        plan = Plan()
        plan_documents(plan, catalogue)
    else:
        plan = make_plan(catalogue)
    writer = writers.Writer(out, os.path.join(args.root, DOCUMENT_TEXTS))
    writer.write_all(plan.jobs.values())
    writer.remove_unnamed(set(plan.jobs), ("docs",) if args.documents else ("pics", "docs"))
    if args.contact_sheet:
        import contactsheet
        contactsheet.write(out, catalogue)
    print(f"{len(plan.jobs)} files; pics/ holds {writer.folder_size('pics') / 1e6:.1f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
