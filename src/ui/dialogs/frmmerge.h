#pragma once

#include <QDialog>
#include <memory>
#include <vector>

struct MergeConflict;

namespace Ui {
class frmMerge;
}

// The things changed here and elsewhere to different ends after a merge (files/collectionmerge.h), one row
// each: the coin and cell, what, this side's and the other side's. Each row keeps this side's until the
// collector ticks the other side's; OK (or closing the window) ends the choice.
class frmMerge : public QDialog {
    Q_OBJECT
public:
    explicit frmMerge(const std::vector<MergeConflict>& conflicts, QWidget* parent = nullptr);
    ~frmMerge() override;

    // Takes the other side's of conflict `row` (true) or this side's (false), as a tick in its row does.
    void chooseTheirs(int row, bool theirs);
    // For each conflict, in their order: whether the other side's was chosen.
    std::vector<bool> theirsChosen() const;

private:
    void itemChanged(int row, int column);

    std::unique_ptr<Ui::frmMerge> m_ui;
};
