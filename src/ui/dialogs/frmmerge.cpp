/*
 * Lists merge conflicts one per row in flxConflicts: place, what, then this side's and the other
 * side's value as two tickable cells, with exactly one of the two ticked in each row. The
 * constructor starts every row on this side's value. A tick by the user reaches itemChanged
 * through cellChanged, which passes the row to chooseTheirs. theirsChosen reads the other side's
 * column back row by row once the dialog ends.
 */
#include "ui/dialogs/frmmerge.h"

#include "core/language.h"
#include "files/collectionmerge.h"
#include "ui_frmmerge.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace {

// Column indexes of the two choice cells; columns 0 and 1 hold the place and what.
constexpr int kMine = 2;
constexpr int kTheirs = 3;

QTableWidgetItem* textItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

QTableWidgetItem* choiceItem(const QString& text, bool chosen) {
    QTableWidgetItem* item = textItem(text);
    // Enabled and checkable, but without the editable flag, so the cell's text cannot be typed
    // over and only its tick changes.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

frmMerge::frmMerge(const std::vector<MergeConflict>& conflicts, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmMerge>()) {
    m_ui->setupUi(this);
    setProperty("helpTopic", 6200);
    setWindowTitle(translate(QStringLiteral("MERGE_CONFLICTS")));
    m_ui->lblConflicts->setText(translate(QStringLiteral("MERGE_CONFLICTS_TEXT")));
    m_ui->cmdOK->setText(translate(QStringLiteral("OK")));
    QTableWidget* table = m_ui->flxConflicts;
    table->setHorizontalHeaderLabels({translate(QStringLiteral("MERGE_PLACE")), translate(QStringLiteral("MERGE_WHAT")),
                                      translate(QStringLiteral("MERGE_KEEP_MINE")),
                                      translate(QStringLiteral("MERGE_KEEP_THEIRS"))});
    table->setRowCount(int(conflicts.size()));
    for (int row = 0; row < int(conflicts.size()); ++row) {
        const MergeConflict& conflict = conflicts[size_t(row)];
        table->setItem(row, 0, textItem(conflict.place));
        table->setItem(row, 1, textItem(conflict.what));
        table->setItem(row, kMine, choiceItem(conflict.mine, true));
        table->setItem(row, kTheirs, choiceItem(conflict.theirs, false));
    }
    table->resizeColumnsToContents();
    // Connected after the rows are filled, so setting the first check states does not reach
    // itemChanged.
    connect(table, &QTableWidget::cellChanged, this, &frmMerge::itemChanged);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

frmMerge::~frmMerge() = default;

void frmMerge::chooseTheirs(int row, bool theirs) {
    // Without the blocker, each setCheckState would emit cellChanged and re-enter itemChanged.
    const QSignalBlocker quiet(m_ui->flxConflicts);
    m_ui->flxConflicts->item(row, kMine)->setCheckState(theirs ? Qt::Unchecked : Qt::Checked);
    m_ui->flxConflicts->item(row, kTheirs)->setCheckState(theirs ? Qt::Checked : Qt::Unchecked);
}

// One of the two sides of a row is always ticked: a tick moves, an untick moves the tick to the other side.
void frmMerge::itemChanged(int row, int column) {
    if (column != kMine && column != kTheirs)
        return;
    const bool ticked = m_ui->flxConflicts->item(row, column)->checkState() == Qt::Checked;
    // Ticking column 3 gives (true == true), the other side's value. Unticking it gives (true ==
    // false), this side's. Ticking column 2 gives (false == true), this side's. Unticking it gives
    // (false == false), the other side's.
    chooseTheirs(row, (column == kTheirs) == ticked);
}

std::vector<bool> frmMerge::theirsChosen() const {
    std::vector<bool> chosen;
    // Rows keep the order of the conflicts given to the constructor, so index i answers conflict
    // i; with no rows the vector is empty.
    for (int row = 0; row < m_ui->flxConflicts->rowCount(); ++row)
        chosen.push_back(m_ui->flxConflicts->item(row, kTheirs)->checkState() == Qt::Checked);
    return chosen;
}
