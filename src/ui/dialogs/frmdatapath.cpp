#include "ui/dialogs/frmdatapath.h"

#include "core/language.h"
#include "files/collectionfolder.h"
#include "files/fileerror.h"
#include "ui/shell/errorbox.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QLabel* namedLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}


} // namespace

frmDataPath::frmDataPath(Session& session, std::function<void(const QString&)> saveAndSwitch, QWidget* parent)
    : QDialog(parent), lblDirHelp(namedLabel("lblDirHelp")), dirDataDir(new QTreeView),
      lblSelectedDataDir(namedLabel("lblSelectedDataDir")), lblDataPath(namedLabel("lblDataPath")),
      lblCurrentDataDir(namedLabel("lblCurrentDataDir")), lblCurrentDataPath(namedLabel("lblCurrentDataPath")),
      cmdOK(new QPushButton(QStringLiteral("OK"))), cmdCancel(new QPushButton), m_session(session),
      m_saveAndSwitch(std::move(saveAndSwitch)), m_model(new QFileSystemModel(this)) {
    setObjectName(QStringLiteral("frmDataPath"));
    dirDataDir->setObjectName(QStringLiteral("dirDataDir"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    setProperty("helpTopic", 6100);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QDir::rootPath());
    dirDataDir->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        dirDataDir->hideColumn(column);
    dirDataDir->header()->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : {static_cast<QWidget*>(lblDirHelp), static_cast<QWidget*>(dirDataDir),
                            static_cast<QWidget*>(lblSelectedDataDir), static_cast<QWidget*>(lblDataPath),
                            static_cast<QWidget*>(lblCurrentDataDir), static_cast<QWidget*>(lblCurrentDataPath)})
        layout->addWidget(widget);
    layout->addLayout(buttons);
    resize(520, 480);

    connect(dirDataDir->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { lblDataPath->setText(selectedDirectory()); });
    connect(cmdOK, &QPushButton::clicked, this, &frmDataPath::okClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    const QString start = m_session.dataPathDialogMode == 2 ? QDir::homePath() : m_session.data.dataPath();
    selectDirectory(start);
    lblCurrentDataPath->setText(m_session.data.dataPath());
    setCaptions();
}

void frmDataPath::setCaptions() {
    setWindowTitle(translate(QStringLiteral("CHANGE_DIRECTORY")));
    lblDirHelp->setText(translate(QStringLiteral("DIRECTORY_HELP")) + QLatin1Char(':'));
    lblSelectedDataDir->setText(translate(QStringLiteral("SELECTED_NEW_DIRECTORY")) + QLatin1Char(':'));
    lblCurrentDataDir->setText(translate(QStringLiteral("CURRENT_DIRECTORY")) + QLatin1Char(':'));
    cmdCancel->setText(translate(QStringLiteral("CANCEL")));
}

void frmDataPath::selectDirectory(const QString& path) {
    const QModelIndex index = m_model->index(QDir(path).absolutePath());
    if (index.isValid()) {
        dirDataDir->setCurrentIndex(index);
        dirDataDir->scrollTo(index);
    }
    lblDataPath->setText(index.isValid() ? m_model->filePath(index) : QDir::homePath());
}

QString frmDataPath::selectedDirectory() const {
    const QModelIndex index = dirDataDir->currentIndex();
    return index.isValid() ? m_model->filePath(index) : lblDataPath->text();
}

void frmDataPath::okClicked() {
    const QString target = lblDataPath->text();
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
