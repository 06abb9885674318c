/*
 * A folder picker that lists only directories of the whole file system and keeps the label
 * lblDataPath in step with the current tree item; that label's text is the target that okClicked
 * reads. What OK does depends on the session's dataPathDialogMode. Modes other than 1 only store
 * the target as the new data path. Mode 1 inspects the old and new folders and may ask whether to
 * copy. It then either hands the switch to the saveAndSwitch callback or copies the collections
 * with copyCollectionSet, reporting a failure without changing the path.
 */
#include "ui/dialogs/frmdatapath.h"

#include "core/language.h"
#include "files/collectionfolder.h"
#include "files/fileerror.h"
#include "ui/shell/errorbox.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"
#include "ui_frmdatapath.h"

#include <QDir>
#include <QFileSystemModel>

frmDataPath::frmDataPath(Session& session, SaveAndSwitch saveAndSwitch, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmDataPath>()), m_session(session),
      m_saveAndSwitch(std::move(saveAndSwitch)), m_model(new QFileSystemModel(this)) {
    m_ui->setupUi(this);
    setProperty("helpTopic", 6100);
    // No "." or ".." entries, and no files, so every item in the tree is a folder that can be
    // chosen.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // Rooting the model at the file-system root lets index(path) in selectDirectory find a folder
    // anywhere on the disk.
    m_model->setRootPath(QDir::rootPath());
    m_ui->dirDataDir->setModel(m_model);
    // The columns after the name column (size, type, date) are hidden, so the tree shows names
    // only.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_ui->dirDataDir->hideColumn(column);

    // Clicks and keyboard moves both update the label, so okClicked always sees the folder last
    // made current.
    connect(m_ui->dirDataDir->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { m_ui->lblDataPath->setText(selectedDirectory()); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmDataPath::okClicked);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // In mode 2 the tree starts at the home folder instead of the current data path.
    const QString start = m_session.dataPathDialogMode == 2 ? QDir::homePath() : m_session.data.dataPath();
    selectDirectory(start);
    m_ui->lblCurrentDataPath->setText(m_session.data.dataPath());
    setCaptions();
}

frmDataPath::~frmDataPath() = default;

void frmDataPath::setCaptions() {
    setWindowTitle(translate(QStringLiteral("CHANGE_DIRECTORY")));
    m_ui->lblDirHelp->setText(translate(QStringLiteral("DIRECTORY_HELP")) + QLatin1Char(':'));
    m_ui->lblSelectedDataDir->setText(translate(QStringLiteral("SELECTED_NEW_DIRECTORY")) + QLatin1Char(':'));
    m_ui->lblCurrentDataDir->setText(translate(QStringLiteral("CURRENT_DIRECTORY")) + QLatin1Char(':'));
    m_ui->cmdCancel->setText(translate(QStringLiteral("CANCEL")));
}

void frmDataPath::selectDirectory(const QString& path) {
    // A relative path resolves against the working directory; a path the model does not know gives
    // an invalid index, and the tree keeps its current item.
    const QModelIndex index = m_model->index(QDir(path).absolutePath());
    if (index.isValid()) {
        m_ui->dirDataDir->setCurrentIndex(index);
        m_ui->dirDataDir->scrollTo(index);
    }
    // For an unknown path the label falls back to the home folder, so pressing OK then targets the
    // home folder, not the requested path.
    m_ui->lblDataPath->setText(index.isValid() ? m_model->filePath(index) : QDir::homePath());
}

QString frmDataPath::selectedDirectory() const {
    const QModelIndex index = m_ui->dirDataDir->currentIndex();
    // With no current item the label's text stands, for example the home-folder fallback of
    // selectDirectory.
    return index.isValid() ? m_model->filePath(index) : m_ui->lblDataPath->text();
}

// The folders are compared by what they are, not how they are spelled: choosing the current folder again
// under another spelling changes nothing.
void frmDataPath::okClicked() {
    const QString target = m_ui->lblDataPath->text();
    const QString current = m_session.data.dataPath();
    const int mode = m_session.dataPathDialogMode;
    // In mode 2 the same-folder shortcut is skipped, so the folder is stored through the next
    // branch even when it equals the current one.
    if (mode != 2 && isSameFolder(target, current)) {
        accept();
        return;
    }
    // Modes 2 and 3 store the target at once, with no inspection or copying.
    if (mode != 1) {
        m_session.data.setDataPath(target);
        accept();
        return;
    }
    // Only two tests are made on these results below: a non-zero inNew raises the question and is
    // passed on as a flag, and an inOld of 2 is passed on as the other flag.
    const int inOld = inspectDataFolder(current);
    const int inNew = inspectDataFolder(target);
    // When inNew is 0 nothing is asked and the collections are copied straight away.
    if (inNew != 0) {
        const auto answer = messageBox::show(translate(QStringLiteral("INITIALISE_NEW_DIRECTORY")),
                                             translate(QStringLiteral("COPY_QUESTION")),
                                             messageBox::Buttons::YesNoCancel, messageBox::Answer::No, this);
        if (answer == messageBox::Answer::Cancel)
            return;
        if (answer == messageBox::Answer::No) {
            // The No answer switches without copying; with no callback, or when it returns false,
            // the window stays open.
            if (m_saveAndSwitch && m_saveAndSwitch(target))
                accept();
            return;
        }
    }
    copyCollections(current, target, inOld, inNew);
}

// Nothing of the chosen folder is deleted: what the copies replace is set aside into its backups/ and named.
void frmDataPath::copyCollections(const QString& source, const QString& target, int inOld, int inNew) {
    const QString title = translate(QStringLiteral("INITIALISE_NEW_DIRECTORY"));
    // A notice before the long copy; its answer is not used.
    messageBox::show(title,
                     translate(QStringLiteral("COPY_USER_DATA")) + QLatin1Char('\n') +
                         translate(QStringLiteral("LONG_PROCESS")),
                     messageBox::Buttons::Ok, messageBox::Answer::Ok, this);
    const FolderChange change = copyCollectionSet(source, target, inOld == 2, inNew != 0);
    // On failure the data path is left as it was and the window stays open.
    if (!change.failure.isEmpty()) {
        reportCopyError(change);
        return;
    }
    if (!change.setAside.isEmpty())
        messageBox::show(title, translate(QStringLiteral("COLLECTIONS_SET_ASIDE")).replace(QLatin1Char('$'), change.setAside),
                         messageBox::Buttons::Ok, messageBox::Answer::Ok, this);
    // The data path changes only after a copy without failure.
    m_session.data.setDataPath(target);
    accept();
}

void frmDataPath::reportCopyError(const FolderChange& change) {
    const QString source = QStringLiteral("frmDataPath");
    // When nothing was changed a plain error box is enough; otherwise the message says where the
    // folder's earlier contents can be found, naming the chosen folder when nothing was set aside.
    if (!change.changed) {
        showErrorBox(QStringLiteral("COPY_ERROR_MESSAGE"), source, change.number, change.failure, this);
        return;
    }
    const QString aside = change.setAside.isEmpty() ? m_ui->lblDataPath->text() : change.setAside;
    messageBox::show(translate(QStringLiteral("ERROR_OCCURRED")),
                     translate(QStringLiteral("COPY_ERROR_PARTIAL")).replace(QLatin1Char('$'), aside) +
                         QStringLiteral("\n\n") + errorDetails(source, change.number, change.failure),
                     messageBox::Buttons::Ok, messageBox::Answer::Ok, this);
}
