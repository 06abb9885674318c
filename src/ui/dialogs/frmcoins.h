#pragma once

#include "model/coinsettings.h"
#include "ui/controls/grid.h"

#include <QDialog>
#include <memory>
#include <optional>

struct Session;
class coin;
class coinset;
class QCheckBox;
namespace Ui {
class frmCoins;
}

// The coin settings: which nominals, commemoratives and set-only variants the program shows at all, and, in
// a table of the remaining variants, single variants to hide as well. The table edits the working hide marks;
// OK stores the switches and commits the marks, Cancel (or closing the window) drops both.
class frmCoins : public QDialog {
    Q_OBJECT
public:
    explicit frmCoins(Session& session, QWidget* parent = nullptr);
    ~frmCoins() override;

    // Fills the table with every variant of the shown countries that passes the switches as they stand.
    void buildHideTable();
    // Whether the variant survives the window's switches (not yet stored).
    bool passesGeneralSettings(const coin& c, int y, int s) const;
    void enableSettings(bool enabled);

    // Working marks are put back to the stored ones before the window closes without OK.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // One row of the table: display index, coin set, coin, year index and mint index.
    struct Variant {
        int d, k, l, y, s;
    };

    void setCaptions();
    void mirrorData();
    std::array<QCheckBox*, 8> nominalBoxes() const;
    GeneralCoinSettings windowSettings() const;
    void switchClicked();
    void hideAdditionalClicked();
    void modeShown();
    void setUpColumns();
    QVector<Variant> tableVariants() const;
    void addVariants(QVector<Variant>& rows, int d, int k, int l) const;
    void fillRow(int row, const Variant& v);
    void fillMintage(int row, const coin& c, const Variant& v);
    void showMark(int row, bool hidden);
    void tableClicked();
    void headerReleased();
    void fitColumns();
    void displayAllCoinsClicked();
    void okClicked();
    coin& coinOf(const Variant& v) const;
    ::coinset& coinsetOf(const Variant& v) const;

    std::unique_ptr<Ui::frmCoins> m_ui;
    Session& m_session;
    int m_lastSortColumn = -1;
    std::optional<Grid::Sort> m_lastSortOrder;
};
