/*
 * Writes and reads the crash-recovery file. CollectionBaseline::changes compares the collection
 * with the baseline and emits only differing head lines, cell fields and coin comments, preceded
 * by the REC state line and the WHN time line. readRecovery checks those two lines against the
 * collection file, then parses every record through RecoveryReader into deferred changes, so one
 * bad record discards them all. applyRecovery and applyRecordLines run the changes afterwards. The
 * last functions write, remove or back up the file beside the collection.
 */
#include "files/recoveryfile.h"

#include "core/language.h"
#include "files/atomicfile.h"
#include "files/backups.h"
#include "files/collectionsettings.h"
#include "files/collectionwriter.h"
#include "files/fileerror.h"
#include "files/filenumbers.h"
#include "files/linetokens.h"
#include "files/textfile.h"
#include "model/data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <limits>

namespace {

using Cell = CollectionBaseline::Cell;
using Change = std::function<void(Data&)>;

const QString kStateTag = QStringLiteral("REC");
const QString kWrittenTag = QStringLiteral("WHN");

bool sameValue(double a, double b) { return CollectionBaseline::sameValue(a, b); }

// The records of one changed cell; only the fields that changed.
class ChangedRecords {
public:
    explicit ChangedRecords(QStringList& lines) : m_lines(lines) {}

    // Each field is compared on its own, so a cell whose count went from 2 to 3 with nothing else
    // changed gives the single line "NUM m k c y s 3"; the address passed in already ends with a
    // space.
    void cell(const QString& address, const Cell& before, const Cell& now) {
        if (now.count != before.count)
            m_lines.append(QStringLiteral("NUM ") + address + QString::number(now.count));
        if (!sameValue(now.value, before.value))
            m_lines.append(QStringLiteral("VAL ") + address + decimal(now.value));
        if (!sameValue(now.value2, before.value2))
            m_lines.append(QStringLiteral("VA2 ") + address + decimal(now.value2));
        if (now.hidden != before.hidden)
            m_lines.append(QStringLiteral("HID ") + address + QString::number(Data::numberFromFlag(now.hidden)));
        if (now.comment != before.comment)
            m_lines.append(QStringLiteral("DUC ") + address + now.comment);
    }

private:
    // DecimalWriter::write fills the stack buffer and returns the end of what it wrote, so the
    // text's length is that pointer minus the buffer's start.
    QString decimal(double value) const {
        char text[DecimalWriter::kLongest];
        return QString::fromUtf8(text, m_decimals.write(text, value) - text);
    }

    QStringList& m_lines;
    const DecimalWriter m_decimals;
};

// Reads a recovery file's lines into changes of the collection; every failure is a FileError, which makes the
// whole file unusable (nothing of it is applied).
class RecoveryReader {
public:
    // The settings table is indexed by tag once per reader, so readLine finds a setting line with
    // one lookup.
    explicit RecoveryReader(const Data& data) : m_data(data) {
        for (const SettingLine& setting : collectionSettings())
            m_settings.insert(setting.tag, &setting);
    }
    void readLine(const QString& tag, const QString& rest);
    // Deferred changes: reading never touches a Data, and the caller decides whether and when to
    // run them.
    std::vector<Change> changes;

private:
    struct Address {
        int m, k, c, y, s;
    };
    void readSetting(const SettingLine& setting, const QString& value);
    void readCell(const QString& tag, QString rest);
    void readCoinComment(QString rest);
    const coin& coinAt(int m, int k, int c) const;
    static int field(QString& rest) { return takeNumber(rest); }
    // The FileError has no path; readRecovery catches it and applyRecordLines lets it through.
    [[noreturn]] static void unusable(const QString& what) {
        throw FileError(QString(), FileError::InvalidFormat, QStringLiteral("Invalid recovery line (%1)").arg(what));
    }

