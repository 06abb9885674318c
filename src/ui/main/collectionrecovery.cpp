/*
 * Keeps a recovery record of unsaved changes to the open collection. After begin, each change
 * signal restarts a single-shot timer, and when the timer fires, writeNow stores the difference
 * between the data and a baseline taken from the file. saved and rebase move the baseline; discard
 * stops the timer, removes the record and ends tracking. offer reads the record for m_path, so it
 * needs begin first, and on a yes it applies that record to the data.
 */
#include "ui/main/collectionrecovery.h"

#include "core/language.h"
#include "ui/main/changenotifier.h"
#include "ui/shell/messagebox.h"

#include <QDateTime>
#include <QLocale>

CollectionRecovery::CollectionRecovery(Data& data, ChangeNotifier& notifier, QObject* parent)
    : QObject(parent), m_data(data) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelay);
    connect(&m_timer, &QTimer::timeout, this, &CollectionRecovery::writeNow);
    // coinCountChanged comes once per coin during an import. Each signal restarts the timer, so a
    // burst of changes leads to one write.
    connect(&notifier, &ChangeNotifier::coinCountChanged, this, &CollectionRecovery::changed);
    connect(&notifier, &ChangeNotifier::settingsChanged, this, &CollectionRecovery::changed);
    connect(&notifier, &ChangeNotifier::countriesChanged, this, &CollectionRecovery::changed);
    connect(&notifier, &ChangeNotifier::languageChanged, this, &CollectionRecovery::changed);
}

void CollectionRecovery::begin(const QString& collectionPath) {
    m_path = collectionPath;
    m_baseline = CollectionBaseline(m_data, m_path);
    m_active = true;
}

bool CollectionRecovery::offer(QWidget* parent) {
    const Recovery recovery = readRecovery(m_data, m_path);
    if (recovery.found == Recovery::Found::None)
        return false;
    // An unusable record is set aside and never offered.
    if (recovery.found == Recovery::Found::Unusable) {
        setRecoveryAside(m_path);
        return false;
    }
    const QString when = QLocale().toString(recovery.written.toLocalTime(), QLocale::ShortFormat);
    const auto answer = messageBox::show(translate(QStringLiteral("RESTORE_CHANGES")),
                                         translate(QStringLiteral("RESTORE_CHANGES_QUESTION")).replace(QLatin1Char('$'), when),
                                         messageBox::Buttons::YesNo, messageBox::Answer::Yes, parent);
    // Declining also sets the record aside, just as an unusable record is.
    if (answer != messageBox::Answer::Yes) {
        setRecoveryAside(m_path);
        return false;
    }
    applyRecovery(m_data, recovery);
    return true;
}

void CollectionRecovery::changed() {
    // Until begin, changes are ignored. After it, each restart pushes the write back until kDelay
    // passes without a change.
    if (m_active)
        m_timer.start();
}

void CollectionRecovery::saved() {
    if (!m_active)
        return;
    m_timer.stop();
    removeRecovery(m_path);
    // The new baseline is taken after the save, so later differences are measured from the saved
    // file.
    m_baseline = CollectionBaseline(m_data, m_path);
}

void CollectionRecovery::rebase(CollectionBaseline fileNow) {
    if (!m_active)
        return;
    m_baseline = std::move(fileNow);
    // Writes at once, so the record matches the new baseline without waiting for the timer.
    writeNow();
}

void CollectionRecovery::discard() {
    m_timer.stop();
    if (m_active)
        removeRecovery(m_path);
    m_active = false;
}

bool CollectionRecovery::writeNow() {
    m_timer.stop();
    if (!m_active)
        return true;
    const QByteArray changes = m_baseline.changes(m_data, QDateTime::currentDateTime());
    // With no difference left, any record is removed and the result of the removal is returned.
    if (changes.isEmpty())
        return removeRecovery(m_path);
    QString error;
    return writeRecovery(m_path, changes, error);
}
