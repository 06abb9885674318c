// The intro page's two boxes of figures: the collection overview and today's changes.

#include "core/language.h"
#include "model/data.h"
#include "stats/overviewtexts.h"
#include "stats/statistic.h"
#include "ui/controls/named.h"
#include "ui/main/pages/intropage.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

// Left-aligned by default; buildFiguresBox centres the title and coins labels afterwards.
QLabel* label(const char* name) {
    auto* created = named(new QLabel, name);
    created->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return created;
}

// Caption and amount on one row; the amount right-aligned.
void addRow(QGridLayout* grid, QLabel* caption, QLabel* amount) {
    // The new row goes below every row used so far, so the rows appear in the order of the calls.
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(amount, row, 1, Qt::AlignRight | Qt::AlignVCenter);
}

QGridLayout* boxGrid(QFrame* box) {
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(1);
    return grid;
}

} // namespace

// The nine labels must be listed in the order showFigures writes them: title, coins, nominal
// caption and value, collector caption, then two caption and value pairs.
QFrame* IntroPage::buildOverviewBox() {
    return buildFiguresBox("fraOverviewIntro",
                           {{{&lblOverviewIntro, "lblOverviewIntro"},
                             {&lblOverwieIntroCoins, "lblOverwieIntroCoins"},
                             {&lblIntroOverview1, "lblIntroOverview1"},
                             {&lblIntroOverview3, "lblIntroOverview3"},
                             {&lblIntroOverviewCollectorValue, "lblIntroOverviewCollectorValue"},
                             {&lblIntroOverviewCollectorValue1, "lblIntroOverviewCollectorValue1"},
                             {&lblIntroOverviewCollectorValueValue, "lblIntroOverviewCollectorValueValue"},
                             {&lblIntroOverviewCollectorValue2, "lblIntroOverviewCollectorValue2"},
                             {&lblIntroOverviewCollectorValueValue2, "lblIntroOverviewCollectorValueValue2"}}});
}

QFrame* IntroPage::buildTodayBox() {
    QFrame* box = buildFiguresBox("fraOverviewToday", {{{&lblToday, "lblToday"},
                                                        {&lblTodaysCoins, "lblTodaysCoins"},
                                                        {&lblTodaysNominal, "lblTodaysNominal"},
                                                        {&lblTodaysNominalValue, "lblTodaysNominalValue"},
                                                        {&lblTodaysCollector, "lblTodaysCollector"},
                                                        {&lblTodaysCollector1, "lblTodaysCollector1"},
                                                        {&lblTodaysCollectorValue1, "lblTodaysCollectorValue1"},
                                                        {&lblTodaysCollector2, "lblTodaysCollector2"},
                                                        {&lblTodaysCollectorValue2, "lblTodaysCollectorValue2"}}});
    // Unlike the overview box, the today box has no frame. It starts hidden, and only showTodayBox
    // makes it visible.
    box->setFrameShape(QFrame::NoFrame);
    box->hide();
    return box;
}

// The labels in the order of FigureTexts: title and coins centred, then caption and amount rows.
QFrame* IntroPage::buildFiguresBox(const char* name, const FigureLabelNames& labels) {
    auto* box = named(new QFrame(this), name);
    box->setFrameShape(QFrame::StyledPanel);
    // Each member pointer is filled with a new label first; at() then reads those members, so the
    // creation must come before any layout call.
    for (const auto& [member, labelName] : labels)
        *member = label(labelName);
    auto at = [&labels](size_t i) { return *labels[i].first; };
    at(0)->setAlignment(Qt::AlignCenter);
    at(1)->setAlignment(Qt::AlignCenter);
    QGridLayout* grid = boxGrid(box);
    // Rows: title (0) and coins (1) span both columns, the nominal pair is row 2, the collector
    // caption spans row 3, the two value pairs are rows 4 and 5, and an empty stretching row 6
    // pushes them up.
    grid->addWidget(at(0), 0, 0, 1, 2);
    grid->addWidget(at(1), 1, 0, 1, 2);
    addRow(grid, at(2), at(3));
    grid->addWidget(at(4), grid->rowCount(), 0, 1, 2);
    addRow(grid, at(5), at(6));
    addRow(grid, at(7), at(8));
    grid->setRowStretch(grid->rowCount(), 1);
    return box;
}

// With the statistics switched off only the box of today's changes can show (when tracking is on).
void IntroPage::refreshOverview() {
    // Totals kept from the start are dropped, so the next writeOverview counts afresh. A hidden
    // page, or many counts still changing, only marks the overview as due instead of writing it
    // now.
    m_totalsAsRead.reset();
    m_overviewDue = !isVisible() || m_manyCountsChanging;
    if (!m_overviewDue)
        writeOverview();
}

void IntroPage::setTotalsAsRead(const Statistic& totals) {
    // Only the last totals given are kept; currentTotals uses them once.
    m_totalsAsRead.reset();
    m_totalsAsRead.emplace(totals);
}

// The start's totals once, else counted now.
Statistic IntroPage::currentTotals() {
    // std::exchange takes the stored totals and empties the slot in one step, so a second call
    // always counts all coins again.
    if (const std::optional<Statistic> asRead = std::exchange(m_totalsAsRead, std::nullopt))
        return *asRead;
    Statistic statistic(m_data);
    statistic.calculateForAll();
    return statistic;
}

void IntroPage::writeOverview() {
    // The totals are still counted when statistics are off, because today's changes are worked out
    // from them.
    fraOverviewIntro->setVisible(!m_data.displayNoStatistics());
    const Statistic statistic = currentTotals();
    if (!m_data.displayNoStatistics())
        showFigures(introOverviewOfTotals(m_data, statistic),
                    {lblOverviewIntro, lblOverwieIntroCoins, lblIntroOverview1, lblIntroOverview3,
                     lblIntroOverviewCollectorValue, lblIntroOverviewCollectorValue1, lblIntroOverviewCollectorValueValue,
                     lblIntroOverviewCollectorValue2, lblIntroOverviewCollectorValueValue2});
    const TodayChanges today = todayChangesOfTotals(m_data, statistic, m_start);
    // The shown flag is stored before showTodayBox, which also needs the layout's m_todayFits. The
    // labels are written only when there is something to show.
    m_todayShown = today.shown;
    showTodayBox();
    if (today.shown)
        showFigures(today, {lblToday, lblTodaysCoins, lblTodaysNominal, lblTodaysNominalValue, lblTodaysCollector,
                            lblTodaysCollector1, lblTodaysCollectorValue1, lblTodaysCollector2, lblTodaysCollectorValue2});
}

// The box shows only while something changed since tracking started and the layout found room for it.
void IntroPage::showTodayBox() { fraOverviewToday->setVisible(m_todayShown && m_todayFits); }

void IntroPage::showFigures(const FigureTexts& texts, const std::array<QLabel*, 9>& labels) {
    const QString* values[] = {&texts.title, &texts.coins, &texts.nominalLabel, &texts.nominalValue,
                               &texts.collectorLabel, &texts.value1Label, &texts.value1, &texts.value2Label,
                               &texts.value2};
    // values has the same nine entries in the same order as labels, so each text goes to its label
    // by position.
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(*values[i]);
    // Labels 4 to 6 (collector caption, first value caption, first value) hide together; labels 7
    // and 8 follow the second value's flag.
    for (size_t i = 4; i < 7; ++i)
        labels[i]->setVisible(texts.collectorShown);
    labels[7]->setVisible(texts.value2Shown);
    labels[8]->setVisible(texts.value2Shown);
}