    const Data& m_data;
    QHash<QString, const SettingLine*> m_settings;
};

// Tags are tried in order: cell records, coin comments, the head tags LAN, LA2, USE and CDI, then
// the setting tags; anything else makes the file unusable.
void RecoveryReader::readLine(const QString& tag, const QString& rest) {
    if (tag == QLatin1String("NUM") || tag == QLatin1String("VAL") || tag == QLatin1String("VA2") ||
        tag == QLatin1String("HID") || tag == QLatin1String("DUC"))
        return readCell(tag, rest);
    if (tag == QLatin1String("CUC"))
        return readCoinComment(rest);
    // Numbers are taken from a copy, so `rest` stays whole for USE and for the error text.
    QString fields = rest;
    if (tag == QLatin1String("LAN") || tag == QLatin1String("LA2")) {
        const qint16 n = takeNumber(fields);
        const bool second = tag == QLatin1String("LA2");
        changes.push_back([n, second](Data&) { second ? setSecondLanguage(n) : setLanguage(n); });
    } else if (tag == QLatin1String("USE")) {
        changes.push_back([rest](Data& data) { data.setUserName(rest); });
    } else if (tag == QLatin1String("CDI")) {
        const int m = field(fields);
        const qint16 displayIndex = takeNumber(fields);
        // The country is checked now against the reader's catalogue, not when the change runs.
        if (!m_data.existingCountry(m))
            unusable(tag + QLatin1Char(' ') + rest);
        changes.push_back([m, displayIndex](Data& data) { data.existingCountry(m)->setDisplayIndex(displayIndex); });
    } else if (const SettingLine* setting = m_settings.value(tag)) {
        readSetting(*setting, rest);
    } else {
        unusable(tag + QLatin1Char(' ') + rest);
    }
}

// The value is tried on a collection of its own first, so that a value the setting refuses is found before
// anything is applied.
void RecoveryReader::readSetting(const SettingLine& setting, const QString& value) {
    Data trial;
    setting.read(trial, value);
    changes.push_back([&setting, value](Data& data) { setting.read(data, value); });
}

// A cell record may name the unknown cell or a variant of the coin, as a collection file's may; a place that
// the catalogue moved is taken where it is now.
void RecoveryReader::readCell(const QString& tag, QString rest) {
    // The five address numbers are taken in this order; what remains in `rest` is the record's
    // value.
    Address at{};
    for (int* part : {&at.m, &at.k, &at.c, &at.y, &at.s})
        *part = field(rest);
    const coin& theCoin = coinAt(at.m, at.k, at.c);
    at.s = theCoin.movedPlace(at.y, at.s);
    // Only y 0 with s 0 is the unknown cell; any other pair must lie within the coin's years and
    // places, so y 0 with s 2 is refused.
    const bool unknownCell = at.y == 0 && at.s == 0;
    const bool variant =
        at.y >= 1 && at.y <= theCoin.numberOfYears() && at.s >= 1 && at.s <= theCoin.numberOfStampPlaces();
    if (!unknownCell && !variant)
        unusable(tag + QLatin1Char(' ') + rest);
    // The coin is looked up again, by address, in whatever Data the change is run on.
    auto edit = [at](Data& data, auto apply) {
        apply(data.existingCountry(at.m)->existingCoinset(at.k)->existingCoin(at.c));
    };
    const int y = at.y;
    const int s = at.s;
    if (tag == QLatin1String("NUM")) {
        const qint16 n = takeNumber(rest);
        // Counts outside 0..999 make the whole file unusable.
        if (n < 0 || n > 999)
            unusable(tag + QLatin1Char(' ') + rest);
        changes.push_back([=](Data& data) { edit(data, [=](coin* c) { c->setNumbers(y, s, n); }); });
    } else if (tag == QLatin1String("VAL") || tag == QLatin1String("VA2")) {
        const double value = convertedNumber(rest);
        const bool second = tag == QLatin1String("VA2");
        changes.push_back([=](Data& data) {
            edit(data, [=](coin* c) { second ? c->setValue2(y, s, value) : c->setValue(y, s, value); });
        });
    } else if (tag == QLatin1String("HID")) {
        const bool hidden = convertedFlag(rest);
        changes.push_back([=](Data& data) { edit(data, [=](coin* c) { c->setHide(y, s, hidden); }); });
    } else {
        // DUC takes everything after the address as the comment.
        changes.push_back([=](Data& data) { edit(data, [=](coin* c) { c->setDetailUserComment(y, s, rest); }); });
    }
}

void RecoveryReader::readCoinComment(QString rest) {
    const int m = field(rest);
    const int k = field(rest);
    const int c = field(rest);
    // Called only for its check; the coin it returns is not needed.
    coinAt(m, k, c);
    const QString comment = commentOfLine(rest);
    changes.push_back([=](Data& data) {
        data.existingCountry(m)->existingCoinset(k)->existingCoin(c)->setUserComment(comment);
    });
}

// Stops at the first of country, set or coin that does not exist; the message names the three
// numbers.
const coin& RecoveryReader::coinAt(int m, int k, int c) const {
    const countryCoinSet* country = m_data.existingCountry(m);
    const coinset* set = country ? country->existingCoinset(k) : nullptr;
    const coin* theCoin = set ? set->existingCoin(c) : nullptr;
    if (!theCoin)
        unusable(QStringLiteral("%1 %2 %3").arg(m).arg(k).arg(c));
    return *theCoin;
}

// The first two lines name the collection file's state and the time of writing.
bool readHead(const QStringList& lines, const QString& collectionPath, QDateTime& written) {
    QString tag, state, when;
    // Returns false instead of throwing; readRecovery then leaves the recovery marked Unusable.
    if (lines.size() < 2 || !splitTaggedLine(lines[0], tag, state) || tag != kStateTag)
        return false;
    if (state.toLatin1() != collectionFileState(collectionPath))
        return false;
    if (!splitTaggedLine(lines[1], tag, when) || tag != kWrittenTag)
        return false;
    // The time is read back in the ISO form that changes writes; a time that does not parse also
    // means the file does not belong.
    written = QDateTime::fromString(when, Qt::ISODate);
    return written.isValid();
}

} // namespace

