/*
 * Checks a catalogue file's place moves. problemOf tests one move against its coin alone.
 * checkPlaceMoves walks the moves in file order and adds the one rule that needs the earlier
 * moves, using a set keyed by coin, year and source place. The first move found wrong stops the
 * check with a FileError.
 */
#include "files/placemoves.h"

#include "files/fileerror.h"
#include "model/coin.h"

#include <set>
#include <tuple>

namespace {

// What is wrong with one move, or the empty text.
QString problemOf(const PlaceMove& move) {
    const coin& theCoin = *move.theCoin;
    // The year and target place are bounded before exists is asked about them; `from` is never
    // bounded here and goes to exists as it stands.
    if (move.y < 1 || move.y > theCoin.numberOfYears() || move.to < 1 || move.to > theCoin.numberOfStampPlaces())
        return QStringLiteral("the place it moves to lies beyond the coin's years and stamping places");
    if (!theCoin.exists(move.y, move.to))
        return QStringLiteral("the place it moves to is not issued");
    if (theCoin.exists(move.y, move.from))
        return QStringLiteral("the place it moves from is itself issued");
    return QString();
}

} // namespace

void checkPlaceMoves(const std::vector<PlaceMove>& moves, const QString& path) {
    std::set<std::tuple<const coin*, int, int>> movedFrom;
    for (const PlaceMove& move : moves) {
        QString problem = problemOf(move);
        // The repeat test runs only when no other rule failed, so the message names the first rule
        // broken; two lines moving year 3 from place 2 of one coin fail on the second.
        if (problem.isEmpty() && movedFrom.count({move.theCoin, move.y, move.from}) > 0)
            problem = QStringLiteral("the place it moves from is moved by an earlier line");
        // Recorded after the test, so a move is never taken for its own earlier copy.
        movedFrom.insert({move.theCoin, move.y, move.from});
        if (!problem.isEmpty())
            throw FileError(path, FileError::InvalidFormat,
                            QStringLiteral("Invalid place move (year %1, from %2 to %3: %4)")
                                .arg(move.y)
                                .arg(move.from)
                                .arg(move.to)
                                .arg(problem))
                .atLine(path, move.line);
    }
}
