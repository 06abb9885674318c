/*
 * Builds the reports page's widgets and gives them their captions. The constructor creates each
 * control and lays out the header, the options frame, the report area and the button row in one
 * grid. It then wires the options, the buttons and the notifier's signals. A change of coin counts
 * or settings only marks the shown report stale. changeLanguage rewrites every caption, refills
 * the type list and selects the stored type again, which refills the style list and sets which
 * options show. m_filling is set around each change the code makes to a combo box, so that the
 * index handlers ignore it.
 */
#include "ui/main/pages/reportspage.h"

#include "core/language.h"
#include "model/data.h"
#include "reports/reporttypes.h"
#include "ui/controls/animationview.h"
#include "ui/controls/named.h"
#include "ui/main/pages/fontfamily.h"
#include "ui/main/changenotifier.h"
#include "ui/main/pages/reporthtmlfiller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>

namespace {

// Looks up the translation of a Latin-1 key; the page's captions and the entries of its combo
// lists are built through it.
QString T(const char* key) { return translate(QString::fromLatin1(key)); }

// The widget keeps its room in its layout while it is hidden, so that nothing beside or below it moves.
QWidget* keepingRoom(QWidget* widget) {
    // sizePolicy returns a copy, so the changed policy has to be set back; the widget is returned
    // so that the call can wrap an addWidget argument.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

} // namespace

// m_htmlFiller is built from rtbReportHtml and lblReportProgress, so those two must stay declared
// before it in the class; members are initialised in declaration order, not in the order of this
// list.
ReportsPage::ReportsPage(Data& data, ChangeNotifier& notifier, QWidget* parent)
    : QWidget(parent), m_data(data), fraReportHeader(named(new QFrame, "fraReportHeader")),
      dxgEuropeFlag(named(new AnimationView, "dxgEuropeFlag")), lblReport(named(new QLabel, "lblReport")),
      fraReportElements(named(new QFrame, "fraReportElements")), lblReportType(named(new QLabel, "lblReportType")),
      cboReportType(named(new QComboBox, "cboReportType")), chkCollectionList(named(new QCheckBox, "chkCollectionList")),
      chkCoinsList(named(new QCheckBox, "chkCoinsList")), chkYearsList(named(new QCheckBox, "chkYearsList")),
      chkCountryList(named(new QCheckBox, "chkCountryList")), chkOfferRestriction(named(new QCheckBox, "chkOfferRestriction")),
      chkDisplayNumber(named(new QCheckBox, "chkDisplayNumber")), chkDate(named(new QCheckBox, "chkDate")),
      chkContact(named(new QCheckBox, "chkContact")), txtContact(named(new QLineEdit, "txtContact")),
      chkEMail(named(new QCheckBox, "chkEMail")), lblReportStyle(named(new QLabel, "lblReportStyle")),
      cboReportStyle(named(new QComboBox, "cboReportStyle")), cmdHTMLOptions(named(new QPushButton, "cmdHTMLOptions")),
      txtFile(named(new QLineEdit, "txtFile")), chkHtmlSource(named(new QCheckBox, "chkHtmlSource")),
      m_reportViews(new QStackedWidget), rtbReport(named(new QPlainTextEdit, "rtbReport")),
      rtbReportHtml(named(new QTextBrowser, "rtbReportHtml")), lblReportProgress(named(new QLabel, "lblReportProgress")),
      m_htmlFiller(new HtmlFiller(rtbReportHtml, lblReportProgress, this)), cmdNominalValue(named(new QPushButton, "cmdNominalValue")),
      cmdOK(named(new QPushButton, "cmdOK")), cmdToggleView(named(new QPushButton, "cmdToggleView")),
      cmdPreview(named(new QPushButton, "cmdPreview")), cmdPdf(named(new QPushButton, "cmdPdf")),
      cmdPrint(named(new QPushButton, "cmdPrint")), cmdBrowser(named(new QPushButton, "cmdBrowser")),
      cmdClipboard(named(new QPushButton, "cmdClipboard")), cmdCsv(named(new QPushButton, "cmdCsv")) {
    setObjectName(QStringLiteral("fraReports"));
    // Header at top left, options under it, the report area spanning both rows of the right
    // column, and the buttons across both columns in row 2; column 1 and row 1 take the spare
    // room, so the report area grows with the window.
    auto* layout = new QGridLayout(this);
    layout->addWidget(buildHeader(), 0, 0);
    layout->addWidget(buildElements(), 1, 0);
    layout->addWidget(buildReportArea(), 0, 1, 2, 1);
    layout->addWidget(buildButtons(), 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    // Captions and lists stay empty until changeLanguage runs, which happens in setUp and on each
    // languageChanged signal.
    connectOptions();
    connectButtons();
    connect(&notifier, &ChangeNotifier::languageChanged, this, &ReportsPage::changeLanguage);
    // Nothing is rewritten here; showPage writes the report anew when the tab is next chosen and a
    // report has already been shown.
    connect(&notifier, &ChangeNotifier::coinCountChanged, this, [this] { m_stale = true; });
    connect(&notifier, &ChangeNotifier::settingsChanged, this, [this] { m_stale = true; });
}

void ReportsPage::setHeadingFont(const QString& fontName) { setFontFamily({lblReport}, fontName); }

bool ReportsPage::loadEuropeFlag(const QString& path) { return dxgEuropeFlag->loadFile(path); }

QWidget* ReportsPage::buildHeader() {
    fraReportHeader->setFrameShape(QFrame::StyledPanel);
    // The heading is twice the label's current point size and bold; setHeadingFont later changes
    // only the family, so the size and weight stay.
    QFont title = lblReport->font();
    title.setPointSizeF(title.pointSizeF() * 2);
    title.setBold(true);
    lblReport->setFont(title);
    auto* layout = new QHBoxLayout(fraReportHeader);
    layout->addWidget(dxgEuropeFlag);
    layout->addWidget(lblReport, 1);
    return fraReportHeader;
}

// Every option keeps its place whatever the type and style hide: the statistic lists and the offer boxes share
// one area (only one group shows at a time), and hidden options keep their room.
QWidget* ReportsPage::buildElements() {
    fraReportElements->setFrameShape(QFrame::StyledPanel);
    // A fixed width keeps the report area beside it from widening or narrowing as options are
    // shown and hidden.
    fraReportElements->setFixedWidth(300);
    auto* layout = new QVBoxLayout(fraReportElements);
    layout->addWidget(lblReportType);
    layout->addWidget(cboReportType);
    auto* shared = new QGridLayout;
    int row = 0;
    for (QWidget* statistic : std::initializer_list<QWidget*>{chkCollectionList, chkCoinsList, chkYearsList, chkCountryList})
        shared->addWidget(keepingRoom(statistic), row++, 0);
    // Each offer box spans two rows of the same grid: the restriction box over rows 0 and 1, the
    // number box over rows 2 and 3, lying on the four statistic lists.
    shared->addWidget(keepingRoom(chkOfferRestriction), 0, 0, 2, 1);
    shared->addWidget(keepingRoom(chkDisplayNumber), 2, 0, 2, 1);
    layout->addLayout(shared);
    for (QWidget* control : std::initializer_list<QWidget*>{chkDate, chkContact, txtContact})
        layout->addWidget(keepingRoom(control));
    layout->addWidget(keepingRoom(chkEMail), 0, Qt::AlignRight);
    // The stretch pushes the style choice and the HTML options button down to the bottom of the
    // frame.
    layout->addStretch();
    auto* style = new QHBoxLayout;
    style->addWidget(lblReportStyle);
    style->addWidget(cboReportStyle, 1);
    layout->addLayout(style);
    layout->addWidget(keepingRoom(cmdHTMLOptions), 0, Qt::AlignRight);
    return fraReportElements;
}

QWidget* ReportsPage::buildReportArea() {
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    txtFile->setReadOnly(true); // the path of the last report; an edit has nothing to change
    auto* top = new QHBoxLayout;
    top->addWidget(txtFile, 1);
    top->addWidget(keepingRoom(chkHtmlSource));
    layout->addLayout(top);
    rtbReport->setReadOnly(true);
    // No wrapping and a fixed-pitch font, so that the columns of a text report line up as they do
    // in its file.
    rtbReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    rtbReport->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A link clicked in the rendered report does not make the view navigate away from the report.
    rtbReportHtml->setOpenLinks(false);
    // The text box goes in first and the rendered view second; showHtmlSource switches between
    // them by widget, not by index.
    m_reportViews->addWidget(rtbReport);
    m_reportViews->addWidget(rtbReportHtml);
    layout->addWidget(m_reportViews, 1);
    layout->addWidget(lblReportProgress);
    return area;
}

// The buttons stand in fixed places from the start: those that wait for a report keep their room, and print
// (for the text styles) and browser (for the HTML styles) share one place.
QWidget* ReportsPage::buildButtons() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The nominal-value button stands at the left; the stretch pushes the rest to the right.
    layout->addWidget(cmdNominalValue);
    layout->addStretch();
    for (QPushButton* button : {cmdOK, cmdToggleView, cmdCsv, cmdPreview, cmdPdf})
        layout->addWidget(keepingRoom(button));
    auto* printOrBrowser = new QGridLayout;
    printOrBrowser->addWidget(keepingRoom(cmdPrint), 0, 0);
    printOrBrowser->addWidget(keepingRoom(cmdBrowser), 0, 0);
    layout->addLayout(printOrBrowser);
    // The clipboard button is never hidden, so it takes no keepingRoom.
    layout->addWidget(cmdClipboard);
    return row;
}

void ReportsPage::changeLanguage() {
    lblReport->setText(T("REPORTS"));
    txtFile->setAccessibleName(T("A11Y_REPORT_FILE"));
    rtbReport->setAccessibleName(T("REPORTS"));
    rtbReportHtml->setAccessibleName(T("REPORTS"));
    lblReportType->setText(T("REPORTTYPE"));
    chkCountryList->setText(T("DISPLAY_COUNTRY_LIST"));
    chkCoinsList->setText(T("DISPLAY_COIN_LIST"));
    chkYearsList->setText(T("DISPLAY_YEARS_LIST"));
    chkCollectionList->setText(T("DISPLAY_COLLECTION_LIST"));
    chkOfferRestriction->setText(T("OFFER_MIN_2"));
    chkDate->setText(T("INCLUDE_DATE"));
    chkContact->setText(T("INCLUDE_CONTACT_ADDRESS"));
    chkEMail->setText(T("EMAIL"));
    lblReportStyle->setText(T("CREATE_REPORT_AS"));
    cmdHTMLOptions->setText(T("HTML_OPTIONS"));
    chkHtmlSource->setText(T("HTML_SOURCE"));
    cmdNominalValue->setText(T("NOMINAL_BUTTON"));
    cmdOK->setText(T("REFRESH_DISPLAY"));
    // The caption names what a click would do: while the report stands alone, it offers to switch
    // that off.
    cmdToggleView->setText(T(m_data.fullScreenMode() ? "FULL_SCREEN_OFF" : "FULL_SCREEN_ON"));
    cmdPreview->setText(T("PRINT_PREVIEW"));
    cmdPdf->setText(T("SAVE_AS_PDF"));
    cmdPrint->setText(T("PRINT"));
    cmdBrowser->setText(T("BROWSER"));
    cmdClipboard->setText(T("CLIPBOARD"));
    cmdCsv->setText(T("EXPORT_CSV"));
    // Refilling the type list drops its selection, so the stored type is selected again; through
    // typeChosen this also refills the style list in the new language.
    fillTypeList();
    selectStoredType();
}

void ReportsPage::fillTypeList() {
    m_filling = true;
    // clear and addItem move the current index; m_filling keeps those moves from reaching
    // typeChosen. typeChosen casts the row straight to ReportType, so the order of these keys must
    // match that enum's.
    cboReportType->clear();
    for (const char* key : {"OFFER_LIST", "SEARCH_LIST", "SEARCH_AND_OFFER_LIST", "STATISTIC_REPORT", "OFFER_LIST_COMPLETE"})
        cboReportType->addItem(T(key));
    m_filling = false;
}

// Text first; HTML unless the type is the complete offer list; the other three unless it is the statistic report.
void ReportsPage::fillStyleList() {
    // The type is read from Data's flags, which typeChosen has just set through chooseReportType.
    const ReportType type = reportTypeOfFlags(m_data);
    m_filling = true;
    cboReportStyle->clear();
    // The name array is indexed by the style value, so its order must follow the constants from
    // StyleText to StylePlainText.
    for (int style = StyleText; style <= StylePlainText; ++style)
        if (styleOffered(type, style))
            cboReportStyle->addItem(T(std::array{"REPORTSTYLE_TEXT", "REPORTSTYLE_HTML", "REPORTSTYLE_HTML_EXTENDED",
                                                 "REPORTSTYLE_BBCODE", "REPORTSTYLE_PLAIN_TEXT"}[size_t(style)]));
    m_filling = false;
}

// Selecting by program runs the type handler as a user's choice does.
void ReportsPage::selectStoredType() {
    // The row is the type's enum value, the mapping that fillTypeList's order gives.
    const int position = int(reportTypeOfFlags(m_data));
    m_filling = true;
    // Right after fillTypeList the index is 0, so selecting type 0 would send no signal, and
    // m_filling hides the signal anyway; typeChosen is therefore called once below in every case.
    cboReportType->setCurrentIndex(position);
    m_filling = false;
    typeChosen(position);
}