// For "/data/cbk_user1.dat" this gives "/data/recovery_cbk_user1.dat".
QString recoveryPath(const QString& collectionPath) {
    const QFileInfo collection(collectionPath);
    return collection.dir().filePath(QStringLiteral("recovery_") + collection.fileName());
}

QByteArray CollectionBaseline::changes(const Data& data, const QDateTime& when) const {
    QStringList lines;
    // Head lines are matched by position: a line that differs, or lies past the end of the old
    // head, is written; old lines beyond the new head's end give nothing.
    const QStringList head = CollectionBaseline::headLines(data);
    for (qsizetype i = 0; i < head.size(); ++i)
        if (i >= m_head.size() || head[i] != m_head[i])
            lines.append(head[i]);
    ChangedRecords records(lines);
    // Cells are matched to the baseline by their running index, which holds only while cells are
    // visited in the order in which m_cells was filled.
    size_t cell = 0;
    qsizetype coinIndex = 0;
    forEachCollectionCoin(data, [&](int m, int k, int c, const coin& theCoin) {
        const QString coinAddress = QStringLiteral("%1 %2 %3 ").arg(m).arg(k).arg(c);
        forEachCollectionCell(theCoin, [&](int y, int s) {
            const Cell now = cellOf(theCoin, y, s);
            constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
            // A cell past the baseline's end gets an invented earlier state whose hidden flag is
            // the opposite of now, so it always counts as changed and its HID record is always
            // written.
            const Cell before = cell < m_cells.size() ? m_cells[cell] : Cell{-1, !now.hidden, kNone, kNone, QString()};
            ++cell;
            if (now.count != before.count || now.hidden != before.hidden || !sameValue(now.value, before.value) ||
                !sameValue(now.value2, before.value2) || now.comment != before.comment)
                records.cell(coinAddress + QStringLiteral("%1 %2 ").arg(y).arg(s), before, now);
        });
        // value() gives an empty string past the list's end, so a new coin with no comment writes
        // no CUC line.
        if (theCoin.userComment() != m_coinComments.value(coinIndex++))
            lines.append(QStringLiteral("CUC ") + coinAddress + oneLineComment(theCoin.userComment()));
    });
    // No changes give an empty array, not a file holding only the two head lines.
    if (lines.isEmpty())
        return QByteArray();
    // Prepending WHN and then REC puts REC on the first line and WHN on the second, as readHead
    // expects.
    lines.prepend(kWrittenTag + QLatin1Char(' ') + when.toUTC().toString(Qt::ISODateWithMs));
    lines.prepend(kStateTag + QLatin1Char(' ') + QString::fromLatin1(m_fileState));
    // Every line, the last included, ends in CR LF; the text is encoded as UTF-8.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

Recovery readRecovery(const Data& data, const QString& collectionPath) {
    Recovery recovery;
    const QString path = recoveryPath(collectionPath);
    if (!QFileInfo::exists(path))
        return recovery;
    // From here on, every early return reports Unusable; only reading the whole file sets Belongs.
    recovery.found = Recovery::Found::Unusable;
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines || !readHead(*lines, collectionPath, recovery.written))
        return recovery;
    RecoveryReader reader(data);
    try {
        // Records start after the two head lines; blank and # lines are skipped, and a line too
        // short to carry a tag ends the read as unusable.
        for (qsizetype i = 2; i < lines->size(); ++i) {
            QString tag, rest;
            if (isCommentLine(lines->at(i)))
                continue;
            if (!splitTaggedLine(lines->at(i), tag, rest))
                return recovery;
            reader.readLine(tag, rest);
        }
    } catch (const FileError&) {
        return recovery;
    }
    recovery.changes = std::move(reader.changes);
    recovery.found = Recovery::Found::Belongs;
    return recovery;
}

// All lines are parsed before any change runs, so a FileError leaves data as it was; unlike
// readRecovery, comment lines are not skipped here.
void applyRecordLines(Data& data, const QStringList& lines) {
    RecoveryReader reader(data);
    for (const QString& line : lines) {
        QString tag, rest;
        if (!splitTaggedLine(line, tag, rest))
            throw FileError(QString(), FileError::InvalidFormat, QStringLiteral("Invalid line (%1)").arg(line));
        reader.readLine(tag, rest);
    }
    for (const Change& change : reader.changes)
        change(data);
}

void applyRecovery(Data& data, const Recovery& recovery) {
    for (const Change& change : recovery.changes)
        change(data);
}

bool writeRecovery(const QString& collectionPath, const QByteArray& text, QString& error) {
    return replaceFileAtomically(recoveryPath(collectionPath), text, error, Durability::Written);
}

bool removeRecovery(const QString& collectionPath) {
    const QString path = recoveryPath(collectionPath);
    // Also true when remove fails because the file is already gone.
    return QFile::remove(path) || !QFileInfo::exists(path);
}

bool setRecoveryAside(const QString& collectionPath) {
    const QString path = recoveryPath(collectionPath);
    QString error;
    // The backup comes first; if it cannot be kept, the recovery file stays where it is.
    if (QFileInfo::exists(path) && !keepBackup(path, error))
        return false;
    return removeRecovery(collectionPath);
}
