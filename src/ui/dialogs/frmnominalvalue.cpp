/*
 * Shows the face value and spare-copy face value of the visible coins, and in Profi mode the
 * collector values, all taken from one full Statistic pass over the data. The constructor sets the
 * captions, runs the statistic and writes six amounts into labels. It then hides the rows the
 * current mode does not offer; nothing is written back to the data.
 */
#include "ui/dialogs/frmnominalvalue.h"

#include "core/language.h"
#include "model/data.h"
#include "stats/numbertexts.h"
#include "stats/statistic.h"
#include "ui_frmnominalvalue.h"

#include <QLocale>

frmNominalValue::frmNominalValue(Data& data, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmNominalValue>()) {
    m_ui->setupUi(this);
    setProperty("helpTopic", 2600);
    const bool profi = data.professional();
    // Value 2 rows need Profi mode and the value 2 columns not hidden; outside Profi mode both
    // value groups are hidden.
    const bool value2 = profi && !data.hideValue2Columns();
    caption(value2);
    // The sums over every visible coin are the money values of the statistics' full calculation.
    Statistic statistic(data);
    statistic.calculateForAll();
    const QLocale locale = interfaceLocale();
    // The face value sums are divided by 100 before formatting and the collector values are not: a
    // nominalValue() of 1250 is passed on as 12.5.
    m_ui->lblNominalValue->setText(euroText(statistic.nominalValue() / 100.0, locale));
    m_ui->lblNominalSwapValue->setText(euroText(statistic.nominalValueSwap() / 100.0, locale));
    m_ui->lblValueValue->setText(euroText(statistic.value(), locale));
    m_ui->lblValueSwapValue->setText(euroText(statistic.valueSwap(), locale));
    m_ui->lblValueValue2->setText(euroText(statistic.value2(), locale));
    m_ui->lblValueSwapValue2->setText(euroText(statistic.valueSwap2(), locale));
    for (QWidget* row : std::initializer_list<QWidget*>{m_ui->lblValue, m_ui->lblValueValue, m_ui->lblValueSwap, m_ui->lblValueSwapValue})
        row->setVisible(profi);
    for (QWidget* row : std::initializer_list<QWidget*>{m_ui->lblValue2, m_ui->lblValueValue2, m_ui->lblValueSwap2, m_ui->lblValueSwapValue2})
        row->setVisible(value2);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

frmNominalValue::~frmNominalValue() = default;

void frmNominalValue::caption(bool value2) {
    // The value labels get a " (1)" suffix only when the value 2 rows are shown beside them;
    // otherwise the single value row stays unnumbered.
    const QString one = value2 ? QStringLiteral(" (1)") : QString();
    setWindowTitle(translate(QStringLiteral("NOMINAL_TITLE")) + QLatin1Char(' '));
    m_ui->lblNominal->setText(translate(QStringLiteral("NOMINAL")));
    m_ui->lblNominalSwap->setText(translate(QStringLiteral("NOMINAL_SWAP")));
    m_ui->lblValue->setText(translate(QStringLiteral("COLLECTOR_VALUE")) + one);
    m_ui->lblValueSwap->setText(translate(QStringLiteral("COLLECTOR_VALUE_SWAP")) + one);
    m_ui->lblValue2->setText(translate(QStringLiteral("COLLECTOR_VALUE")) + QStringLiteral(" (2)"));
    m_ui->lblValueSwap2->setText(translate(QStringLiteral("COLLECTOR_VALUE_SWAP")) + QStringLiteral(" (2)"));
    m_ui->lblSwapDescription->setText(translate(QStringLiteral("SWAP_DESCRIPTION")));
    m_ui->cmdOK->setText(translate(QStringLiteral("OK")));
}
