/*
 * Runs the collection chooser shown at start. setUp makes sure a data directory exists, lists the
 * collection files found there, and then either shows this window or goes straight to the main
 * window through the openMain callback. fillCollectionList fills the list rows together with the
 * parallel lists m_entryTexts and m_entryFileNames, and every action finds its file by matching
 * the selected row's text against m_entryTexts. Opening, creating and deleting write the file name
 * and user number into the shared session before acting; restoring and changing the directory go
 * through their own windows and then refill the list.
 */
#include "ui/dialogs/frmuser.h"

#include "core/language.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "ui/dialogs/frmdatapath.h"
#include "ui/dialogs/frmrestore.h"
#include "ui/shell/dialogrunner.h"
#include "ui/shell/errorbox.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"
#include "ui_frmuser.h"

#include <QDir>

namespace {
// Reports a collection file name that yields no number; every action that needs the number uses
// this.
void reportBadName(const QString& fileName) {
    showError(QStringLiteral("frmUser"), FileError::TypeMismatch,
              QStringLiteral("Type mismatch (%1)").arg(fileName));
}
} // namespace

frmUser::frmUser(Session& session, std::function<void()> openMain, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmUser>()), m_session(session), m_openMain(std::move(openMain)) {
    m_ui->setupUi(this);
    setProperty("helpTopic", 6000);
    setCaptions();

    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmUser::openSelected);
    connect(m_ui->lstUsers, &QListWidget::itemDoubleClicked, this, &frmUser::openSelected);
    connect(m_ui->cmdNew, &QPushButton::clicked, this, &frmUser::newCollection);
    connect(m_ui->cmdDelete, &QPushButton::clicked, this, &frmUser::deleteSelected);
    connect(m_ui->cmdRestore, &QPushButton::clicked, this, &frmUser::restoreSelected);
    connect(m_ui->cmdChangeDataDir, &QPushButton::clicked, this, &frmUser::changeDataDirectory);
    // Checking the box sets showUserDialog to false, and unchecking it sets it to true.
    connect(m_ui->chkDisplay, &QCheckBox::clicked, this,
            [this](bool checked) { m_session.data.setShowUserDialog(!checked); });
}

frmUser::~frmUser() = default;

frmUser::Outcome frmUser::setUp() {
    // Loops until the data path is non-empty and exists. The empty test is needed because QDir
    // treats an empty path as the current directory, which exists. Each round shows the data
    // directory window in mode 2, and cancelling it ends the chooser.
    while (!QDir(m_session.data.dataPath()).exists() || m_session.data.dataPath().isEmpty()) {
        m_session.dataPathDialogMode = 2;
        frmDataPath dialog(m_session, {}, this);
        if (dialogRunner::run(dialog) != QDialog::Accepted)
            return Outcome::Ended;
    }
    m_dataPathShown = shortenedDataPath(m_session.data.dataPath());
    m_session.dataPathDialogMode = 1;
    fillCollectionList();
    // With no collection yet, the first one is started as cbk_user.dat with user number 1, and
    // this window is never shown.
    if (m_ui->lstUsers->count() == 0) {
        m_session.userFileName = QStringLiteral("cbk_user.dat");
        m_session.data.setUserNumber(1);
        m_openMain();
        return Outcome::MainOpened;
    }
    // With one collection the show box is offered. With several it is hidden and showUserDialog is
    // forced on, since a choice must be made.
    const bool several = m_ui->lstUsers->count() > 1;
    m_ui->chkDisplay->setVisible(!several);
    m_ui->chkDisplay->setChecked(false);
    if (several)
        m_session.data.setShowUserDialog(true);
    m_ui->cmdOK->setEnabled(true);
    m_ui->cmdDelete->setEnabled(true);
    m_ui->cmdRestore->setEnabled(true);
    selectLast();
    // One collection with the window turned off: the last row, which is the only one, opens at
    // once.
    if (!several && !m_session.data.showUserDialog()) {
        openSelected();
        return Outcome::MainOpened;
    }
    // Captions are set again because m_dataPathShown is only known now, and fillCollectionList may
    // have changed the language through determineLanguage.
    setCaptions();
    show();
    return Outcome::Shown;
}

