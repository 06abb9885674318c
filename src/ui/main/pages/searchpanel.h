#pragma once

#include "stats/coinsearch.h"
#include "ui/main/pages/jumptarget.h"

#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class ChangeNotifier;
class Data;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;
struct PageState;

// The coin search: the field txtSearch with the filter cboSearchFilter (bar(), for the outer tab strip's
// corner) and the result list lstSearchResults, a page of the main window's stack (the frame adds it) that
// comes into view as soon as the field holds a query. Enter or a double click on a result asks for the coin's
// page with the coin selected (the country page, or its additional-coins tab for a commemorative); Escape
// clears the field and returns to the page shown before. Below the hits, the list names the hidden countries
// that hold coins the query finds, and how to show them.
class SearchPanel : public QWidget {
    Q_OBJECT
public:
    SearchPanel(Data& data, const PageState& state, ChangeNotifier& notifier, QStackedWidget* pages,
                QWidget* parent = nullptr);

    QWidget* bar() const { return m_bar; }
    // Puts the field and its filter right behind `before` in the order of the Tab key.
    void followInTabOrder(QWidget* before);
    // Ctrl+F: the focus in the field, its text selected.
    void focusField();
    // The hits listed, in list order.
    const std::vector<SearchHit>& hits() const { return m_hits; }

Q_SIGNALS:
    void jumpRequested(const JumpTarget& target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recaption();
    void catalogueChanged();
    void queryChanged();
    void prepareWords();
    void fillResults();
    QString hiddenCountriesFound() const;
    void openResult(int row);
    void returnToPreviousPage();
    bool shown() const;
    JumpTarget targetOf(const SearchHit& hit) const;
    QIcon coinIcon(const SearchHit& hit);

    Data& m_data;
    const PageState& m_state;
    QStackedWidget* m_pages;
    QPointer<QWidget> m_previousPage;
    // The control that had the focus before the search field: Esc gives it back, so that the keys (Ctrl+Z
    // among them) act on the page again and not on the field.
    QPointer<QWidget> m_focusBefore;
    CoinSearch m_search;
    bool m_stale = true;
    std::vector<SearchHit> m_hits;
    QHash<QString, QIcon> m_icons;
    std::unique_ptr<QLabel> m_pictureBox; // where the pictures are drawn before they become icons
    QWidget* m_bar;
    QLineEdit* txtSearch;
    QComboBox* cboSearchFilter;
    QTreeWidget* lstSearchResults;
};
