// The reports page's options: each choice goes into the report settings of Data at once and decides which other
// options the page shows.

#include "core/language.h"
#include "model/data.h"
#include "reports/reporttypes.h"
#include "ui/main/pages/reportspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Mirrors a check box into its report setting.
void mirror(QCheckBox* box, Data& data, void (Data::*setter)(bool)) {
    // The connection's context is the box itself, so it ends with the box; data is captured by
    // reference and must outlive it. Every toggle calls the setter, including a setChecked from
    // code unless signals are blocked, as setUp blocks them.
    QObject::connect(box, &QCheckBox::toggled, box, [&data, setter](bool ticked) { (data.*setter)(ticked); });
}

} // namespace

void ReportsPage::connectOptions() {
    // m_filling hides the index moves made while the lists are refilled or selected by code; the
    // index is -1 while a list is empty.
    connect(cboReportType, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (!m_filling && position >= 0)
            typeChosen(position);
    });
    connect(cboReportStyle, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (!m_filling && position >= 0)
            styleChosen(position);
    });
    mirror(chkOfferRestriction, m_data, &Data::setReportsOfferRestriction);
    mirror(chkDisplayNumber, m_data, &Data::setReportsDisplayNumber);
    mirror(chkDate, m_data, &Data::setReportsDisplayDate);
    mirror(chkEMail, m_data, &Data::setReportsContactIsEMail);
    mirror(chkCollectionList, m_data, &Data::setReportsDisplayCollectionList);
    mirror(chkCoinsList, m_data, &Data::setReportsDisplayCoinsList);
    mirror(chkYearsList, m_data, &Data::setReportsDisplayYearsList);
    mirror(chkCountryList, m_data, &Data::setReportsDisplayCountryList);
    // clicked, not toggled: only a user's click runs contactTicked, so a setChecked from code
    // neither fills in the name nor writes the flag.
    connect(chkContact, &QCheckBox::clicked, this, &ReportsPage::contactTicked);
    // Every text change goes straight into Data, including the name that contactTicked fills in.
    connect(txtContact, &QLineEdit::textChanged, this, [this](const QString& text) { m_data.setReportsContactText(text); });
}

void ReportsPage::setUp() {
    // Each blocker silences one control until setUp returns, so loading the stored settings does
    // not write them straight back into Data.
    const QSignalBlocker blockers[] = {QSignalBlocker(chkOfferRestriction), QSignalBlocker(chkDisplayNumber),
                                       QSignalBlocker(chkDate), QSignalBlocker(chkContact), QSignalBlocker(chkEMail),
                                       QSignalBlocker(chkCollectionList), QSignalBlocker(chkCoinsList),
                                       QSignalBlocker(chkYearsList), QSignalBlocker(chkCountryList), QSignalBlocker(txtContact)};
    chkOfferRestriction->setChecked(m_data.reportsOfferRestriction());
    chkDisplayNumber->setChecked(m_data.reportsDisplayNumber());
    chkDate->setChecked(m_data.reportsDisplayDate());
    chkContact->setChecked(m_data.reportsDisplayContact());
    txtContact->setText(m_data.reportsContactText());
    chkEMail->setChecked(m_data.reportsContactIsEMail());
    chkCollectionList->setChecked(m_data.reportsDisplayCollectionList());
    chkCoinsList->setChecked(m_data.reportsDisplayCoinsList());
    chkYearsList->setChecked(m_data.reportsDisplayYearsList());
    chkCountryList->setChecked(m_data.reportsDisplayCountryList());
    // These stay hidden until refreshReport and showReport show them for the first report.
    for (QWidget* output : std::initializer_list<QWidget*>{cmdPrint, cmdBrowser, cmdPreview, cmdPdf, chkHtmlSource})
        output->hide();
    // This fills the captions and lists and, through selectStoredType, applies the stored type and
    // style.
    changeLanguage();
    if (m_data.fullScreenMode()) {
        // toggleView flips the stored flag, so it is cleared first: toggleView then reads false,
        // hides the header and the options and stores true again.
        m_data.setFullScreenMode(false);
        toggleView();
    }
}

bool ReportsPage::offerType() const { return m_data.reportsOfferList(); }

bool ReportsPage::anyOfferType() const { return m_data.reportsOfferList() || m_data.reportsOfferListComplete(); }

void ReportsPage::typeChosen(int position) {
    const auto type = ReportType(position);
    // Data's flags are set first, since offerType, anyOfferType and fillStyleList read them.
    chooseReportType(m_data, type);
    const bool complete = type == ReportType::CompleteOfferList;
    chkDisplayNumber->setText(translate(complete ? QStringLiteral("DISPLAY_NUMBERS_COMPLETE") : QStringLiteral("DISPLAY_NUMBERS")));
    chkOfferRestriction->setVisible(offerType());
    chkDisplayNumber->setVisible(anyOfferType());
    const bool statistic = type == ReportType::StatisticReport;
    for (QCheckBox* box : {chkCountryList, chkCoinsList, chkCollectionList})
        box->setVisible(statistic);
    // The years list is offered only in professional mode.
    chkYearsList->setVisible(statistic && m_data.professional());
    fillStyleList();
    // The stored style stands at its own position: the lists offered always begin with the text style.
    m_filling = true;
    cboReportStyle->setCurrentIndex(m_data.reportsReportStyle());
    m_filling = false;
    // Called directly, since the blocked change sends nothing; it must come after the type's
    // visibility above, as it sets the number box's visibility again.
    styleChosen(m_data.reportsReportStyle());
}

void ReportsPage::styleChosen(int position) {
    m_data.setReportsReportStyle(position);
    // BBCode and plain text have no contact and no number options.
    const bool lists = position == StyleBBCode || position == StylePlainText;
    cmdHTMLOptions->setVisible(isHtmlStyle(position));
    chkContact->setVisible(!lists);
    // This overrides the number box's visibility that typeChosen set, so styleChosen must run
    // after it.
    chkDisplayNumber->setVisible(!lists && anyOfferType());
    showContactOptions();
}

// The contact text and the e-mail box follow the contact box; the e-mail box only for the HTML styles.
void ReportsPage::showContactOptions() {
    const int style = m_data.reportsReportStyle();
    // isHidden rather than isVisible: the box counts as shown even while the page itself is off
    // screen.
    const bool contact = !chkContact->isHidden() && chkContact->isChecked();
    txtContact->setVisible(contact);
    chkEMail->setVisible(contact && isHtmlStyle(style));
}

void ReportsPage::contactTicked(bool ticked) {
    // An empty contact field gets the user's name when the box is ticked; a text already there is
    // kept.
    if (ticked && txtContact->text().isEmpty())
        txtContact->setText(m_data.userName());
    m_data.setReportsDisplayContact(ticked);
    showContactOptions();
}