void frmUser::setCaptions() {
    setWindowTitle(QLatin1Char(' ') + translate(QStringLiteral("CHOOSE_COLLECTION")));
    m_ui->lblCurrentDataPath->setText(translate(QStringLiteral("LOAD_DATA_FROM")) + QStringLiteral(":\n") +
                                      m_dataPathShown);
    m_ui->cmdNew->setText(translate(QStringLiteral("NEW_COLLECTION")));
    m_ui->cmdDelete->setText(translate(QStringLiteral("DELETE")));
    m_ui->cmdRestore->setText(translate(QStringLiteral("RESTORE_BACKUP")));
    m_ui->cmdChangeDataDir->setText(translate(QStringLiteral("CHANGE_DIRECTORY")));
    m_ui->chkDisplay->setText(translate(QStringLiteral("SHOW_DIALOG")));
}

void frmUser::fillCollectionList() {
    m_ui->lstUsers->clear();
    m_entryTexts.clear();
    m_entryFileNames.clear();
    QString newest;
    // When listCollections reports a file through `newest`, the language is taken from that file
    // before any text below is translated.
    for (const CollectionEntry& entry : listCollections(m_session.data.dataPath(), &newest)) {
        m_entryTexts.append(entry.text);
        m_entryFileNames.append(entry.fileName);
    }
    if (!newest.isEmpty())
        determineLanguage(m_session.data.dataPath() + QLatin1Char('/') + newest);
    // The loop takes the texts by reference, so $$$ is replaced in m_entryTexts as well. The
    // stored texts therefore stay equal to the row texts that selectedCollectionFile compares.
    const QString noName = translate(QStringLiteral("NO_USERNAME"));
    for (QString& text : m_entryTexts) {
        text.replace(QStringLiteral("$$$"), noName);
        m_ui->lstUsers->addItem(text);
    }
}

// Returns one more than the highest number found in the file names: files numbered 1, 2 and 5 give
// 6, and an empty list gives 1. A name without a number throws FileError, which newCollection
// turns into an error message.
int frmUser::nextCollectionNumber() const {
    int highest = 0;
    for (const QString& name : m_entryFileNames) {
        const auto number = collectionNumberOf(name);
        if (!number)
            throw FileError(name, FileError::TypeMismatch, QStringLiteral("Type mismatch (%1)").arg(name));
        highest = std::max(highest, *number);
    }
    return highest + 1;
}

QString frmUser::selectedCollectionFile() const {
    const QListWidgetItem* item = m_ui->lstUsers->currentItem();
    if (!item)
        return QString();
    // Matches by text, not by row position, so the last entry with equal text wins. With no
    // current item or no match, the result is empty.
    QString found;
    for (int i = 0; i < m_entryTexts.size(); ++i)
        if (m_entryTexts[i] == item->text())
            found = m_entryFileNames[i];
    return found;
}

void frmUser::selectLast() {
    if (m_ui->lstUsers->count() > 0)
        m_ui->lstUsers->setCurrentRow(m_ui->lstUsers->count() - 1);
}

void frmUser::openSelected() {
    const QString fileName = selectedCollectionFile();
    const auto number = collectionNumberOf(fileName);
    // Without a number for the file, nothing is written to the session and the main window is not
    // opened.
    if (!number) {
        reportBadName(fileName);
        return;
    }
    m_session.userFileName = fileName;
    m_session.data.setUserNumber(static_cast<qint16>(*number));
    if (m_ui->lstUsers->count() > 1)
        m_session.showDialogAtStartForced = true;
    m_openMain();
}

void frmUser::newCollection() {
    int number = 0;
    try {
        number = nextCollectionNumber();
    } catch (const FileError& error) {
        reportBadName(error.path());
        return;
    }
    m_session.userFileName = collectionFileName(number);
    m_session.data.setUserNumber(static_cast<qint16>(number));
    m_session.data.setTreatMaybeSpecialAsSpecial(true);
    m_session.data.setHideValue2Columns(true);
    // An existing entry plus the new collection makes at least two, so the same flag is set that
    // openSelected sets for several collections.
    if (m_ui->lstUsers->count() >= 1)
        m_session.showDialogAtStartForced = true;
    m_openMain();
}

