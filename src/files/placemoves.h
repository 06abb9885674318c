#pragma once

#include <QString>
#include <vector>

class coin;

// A MOV line of a catalogue file: a collection of an earlier catalogue keeps the counts of year y at place
// `from`; this catalogue lists that variant at place `to`.
struct PlaceMove {
    coin* theCoin;
    int y;
    int from;
    int to;
    int line;
};

// Checks the moves of a catalogue file once all of it is read (a move may come before the cells it names).
// A move must lead from a place the catalogue does not list to one it lists, and each place of a year may be
// moved once; otherwise a collection's counts would land where nothing is shown and be lost at the next save,
// overwrite the counts of a listed variant, or be moved on again (a cycle or a chain needs a place that is
// both). The first move that breaks a rule is a FileError at its line of `path`.
void checkPlaceMoves(const std::vector<PlaceMove>& moves, const QString& path);
