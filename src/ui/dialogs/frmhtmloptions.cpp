/*
 * Loads the six report colours and the table width from Data into line edits and repaints each
 * colour field's background from its text on every change. A chooser button can fill a field, and
 * Defaults refills every field from reportDefaults without storing anything. Only OK writes the
 * fields back into Data. The table-width row is shown and stored only for the extended HTML style.
 */
#include "ui/dialogs/frmhtmloptions.h"

#include "core/language.h"
#include "core/texthelpers.h"
#include "model/data.h"
#include "model/reportdefaults.h"
#include "reports/reporttypes.h"
#include "ui/shell/colourdialog.h"
#include "ui_frmhtmloptions.h"

#include <array>

namespace {

// The value of the leading hexadecimal digits of a pair; 0 when it has none.
int leadingHex(QStringView pair) {
    // Reads hexadecimal digits until the first non-digit: "ff" gives 255, "1G" gives 1, "G1" gives
    // 0.
    int value = 0;
    for (QChar c : pair) {
        // Upper-casing accepts lower-case digits as well.
        const int digit = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

QString colourText(const QColor& colour) {
    // Each channel is padded to two hexadecimal digits, then upper-cased: (255, 0, 10) gives
    // "#FF000A".
    return QStringLiteral("#%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The count of colour fields and of their chooser buttons, which are named cmdColorChooser_0 to
// cmdColorChooser_5.
constexpr int kButtons = 6;

} // namespace

frmHtmlOptions::frmHtmlOptions(Data& data, QWidget* parent)
    : QDialog(parent), m_data(data), m_ui(std::make_unique<Ui::frmHtmlOptions>()) {
    m_ui->setupUi(this);
    setProperty("helpTopic", 2900);
    setWindowTitle(translate(QStringLiteral("HTML_OPTIONS")));
    const std::pair<QLabel*, const char*> captions[] = {
        {m_ui->lblBackground, "BACKGROUND_COLOURS"}, {m_ui->lblReportColour, "REPORT_COLOUR"},
        {m_ui->lblTableColour, "TABLE_COLOUR"},      {m_ui->lblTableColourSets, "TABLE_COLOUR_SETS"},
        {m_ui->lblLegendColour, "LEGEND_COLOUR"},    {m_ui->lblHeadlineColour, "HEADLINE_COLOUR"},
        {m_ui->lblBorderColour, "BORDER_COLOUR"},    {m_ui->lblTableWidth, "TABLE_WIDTH"}};
    for (const auto& [label, key] : captions)
        label->setText(translate(QString::fromLatin1(key)));
    nameColourFields();
    m_ui->cmdDefaults->setText(translate(QStringLiteral("DEFAULTS")));
    m_ui->cmdOK->setText(translate(QStringLiteral("OK")));
    for (int button = 0; button < kButtons; ++button) {
        QLineEdit* field = colourField(button);
        // The field is the connection's context, so the preview connection ends with the field; a
        // text that is not 7 characters long shows white.
        connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
            field->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }").arg(previewColour(text).name()));
        });
        // The button is found by its name, so its number must match the order used by colourField.
        connect(findChild<QPushButton*>(QStringLiteral("cmdColorChooser_%1").arg(button)), &QPushButton::clicked, this,
                [this, button] { chooseColour(button); });
    }
    connect(m_ui->txtTableWidth, &QLineEdit::editingFinished, this,
            [this] { m_ui->txtTableWidth->setText(checkedTableWidth(m_ui->txtTableWidth->text())); });
    connect(m_ui->cmdDefaults, &QPushButton::clicked, this, &frmHtmlOptions::putDefaults);
    // Stores before accepting; any other way of closing leaves Data untouched.
    connect(m_ui->cmdOK, &QPushButton::clicked, this, [this] {
        store();
        accept();
    });
    // Filled after the connections, so the loaded colours are previewed from the start.
    fill();
}

frmHtmlOptions::~frmHtmlOptions() = default;

// Each colour field and its chooser button are named for screen readers by the label of their row.
void frmHtmlOptions::nameColourFields() {
    // The labels follow colourField's order, with the table-sets label last (button 5).
    const std::array<QLabel*, kButtons> labels{m_ui->lblReportColour, m_ui->lblTableColour, m_ui->lblLegendColour,
                                                m_ui->lblHeadlineColour, m_ui->lblBorderColour, m_ui->lblTableColourSets};
    for (int button = 0; button < kButtons; ++button) {
        labels[size_t(button)]->setBuddy(colourField(button));
        findChild<QPushButton*>(QStringLiteral("cmdColorChooser_%1").arg(button))
            ->setAccessibleName(labels[size_t(button)]->text());
    }
    m_ui->lblTableWidth->setBuddy(m_ui->txtTableWidth);
}

QColor frmHtmlOptions::previewColour(const QString& text) {
    // The length check alone decides: "#12345" shows white.
    if (text.size() != 7)
        return Qt::white;
    const QStringView digits = QStringView(text).mid(1);
    // "#1A2B3C" gives (26, 43, 60); "#ZZ0000" gives black.
    return QColor(leadingHex(digits.mid(0, 2)), leadingHex(digits.mid(2, 2)), leadingHex(digits.mid(4, 2)));
}

QString frmHtmlOptions::checkedTableWidth(const QString& text) {
    bool ok = false;
    // toShort fails for text that is not a number or lies beyond the short range, such as "40000";
    // negative numbers are then refused by the range test.
    const int width = text.toShort(&ok);
    return ok && width >= 0 && width <= 10000 ? text : QString::number(reportDefaults::tableWidth);
}

// The field of colour button n: 0 report, 1 table, 2 legend, 3 headline, 4 border, 5 table (sets).
QLineEdit* frmHtmlOptions::colourField(int button) const {
    const std::array<QLineEdit*, kButtons> fields{m_ui->txtReportColour, m_ui->txtTableColour, m_ui->txtLegendColour,
                                                  m_ui->txtHeadlineColour, m_ui->txtBorderColour, m_ui->txtTableColourSets};
    // button must be 0 to 5; no other index is checked for.
    return fields[size_t(button)];
}

void frmHtmlOptions::chooseColour(int button) {
    // The dialog opens on the colour picked last; cancelling it leaves the field as it is.
    const std::optional<QColor> picked = colourDialog::pick(m_lastPicked, this);
    if (!picked)
        return;
    m_lastPicked = *picked;
    colourField(button)->setText(colourText(*picked));
}

void frmHtmlOptions::fill() {
    m_ui->txtReportColour->setText(m_data.reportsReportColour());
    m_ui->txtTableColour->setText(m_data.reportsTableColour());
    m_ui->txtTableColourSets->setText(m_data.reportsTableSetsColour());
    m_ui->txtLegendColour->setText(m_data.reportsLegendColour());
    m_ui->txtHeadlineColour->setText(m_data.reportsHeadlineColour());
    m_ui->txtBorderColour->setText(m_data.reportsBorderColour());
    m_ui->txtTableWidth->setText(QString::number(m_data.htmlReportTableWidth()));
    // The width row is visible only for the extended HTML style; store keeps the same rule.
    const bool extended = m_data.reportsReportStyle() == StyleHtmlExtended;
    m_ui->lblTableWidth->setVisible(extended);
    m_ui->txtTableWidth->setVisible(extended);
}

void frmHtmlOptions::putDefaults() {
    m_ui->txtReportColour->setText(reportDefaults::reportColour());
    m_ui->txtTableColour->setText(reportDefaults::tableColour());
    m_ui->txtTableColourSets->setText(reportDefaults::tableSetsColour());
    m_ui->txtLegendColour->setText(reportDefaults::legendColour());
    m_ui->txtHeadlineColour->setText(reportDefaults::headlineColour());
    m_ui->txtBorderColour->setText(reportDefaults::borderColour());
    m_ui->txtTableWidth->setText(QString::number(reportDefaults::tableWidth));
}

// An empty colour field stores white, the border black; the width counts only where it was shown.
void frmHtmlOptions::store() {
    const auto text = [](QLineEdit* field, const char* empty) {
        // Any text that isHtmlColour refuses, not only an empty one, is replaced by the fallback.
        return isHtmlColour(field->text()) ? field->text() : QString::fromLatin1(empty);
    };
    m_data.setReportsReportColour(text(m_ui->txtReportColour, "#FFFFFF"));
    m_data.setReportsTableColour(text(m_ui->txtTableColour, "#FFFFFF"));
    m_data.setReportsTableSetsColour(text(m_ui->txtTableColourSets, "#FFFFFF"));
    m_data.setReportsLegendColour(text(m_ui->txtLegendColour, "#FFFFFF"));
    m_data.setReportsHeadlineColour(text(m_ui->txtHeadlineColour, "#FFFFFF"));
    m_data.setReportsBorderColour(text(m_ui->txtBorderColour, "#000000"));
    // The width is checked again, so a value still being typed when OK is pressed is stored only
    // within 0 to 10000.
    if (m_data.reportsReportStyle() == StyleHtmlExtended)
        m_data.setHtmlReportTableWidth(static_cast<qint16>(checkedTableWidth(m_ui->txtTableWidth->text()).toShort()));
}
