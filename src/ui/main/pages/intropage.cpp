#include "ui/main/pages/intropage.h"

#include "core/language.h"
#include "core/programpaths.h"
#include "files/fileerror.h"
#include "model/data.h"
#include "ui/controls/animationview.h"
#include "ui/controls/named.h"
#include "ui/controls/richtextbox.h"
#include "ui/main/changenotifier.h"
#include "ui/main/mainlayout.h"
#include "ui/main/pages/fontfamily.h"
#include "ui/pictures/picturerenderer.h"
#include "ui/shell/errorbox.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kTitleHeight = 56;
constexpr int kGeneralNotesShown = -2; // what m_contentShown holds while the general notes are open

QPushButton* button(const char* name, QWidget* parent) { return named(new QPushButton(parent), name); }

} // namespace

IntroPage::IntroPage(Data& data, ChangeNotifier& notifier, QWidget* parent)
    : QWidget(parent), m_data(data), fraContent(buildTitle()), picMap(named(new QLabel(this), "picMap")),
      lblMapCopyright(named(new QLabel(picMap), "lblMapCopyright")),
      rtbContent(new RichTextBox(QStringLiteral("rtbContent"), this)), cmdOptions(button("cmdOptions", this)),
      cmdSave(button("cmdSave", this)), cmdCancel(button("cmdCancel", this)),
      cmdGeneralNotes(button("cmdGeneralNotes", this)), cmdImport(button("cmdImport", this)),
      rtbGeneralNotes(new RichTextBox(QStringLiteral("rtbGeneralNotes"), this)), fraOverviewIntro(buildOverviewBox()),
      fraOverviewToday(buildTodayBox()) {
    setObjectName(QStringLiteral("fraIntro"));
    picMap->setMouseTracking(true);
    picMap->installEventFilter(this);
    lblMapCopyright->hide();
    rtbContent->setReadOnly(true);
    lblContent->setBuddy(rtbContent); // the title names the shown document for screen readers
    rtbContent->hide();
    rtbGeneralNotes->hide();
    connect(cmdGeneralNotes, &QPushButton::clicked, this, &IntroPage::showGeneralNotes);
    connect(cmdSave, &QPushButton::clicked, this, &IntroPage::saveClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &IntroPage::cancelClicked);
    connect(cmdOptions, &QPushButton::clicked, this, &IntroPage::optionsClicked);
    connect(cmdImport, &QPushButton::clicked, this, &IntroPage::importClicked);
    connect(&notifier, &ChangeNotifier::languageChanged, this, &IntroPage::changeLanguage);
    connect(&notifier, &ChangeNotifier::coinCountChanged, this, &IntroPage::refreshOverview);
    // An import counts the whole collection once, when its last coin is in.
    connect(&notifier, &ChangeNotifier::manyCountsChanging, this, [this] { m_manyCountsChanging = true; });
    connect(&notifier, &ChangeNotifier::manyCountsChanged, this, [this] {
        m_manyCountsChanging = false;
        refreshOverview();
    });
    // The title, four content buttons and, from the bottom, save and cancel, the overview, settings and notes
    // (today's changes give way first): the page fits in the window's designed size.
    setMinimumSize(560, 430);
}

QFrame* IntroPage::buildTitle() {
    auto* frame = named(new QFrame(this), "fraContent");
    frame->setFrameShape(QFrame::StyledPanel);
    dxgContent = named(new AnimationView(frame), "dxgContent");
    lblContent = named(new QLabel(frame), "lblContent");
    lblContent->setTextFormat(Qt::PlainText);
    QFont big = lblContent->font();
    big.setPointSize(20);
    lblContent->setFont(big);
    lblIntroVersion = named(new QLabel(frame), "lblIntroVersion");
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 2, 8, 2);
    row->addWidget(dxgContent);
    row->addWidget(lblContent, 1);
    row->addWidget(lblIntroVersion, 0, Qt::AlignRight | Qt::AlignBottom);
    return frame;
}

// The intro tab shows the map under the program's name, with the version, as content button 0 does.
void IntroPage::showPage() {
    showMap();
    m_contentShown = 0;
    lblContent->setText(contentCaption());
    lblIntroVersion->show();
    loadMap();
    refreshOverview();
}

void IntroPage::showGeneralNotes() {
    m_contentShown = kGeneralNotesShown;
    picMap->hide();
    lblMapCopyright->hide();
    rtbContent->hide();
    lblIntroVersion->hide();
    lblContent->setText(contentCaption());
    rtbGeneralNotes->setCaretPosition(0);
    rtbGeneralNotes->show();
    rtbGeneralNotes->setFocus();
}

void IntroPage::setVersionText(const QString& text) { lblIntroVersion->setText(text); }

void IntroPage::appendToVersionText(const QString& text) { lblIntroVersion->setText(lblIntroVersion->text() + text); }

bool IntroPage::loadEuropeFlag(const QString& path) { return dxgContent->loadFile(path); }

void IntroPage::buildContentButtons() {
    qDeleteAll(cmdContent);
    cmdContent.clear();
    for (int i = 0; i < m_data.getNumberOfContentFiles(); ++i) {
        QPushButton* content = named(new QPushButton(this), qPrintable(QStringLiteral("cmdContent_%1").arg(i)));
        connect(content, &QPushButton::clicked, this, [this, i] { showContent(i); });
        content->show();
        cmdContent.append(content);
    }
    captionContentButtons();
    orderTabKey();
    lblMapCopyright->setText(m_data.euroMapCopyright());
    lblMapCopyright->adjustSize();
    layOut();
}