void frmUser::deleteSelected() {
    QListWidgetItem* item = m_ui->lstUsers->currentItem();
    if (!item)
        return;
    const QString fileName = selectedCollectionFile();
    const auto answer = messageBox::show(
        translate(QStringLiteral("DELETE_COLLECTION")),
        translate(QStringLiteral("CONFIRM_DELETE_1")) + entryUserName(item->text()) +
            translate(QStringLiteral("CONFIRM_DELETE_2")),
        messageBox::Buttons::OkCancel, messageBox::Answer::Ok, this);
    // Cancel or closing the question leaves both the files and the list unchanged.
    if (answer != messageBox::Answer::Ok)
        return;
    const auto number = collectionNumberOf(fileName);
    if (!number) {
        reportBadName(fileName);
        return;
    }
    // The user number is set before deleting because deleteCollectionFiles passes the session's
    // user number string to deleteCollection.
    m_session.data.setUserNumber(static_cast<qint16>(*number));
    if (!deleteCollectionFiles(fileName))
        return;
    // takeItem detaches the row and delete frees it. m_entryTexts and m_entryFileNames keep their
    // entry until the next fillCollectionList.
    delete m_ui->lstUsers->takeItem(m_ui->lstUsers->row(item));
    // Down to one collection, the show box comes back, as setUp offers it when there is a single
    // collection.
    if (m_ui->lstUsers->count() == 1)
        m_ui->chkDisplay->setVisible(true);
    if (m_ui->lstUsers->count() > 0) {
        selectLast();
    } else {
        // With an empty list, only New and Change directory remain enabled.
        m_ui->cmdDelete->setEnabled(false);
        m_ui->cmdRestore->setEnabled(false);
        m_ui->cmdOK->setEnabled(false);
    }
}

// The collection is set aside into backups/, not deleted; the collector is told where it went.
bool frmUser::deleteCollectionFiles(const QString& fileName) {
    // deleteCollection reports through FolderChange. A non-empty failure is shown with its number
    // and stops the row removal; otherwise setAside goes in for the $ of the message.
    const FolderChange change =
        deleteCollection(m_session.data.dataPath(), fileName, m_session.data.getUserNumberString());
    if (!change.failure.isEmpty()) {
        showError(QStringLiteral("frmUser"), change.number, change.failure);
        return false;
    }
    messageBox::show(translate(QStringLiteral("DELETE_COLLECTION")),
                     translate(QStringLiteral("COLLECTION_MOVED_TO_BACKUPS")).replace(QLatin1Char('$'), change.setAside),
                     messageBox::Buttons::Ok, messageBox::Answer::Ok, this);
    return true;
}

void frmUser::restoreSelected() {
    const QString fileName = selectedCollectionFile();
    if (fileName.isEmpty())
        return;
    // frmRestore gets the full path of the selected file. With no copies it would have nothing to
    // accept, so the collector is told this and the window is not run.
    frmRestore window(m_session.data.dataPath() + QLatin1Char('/') + fileName, this);
    if (!window.hasCopies()) {
        messageBox::show(translate(QStringLiteral("RESTORE_BACKUP")), translate(QStringLiteral("NO_BACKUPS")),
                         messageBox::Buttons::Ok, messageBox::Answer::Ok, this);
        return;
    }
    if (dialogRunner::run(window) != QDialog::Accepted)
        return;
    fillCollectionList(); // the entry shows the restored copy's user name and time
    selectLast();
}

void frmUser::changeDataDirectory() {
    const QString before = m_session.data.dataPath();
    // Mode 3 is set while the data directory window runs, then set back to 1, the value setUp
    // leaves.
    m_session.dataPathDialogMode = 3;
    frmDataPath dialog(m_session, {}, this);
    dialogRunner::run(dialog);
    m_session.dataPathDialogMode = 1;
    // An unchanged path needs no new set-up.
    if (m_session.data.dataPath() == before)
        return;
    // The window is hidden first so it stays hidden if setUp opens the main window at once. setUp
    // shows it again when a choice is needed, and rejects it on Ended.
    hide();
    if (setUp() == Outcome::Ended)
        reject();
}
