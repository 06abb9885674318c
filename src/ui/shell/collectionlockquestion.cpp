/*
 * Checks a collection's lock before opening it. If another live process holds the lock, the
 * collector chooses among read-only, anyway and cancel; the lock is then taken unless the session
 * ends read-only or is cancelled.
 */
#include "ui/shell/collectionlockquestion.h"

#include "core/language.h"
#include "files/collectionlock.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"

#include <QDir>
#include <QLocale>

namespace {

// The buttons of the question, from left to right.
constexpr int kReadOnly = 0;
// Matches the button order given to messageBox::choose; index 2 is Cancel.
constexpr int kAnyway = 1;

QString holderText(const LockHolder& holder) {
    return translate(QStringLiteral("COLLECTION_LOCK_HOLDER"))
        .arg(holder.user, holder.host, QString::number(holder.pid),
             interfaceLocale().toString(holder.heartbeat.toLocalTime(), QLocale::ShortFormat));
}

int askAboutLock(const QString& path, const LockHolder& holder, QWidget* parent) {
    const QString text = translate(QStringLiteral("COLLECTION_LOCKED"))
                             .replace(QLatin1Char('$'), QDir::toNativeSeparators(path) + QLatin1Char('\n') + holderText(holder));
    return messageBox::choose(translate(QStringLiteral("INFORMATION_TITLE")), text,
                              {translate(QStringLiteral("OPEN_READ_ONLY")), translate(QStringLiteral("OPEN_ANYWAY")),
                               translate(QStringLiteral("CANCEL"))},
                              parent);
}

} // namespace

bool settleCollectionLock(Session& session, QWidget* parent) {
    if (session.readOnly)
        return true;
    const QString path = session.collectionPath();
    const std::optional<LockHolder> holder = readLock(path);
    // Only a fresh lock held by another process asks; a stale lock or one of this process is
    // simply taken.
    if (holder && !holder->isThisProcess() && !holder->isStale(QDateTime::currentDateTimeUtc())) {
        const int choice = askAboutLock(path, *holder, parent);
        if (choice == kReadOnly) {
            session.readOnly = true;
            return true;
        }
        // Cancel and any other answer stop the opening.
        if (choice != kAnyway)
            return false;
    }
    QString error;
    // The error text is not looked at: a lock that cannot be written still lets the collection
    // open.
    session.lock.take(path, error);
    return true;
}
