/*
 * Builds the restore window for one collection file. The constructor lists that file's backup
 * copies, newest first, and accept restores the row that is picked. frmUser checks hasCopies
 * before running the window, because an empty list leaves nothing to accept. A failed restore
 * keeps the window open, so another copy can be tried.
 */
#include "ui/dialogs/frmrestore.h"

#include "core/language.h"
#include "files/backups.h"
#include "ui/shell/messagebox.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One list line: the copy's save time, three spaces, then the file's size in the current locale's
// data size format.
QString entryText(const QString& copy) {
    return backupTimeText(copy) + QStringLiteral("   ") + QLocale().formattedDataSize(QFileInfo(copy).size());
}

} // namespace

frmRestore::frmRestore(const QString& collectionPath, QWidget* parent)
    : QDialog(parent), m_path(collectionPath), m_copies(backupsNewestFirst(collectionPath)), m_list(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmRestore"));
    setWindowTitle(QLatin1Char(' ') + translate(QStringLiteral("RESTORE_BACKUP")));
    setProperty("helpTopic", 6000);
    m_list->setObjectName(QStringLiteral("lstCopies"));
    for (const QString& copy : m_copies)
        m_list->addItem(entryText(copy));
    // Row 0 is the newest copy. With no copies there is no current row, and accept then returns at
    // once.
    m_list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(translate(QStringLiteral("RESTORE_BACKUP")));
    connect(buttons, &QDialogButtonBox::accepted, this, &frmRestore::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmRestore::reject);
    // A double click has already made the clicked row current, so accepting restores that row.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmRestore::accept);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(translate(QStringLiteral("RESTORE_CHOOSE")), this);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(420, 360);
}

bool frmRestore::hasCopies() const { return !m_copies.isEmpty(); }

void frmRestore::accept() {
    // With no selection (row -1) or a row outside m_copies, accept returns and the window stays
    // open.
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_copies.size())
        return;
    QString error;
    // On failure, the error text goes in for the $ of the message and the window stays open for
    // another choice.
    if (!restoreBackup(m_path, m_copies[row], error)) {
        messageBox::show(translate(QStringLiteral("ERROR_OCCURRED")),
                         translate(QStringLiteral("RESTORE_FAILED")).replace(QLatin1Char('$'), error),
                         messageBox::Buttons::Ok, messageBox::Answer::Ok, this);
        return;
    }
    messageBox::show(translate(QStringLiteral("RESTORE_BACKUP")),
                     translate(QStringLiteral("BACKUP_RESTORED")).replace(QLatin1Char('$'), backupTimeText(m_copies[row])),
                     messageBox::Buttons::Ok, messageBox::Answer::Ok, this);
    // The window closes only after a successful restore, so an Accepted result tells the caller
    // that a copy was restored.
    QDialog::accept();
}