// The Tab key walks the right column from top to bottom: the documents, the import, settings, notes, save and
// cancel.
void IntroPage::orderTabKey() {
    QList<QWidget*> column(cmdContent.begin(), cmdContent.end());
    column << cmdImport << cmdOptions << cmdGeneralNotes << cmdSave << cmdCancel;
    for (qsizetype i = 1; i < column.size(); ++i)
        setTabOrder(column[i - 1], column[i]);
}

void IntroPage::setImportEnabled(bool enabled) { cmdImport->setEnabled(enabled); }

void IntroPage::captionContentButtons() {
    for (int i = 0; i < cmdContent.size(); ++i)
        cmdContent[i]->setText(i == 0 ? m_data.euroMapTitle(language()) : m_data.contentTitle(language(), i - 1));
    picMap->setAccessibleName(m_data.euroMapTitle(language()));
    rtbGeneralNotes->setAccessibleName(translate(QStringLiteral("NOTES")));
}

// The title of what is shown: the map's title, the program's name (content button 0) or the document's title.
QString IntroPage::contentCaption() const {
    if (m_contentShown == kGeneralNotesShown)
        return translate(QStringLiteral("NOTES"));
    if (m_contentShown < 0)
        return m_data.euroMapTitle(language());
    if (m_contentShown == 0)
        return translate(QStringLiteral("PRODUCTNAME_TWK"));
    return m_data.contentTitle(language(), m_contentShown - 1);
}

void IntroPage::showMap() {
    m_contentShown = -1;
    rtbContent->hide();
    rtbGeneralNotes->hide();
    lblContent->setText(contentCaption());
    lblIntroVersion->hide();
    lblMapCopyright->hide();
    picMap->show();
}

// While the page is hidden the map is only noted as due: its size is known once the page shows.
void IntroPage::loadMap() {
    m_mapDue = !isVisible();
    if (!m_mapDue && !m_data.euroMapFile().isEmpty())
        drawMapPicture(picMap, programPath(m_data.euroMapFile()));
}

// A document that cannot be read leaves the page as it was and shows the error. The catalogue names the
// documents with their full path already.
void IntroPage::showContent(int index) {
    try {
        if (index >= 1)
            rtbContent->loadFile(m_data.contentFile(language(), index - 1));
    } catch (const FileError& error) {
        showError(error.source(), error.number(), error.description());
        return;
    }
    lblMapCopyright->hide();
    rtbGeneralNotes->hide();
    rtbContent->setVisible(index >= 1);
    picMap->setVisible(index == 0);
    lblIntroVersion->setVisible(index == 0);
    m_contentShown = index;
    lblContent->setText(contentCaption());
    if (index == 0)
        loadMap();
}

void IntroPage::setTodayColour(const QColor& colour) {
    fraOverviewToday->setAutoFillBackground(true);
    QPalette palette = fraOverviewToday->palette();
    palette.setColor(QPalette::Window, colour);
    fraOverviewToday->setPalette(palette);
}

void IntroPage::setHeadingFont(const QString& fontName) { setFontFamily({lblContent, lblIntroVersion}, fontName); }

void IntroPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void IntroPage::layOut() {
    const QRect page = rect();
    fraContent->setGeometry(8, 8, page.width() - 16, kTitleHeight);
    const int below = fraContent->geometry().bottom() + 9;
    // The import button stands below the content buttons, as one more of them.
    const mainLayout::IntroColumn column = mainLayout::introColumn(page, below, int(cmdContent.size()) + 1);
    cmdSave->setGeometry(column.cmdSave);
    cmdCancel->setGeometry(column.cmdCancel);
    cmdOptions->setGeometry(column.cmdOptions);
    cmdGeneralNotes->setGeometry(column.cmdGeneralNotes);
    fraOverviewIntro->setGeometry(column.fraOverviewIntro);
    fraOverviewToday->setGeometry(column.fraOverviewToday);
    for (int i = 0; i < cmdContent.size(); ++i)
        cmdContent[i]->setGeometry(column.cmdContent[i]);
    cmdImport->setGeometry(column.cmdContent.last());
    const bool roomChanged = m_todayFits != column.todayFits;
    m_todayFits = column.todayFits;
    const QRect space(8, below, column.left() - 16, page.height() - below - 8);
    rtbContent->setGeometry(space);
    rtbGeneralNotes->setGeometry(space);
    const QRect map = mainLayout::mapRect(space);
    const bool resized = picMap->geometry().size() != map.size();
    picMap->setGeometry(map);
    lblMapCopyright->move(map.width() - 8 - lblMapCopyright->width(), map.height() - 2 - lblMapCopyright->height());
    if ((resized || m_mapDue) && !picMap->isHidden())
        loadMap();
    if (roomChanged)
        showTodayBox();
}

// What was asked for while the page was hidden is done once it shows, at its size.
void IntroPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_overviewDue) {
        m_overviewDue = false;
        writeOverview();
    }
    if (m_mapDue && !picMap->isHidden())
        loadMap();
}

// The credit line shows while the mouse is over the map.
bool IntroPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picMap && event->type() == QEvent::MouseMove && lblMapCopyright->isHidden())
        lblMapCopyright->show();
    return QWidget::eventFilter(watched, event);
}

void IntroPage::changeLanguage() {
    cmdCancel->setText(translate(QStringLiteral("CANCEL")));
    cmdSave->setText(translate(QStringLiteral("SAVE")));
    cmdOptions->setText(translate(QStringLiteral("SETTINGS")));
    cmdGeneralNotes->setText(translate(QStringLiteral("NOTES")));
    cmdImport->setText(translate(QStringLiteral("IMPORT_BUTTON")));
    captionContentButtons();
    lblContent->setText(contentCaption());
    refreshOverview();
}
