#pragma once

#include "model/countrylists.h"

#include <QDialog>
#include <memory>

class Data;
namespace Ui {
class frmCountries;
}

// The country settings: which countries the main window shows and in which order. OK writes the display
// order (and the alphabetical-order setting) into the model; Cancel drops both.
class frmCountries : public QDialog {
    Q_OBJECT
public:
    explicit frmCountries(Data& data, QWidget* parent = nullptr);
    ~frmCountries() override;

    // Opened for a collection that knows only the catalogue's first `knownCountries` (none when it is new): a
    // line above the lists names the countries it has never seen that are hidden, and how to show them.
    void explainUnknownCountries(int knownCountries);

private:
    void setCaptions();
    // Shows the lists as they stand, with the given entries selected (-1: none).
    void showLists(int shownSelected, int hiddenSelected);
    void sortedClicked(bool checked);
    void addClicked();
    void removeClicked();
    void moveClicked(bool up);
    void okClicked();

    std::unique_ptr<Ui::frmCountries> m_ui;
    Data& m_data;
    CountryLists m_lists;
};
