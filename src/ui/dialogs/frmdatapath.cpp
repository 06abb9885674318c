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

frmDataPath::frmDataPath(Session& session, std::function<void(const QString&)> saveAndSwitch, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmDataPath>()), m_session(session),
      m_saveAndSwitch(std::move(saveAndSwitch)), m_model(new QFileSystemModel(this)) {
    m_ui->setupUi(this);
    setProperty("helpTopic", 6100);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QDir::rootPath());
    m_ui->dirDataDir->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_ui->dirDataDir->hideColumn(column);

    connect(m_ui->dirDataDir->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { m_ui->lblDataPath->setText(selectedDirectory()); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmDataPath::okClicked);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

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
    const QModelIndex index = m_model->index(QDir(path).absolutePath());
    if (index.isValid()) {
        m_ui->dirDataDir->setCurrentIndex(index);
        m_ui->dirDataDir->scrollTo(index);
    }
    m_ui->lblDataPath->setText(index.isValid() ? m_model->filePath(index) : QDir::homePath());
}

QString frmDataPath::selectedDirectory() const {
    const QModelIndex index = m_ui->dirDataDir->currentIndex();
    return index.isValid() ? m_model->filePath(index) : m_ui->lblDataPath->text();
}

void frmDataPath::okClicked() {
    const QString target = m_ui->lblDataPath->text();
    const QString current = m_session.data.dataPath();
    if (m_session.dataPathDialogMode != 1) {
        m_session.data.setDataPath(target);
        accept();
        return;
    }
    if (target == current) {
        accept();
        return;
    }
    const int inOld = inspectDataFolder(current);
    const int inNew = inspectDataFolder(target);
    if (inNew != 0) {
        const auto answer = messageBox::show(translate(QStringLiteral("INITIALISE_NEW_DIRECTORY")),
                                             translate(QStringLiteral("COPY_QUESTION")),
                                             messageBox::Buttons::YesNoCancel, messageBox::Answer::No, this);
        if (answer == messageBox::Answer::Cancel)
            return;
        if (answer == messageBox::Answer::No) {
            if (m_saveAndSwitch)
                m_saveAndSwitch(target);
            accept();
            return;
        }
        if (!replaceCollections(target, inNew))
            return;
    }
    messageBox::show(translate(QStringLiteral("INITIALISE_NEW_DIRECTORY")),
                     translate(QStringLiteral("COPY_USER_DATA")) + QLatin1Char('\n') +
                         translate(QStringLiteral("LONG_PROCESS")),
                     messageBox::Buttons::Ok, messageBox::Answer::Ok, this);
    if (!copyCollections(current, target, inOld))
        return;
    m_session.data.setDataPath(target);
    accept();
}

bool frmDataPath::replaceCollections(const QString& target, int found) {
    const QString failure = removeCollectionSet(target, found == 2);
    if (!failure.isEmpty())
        reportCopyError(failure);
    return failure.isEmpty();
}

bool frmDataPath::copyCollections(const QString& source, const QString& target, int found) {
    const QString failure = copyCollectionSet(source, target, found == 2);
    if (!failure.isEmpty())
        reportCopyError(failure);
    return failure.isEmpty();
}

void frmDataPath::reportCopyError(const QString& description) {
    showErrorBox(QStringLiteral("COPY_ERROR_MESSAGE"), QStringLiteral("frmDataPath"), FileError::FileNotFound, description,
                 this);
}
