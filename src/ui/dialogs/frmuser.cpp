#include "ui/dialogs/frmuser.h"

#include "core/language.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "ui/dialogs/frmdatapath.h"
#include "ui/shell/errorbox.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton* namedButton(const char* name, const QString& text = QString()) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

void reportBadName(const QString& fileName) {
    showError(QStringLiteral("frmUser"), FileError::TypeMismatch,
              QStringLiteral("Type mismatch (%1)").arg(fileName));
}
} // namespace

frmUser::frmUser(Session& session, std::function<void()> openMain, QWidget* parent)
    : QDialog(parent), lblCurrentDataPath(new QLabel), lstUsers(new QListWidget), cmdNew(namedButton("cmdNew")),
      cmdDelete(namedButton("cmdDelete")), cmdOK(namedButton("cmdOK", QStringLiteral("OK"))),
      cmdChangeDataDir(namedButton("cmdChangeDataDir")), chkDisplay(new QCheckBox), m_session(session),
      m_openMain(std::move(openMain)) {
    setObjectName(QStringLiteral("frmUser"));
    lblCurrentDataPath->setObjectName(QStringLiteral("lblCurrentDataPath"));
    lstUsers->setObjectName(QStringLiteral("lstUsers"));
    chkDisplay->setObjectName(QStringLiteral("chkDisplay"));
    setProperty("helpTopic", 6000);
    lstUsers->setSortingEnabled(true);
    lstUsers->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdNew, cmdDelete, cmdChangeDataDir})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCurrentDataPath);
    layout->addWidget(lstUsers);
    layout->addWidget(chkDisplay);
    layout->addLayout(buttons);
    cmdOK->setDefault(true);
    resize(520, 320);

    connect(cmdOK, &QPushButton::clicked, this, &frmUser::openSelected);
    connect(lstUsers, &QListWidget::itemDoubleClicked, this, &frmUser::openSelected);
    connect(cmdNew, &QPushButton::clicked, this, &frmUser::newCollection);
    connect(cmdDelete, &QPushButton::clicked, this, &frmUser::deleteSelected);
    connect(cmdChangeDataDir, &QPushButton::clicked, this, &frmUser::changeDataDirectory);
    connect(chkDisplay, &QCheckBox::clicked, this,
            [this](bool checked) { m_session.data.setShowUserDialog(!checked); });
}

frmUser::Outcome frmUser::setUp() {
    while (!QDir(m_session.data.dataPath()).exists() || m_session.data.dataPath().isEmpty()) {
        m_session.dataPathDialogMode = 2;
        frmDataPath dialog(m_session, {}, this);
        if (dialog.exec() != QDialog::Accepted)
            return Outcome::Ended;
    }
    m_dataPathShown = shortenedDataPath(m_session.data.dataPath());
    m_session.dataPathDialogMode = 1;
    fillCollectionList();
    if (lstUsers->count() == 0) {
        m_session.userFileName = QStringLiteral("cbk_user.dat");
        m_session.data.setUserNumber(1);
        m_openMain();
        return Outcome::MainOpened;
    }
    const bool several = lstUsers->count() > 1;
    chkDisplay->setVisible(!several);
    chkDisplay->setChecked(false);
    if (several)
        m_session.data.setShowUserDialog(true);
    cmdOK->setEnabled(true);
    cmdDelete->setEnabled(true);
    selectLast();
    if (!several && !m_session.data.showUserDialog()) {
        openSelected();
        return Outcome::MainOpened;
    }
    setCaptions();
    show();
    return Outcome::Shown;
}

void frmUser::setCaptions() {
    setWindowTitle(QLatin1Char(' ') + translate(QStringLiteral("CHOOSE_COLLECTION")));
    lblCurrentDataPath->setText(translate(QStringLiteral("LOAD_DATA_FROM")) + QStringLiteral(":\n") + m_dataPathShown);
    cmdNew->setText(translate(QStringLiteral("NEW_COLLECTION")));
    cmdDelete->setText(translate(QStringLiteral("DELETE")));
    cmdChangeDataDir->setText(translate(QStringLiteral("CHANGE_DIRECTORY")));
    chkDisplay->setText(translate(QStringLiteral("SHOW_DIALOG")));
}

void frmUser::fillCollectionList() {
    lstUsers->clear();
    m_entryTexts.clear();
    m_entryFileNames.clear();
    QString newest;
    for (const CollectionEntry& entry : listCollections(m_session.data.dataPath(), &newest)) {
        m_entryTexts.append(entry.text);
        m_entryFileNames.append(entry.fileName);
    }
    if (!newest.isEmpty())
        determineLanguage(m_session.data.dataPath() + QLatin1Char('/') + newest);
    const QString noName = translate(QStringLiteral("NO_USERNAME"));
    for (QString& text : m_entryTexts) {
        text.replace(QStringLiteral("$$$"), noName);
        lstUsers->addItem(text);
    }
}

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
    const QListWidgetItem* item = lstUsers->currentItem();
    if (!item)
        return QString();
    QString found;
    for (int i = 0; i < m_entryTexts.size(); ++i)
        if (m_entryTexts[i] == item->text())
            found = m_entryFileNames[i];
    return found;
}

void frmUser::selectLast() {
    if (lstUsers->count() > 0)
        lstUsers->setCurrentRow(lstUsers->count() - 1);
}

void frmUser::openSelected() {
    const QString fileName = selectedCollectionFile();
    const auto number = collectionNumberOf(fileName);
    if (!number) {
        reportBadName(fileName);
        return;
    }
    m_session.userFileName = fileName;
    m_session.data.setUserNumber(static_cast<qint16>(*number));
    if (lstUsers->count() > 1)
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
    if (lstUsers->count() >= 1)
        m_session.showDialogAtStartForced = true;
    m_openMain();
}

void frmUser::deleteSelected() {
    QListWidgetItem* item = lstUsers->currentItem();
    if (!item)
        return;
    const QString fileName = selectedCollectionFile();
    const auto answer = messageBox::show(
        translate(QStringLiteral("DELETE_COLLECTION")),
        translate(QStringLiteral("CONFIRM_DELETE_1")) + entryUserName(item->text()) +
            translate(QStringLiteral("CONFIRM_DELETE_2")),
        messageBox::Buttons::OkCancel, messageBox::Answer::Ok, this);
    if (answer != messageBox::Answer::Ok)
        return;
    const auto number = collectionNumberOf(fileName);
    if (!number) {
        reportBadName(fileName);
        return;
    }
    m_session.data.setUserNumber(static_cast<qint16>(*number));
    deleteCollectionFiles(fileName);
    delete lstUsers->takeItem(lstUsers->row(item));
    if (lstUsers->count() == 1)
        chkDisplay->setVisible(true);
    if (lstUsers->count() > 0) {
        selectLast();
    } else {
        cmdDelete->setEnabled(false);
        cmdOK->setEnabled(false);
    }
}

void frmUser::deleteCollectionFiles(const QString& fileName) {
    const QString failure =
        deleteCollection(m_session.data.dataPath(), fileName, m_session.data.getUserNumberString());
    if (!failure.isEmpty())
        showError(QStringLiteral("frmUser"), FileError::FileNotFound, failure);
}

void frmUser::changeDataDirectory() {
    const QString before = m_session.data.dataPath();
    m_session.dataPathDialogMode = 3;
    frmDataPath dialog(m_session, {}, this);
    dialog.exec();
    m_session.dataPathDialogMode = 1;
    if (m_session.data.dataPath() == before)
        return;
    hide();
    if (setUp() == Outcome::Ended)
        reject();
}
