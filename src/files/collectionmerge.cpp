/*
 * Merges two saved states of a collection against the state both grew from. Merger first takes
 * head settings, then walks every coin of mine and every cell of each coin. It pairs them in order
 * with the baseline's flat cell list and coin-comment list, so the baseline must have been taken
 * by walking the same coins and cells in the same order. Each field is settled by changedBy;
 * counts are combined as differences instead. The file functions load the other side with this
 * run's languages restored, and for conflict copies pick the newest backup no later than the copy
 * as the common ancestor.
 */
#include "files/collectionmerge.h"

#include "core/language.h"
#include "files/backups.h"
#include "files/collectionfolder.h"
#include "files/collectionwriter.h"
#include "files/opencollection.h"
#include "files/quietload.h"
#include "files/recoveryfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace {

using Cell = CollectionBaseline::Cell;

enum class Side { Mine, Theirs, Both };

// Who changed a field since it was loaded: a field only they changed is theirs, one only this side changed (or
// both to the same end) is this side's.
template <typename T, typename Same> Side changedBy(const T& loaded, const T& mine, const T& theirs, Same same) {
    if (same(mine, loaded))
        return Side::Theirs;
    if (same(theirs, loaded) || same(mine, theirs))
        return Side::Mine;
    return Side::Both;
}

bool equal(const auto& a, const auto& b) { return a == b; }

QString valueText(double value) { return interfaceLocale().toString(value, 'f', 2); }
QString hiddenText(bool hidden) {
    return translate(hidden ? QStringLiteral("MERGE_HIDDEN") : QStringLiteral("MERGE_SHOWN"));
}

// The lookups are dereferenced directly, so every coin walked in mine must also exist in theirs.
coin& coinIn(Data& data, int m, int k, int c) {
    return *data.existingCountry(m)->existingCoinset(k)->existingCoin(c);
}
const coin& coinIn(const Data& data, int m, int k, int c) {
    return *data.existingCountry(m)->existingCoinset(k)->existingCoin(c);
}

class Merger {
public:
    Merger(const CollectionBaseline& loaded, Data& mine, const Data& theirs)
        : m_loaded(loaded), m_mine(mine), m_theirs(theirs) {}

    std::vector<MergeConflict> run() {
        mergeHead();
        size_t cell = 0;
        qsizetype coinIndex = 0;
        forEachCollectionCoin(m_mine, [&](int m, int k, int c, const coin&) {
            coin& mine = coinIn(m_mine, m, k, c);
            const coin& theirs = coinIn(m_theirs, m, k, c);
            forEachCollectionCell(mine, [&](int y, int s) {
                // cell advances once per cell across all coins; it is the position in the
                // baseline's flat list.
                mergeCell(m_loaded.cells().at(cell++), mine, theirs, {m, k, c, y, s});
            });
            mergeCoinComment(m_loaded.coinComments().value(coinIndex++), mine, theirs, {m, k, c, 0, 0});
        });
        // Unlisted records are replaced wholesale by theirs.
        m_mine.setUnlistedRecords(m_theirs.unlistedRecords());
        return std::move(m_conflicts);
    }

private:
    struct Address {
        int m, k, c, y, s;
    };

    // The languages (the first two head lines) stay this run's; a setting changed on both sides stays this side's.
    void mergeHead() {
        const QStringList mine = CollectionBaseline::headLines(m_mine);
        const QStringList theirs = CollectionBaseline::headLines(m_theirs);
        QStringList taken;
        // Index 2 skips the two language lines; only lines present on both sides are compared.
        for (qsizetype i = 2; i < mine.size() && i < theirs.size(); ++i)
            if (changedBy(m_loaded.head().value(i), mine[i], theirs[i], equal<QString, QString>) == Side::Theirs &&
                mine[i] != theirs[i])
                taken.append(theirs[i]);
        applyRecordLines(m_mine, taken);
    }

    void mergeCell(const Cell& loaded, coin& mine, const coin& theirs, const Address& at) {
        const Cell now = CollectionBaseline::cellOf(mine, at.y, at.s);
        const Cell other = CollectionBaseline::cellOf(theirs, at.y, at.s);
        // For example, loaded 2, mine 3 and theirs 5 gives 6. Loaded 5, mine 0 and theirs 1 gives
        // −4, which is kept at 0.
        const int count = std::clamp(other.count + now.count - loaded.count, 0, 999);
        mine.setNumbers(at.y, at.s, static_cast<qint16>(count));
        // The setters capture y and s by value because a setter is copied into a conflict's
        // takeTheirs, which outlives this call.
        const int y = at.y;
        const int s = at.s;
        field(loaded.value, now.value, other.value, CollectionBaseline::sameValue, at, QStringLiteral("MERGE_VALUE"),
              valueText, [y, s](coin& c, double v) { c.setValue(y, s, v); });
        field(loaded.value2, now.value2, other.value2, CollectionBaseline::sameValue, at,
              QStringLiteral("MERGE_VALUE2"), valueText, [y, s](coin& c, double v) { c.setValue2(y, s, v); });
        field(loaded.hidden, now.hidden, other.hidden, equal<bool, bool>, at, QStringLiteral("MERGE_HIDE"),
              hiddenText, [y, s](coin& c, bool h) { c.setHide(y, s, h); });
        field(loaded.comment, now.comment, other.comment, equal<QString, QString>, at,
              QStringLiteral("MERGE_COMMENT"), [](const QString& t) { return t; },
              [y, s](coin& c, const QString& t) { c.setDetailUserComment(y, s, t); });
    }

    void mergeCoinComment(const QString& loaded, coin& mine, const coin& theirs, const Address& at) {
        field(loaded, mine.userComment(), theirs.userComment(), equal<QString, QString>, at,
              QStringLiteral("MERGE_COIN_COMMENT"), [](const QString& t) { return t; },
              [](coin& c, const QString& t) { c.setUserComment(t); });
    }

    // One field of a cell or coin: theirs when only they changed it, a conflict when both did.
    template <typename T, typename Same, typename Text, typename Set>
    void field(const T& loaded, const T& mine, const T& theirs, Same same, const Address& at, const QString& what,
               Text text, Set set) {
        const Side side = changedBy(loaded, mine, theirs, same);
        if (side == Side::Theirs && !same(mine, theirs))
            set(coinIn(m_mine, at.m, at.k, at.c), theirs);
        if (side != Side::Both)
            return;
        // A coin comment is located by country and coin name, a cell by cellText.
        const bool wholeCoin = what == QLatin1String("MERGE_COIN_COMMENT");
        const QString place = wholeCoin ? QStringLiteral("%1, %2").arg(m_mine.existingCountry(at.m)->name(language()),
                                                                       coinIn(m_mine, at.m, at.k, at.c).name())
                                        : cellText(m_mine, at.m, at.k, at.c, at.y, at.s);
        // takeTheirs applies the stored value of theirs to whatever Data it is later given, at the
        // same address.
        m_conflicts.push_back({place, translate(what), text(mine), text(theirs), [at, set, theirs](Data& data) {
                                   set(coinIn(data, at.m, at.k, at.c), theirs);
                               }});
    }

    const CollectionBaseline& m_loaded;
    Data& m_mine;
    const Data& m_theirs;
    std::vector<MergeConflict> m_conflicts;
};

// The languages a read collection sets are this run's again afterwards.
class KeptLanguages {
public:
    // The languages are restored in the destructor, so they come back even when reading throws.
    KeptLanguages() : m_language(language()), m_second(secondLanguage()) {}
    ~KeptLanguages() {
        setLanguage(m_language);
        setSecondLanguage(m_second);
    }
    KeptLanguages(const KeptLanguages&) = delete;
    KeptLanguages& operator=(const KeptLanguages&) = delete;

private:
    qint16 m_language;
    qint16 m_second;
};

} // namespace

std::vector<MergeConflict> mergeCollection(const CollectionBaseline& loaded, Data& mine, const Data& theirs) {
    return Merger(loaded, mine, theirs).run();
}

void readTheirs(Data& theirs, const QString& path) {
    const KeptLanguages languages;
    QuietLoad quiet;
    openCollection(theirs, path, quiet, Translations::AlreadyLoaded);
}

std::vector<MergeConflict> mergeFromFile(const CollectionBaseline& loaded, Data& mine, const QString& path,
                                         CollectionBaseline& theirsBaseline) {
    Data theirs;
    readTheirs(theirs, path);
    // Built from theirs before the merge, since only mine is changed by it.
    theirsBaseline = CollectionBaseline(theirs, path);
    return mergeCollection(loaded, mine, theirs);
}

QStringList conflictCopies(const QString& collectionPath) {
    const QFileInfo collection(collectionPath);
    QStringList copies;
    // QDir::Time lists newest first; Reversed turns that into oldest first.
    for (const QFileInfo& file : collection.dir().entryInfoList(QDir::Files, QDir::Time | QDir::Reversed))
        if (isConflictCopyOf(file.fileName(), collection.fileName()))
            copies.append(file.filePath());
    return copies;
}

std::vector<MergeConflict> mergeConflictCopy(const CollectionBaseline& loaded, Data& mine,
                                             const QString& collectionPath, const QString& copyPath) {
    // In UTC for comparison with the backup times. Backups come newest first, so the first one not
    // later than the copy is taken, and backups without a readable time are skipped.
    const QDateTime copyWritten = QFileInfo(copyPath).lastModified().toUTC();
    QString ancestorPath;
    for (const QString& backup : backupsNewestFirst(collectionPath))
        if (backupTime(backup).isValid() && backupTime(backup) <= copyWritten) {
            ancestorPath = backup;
            break;
        }
    // With loaded as the ancestor, every field this run left unchanged takes the copy's value.
    CollectionBaseline ancestor = loaded;
    if (!ancestorPath.isEmpty()) {
        Data earlier;
        readTheirs(earlier, ancestorPath);
        ancestor = CollectionBaseline(earlier, ancestorPath);
    }
    Data theirs;
    readTheirs(theirs, copyPath);
    return mergeCollection(ancestor, mine, theirs);
}
