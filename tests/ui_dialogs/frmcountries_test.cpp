/*
 * Exercises the country settings dialog frmCountries on a plain Data with five countries. Three of
 * them have display indices and two are hidden. Each test opens the dialog and moves entries
 * between "lstShow" and "lstHide" with the buttons. The tests then check the lists, the selection
 * and the order Data holds after OK or Cancel. Changes live in the dialog's lists until OK writes
 * them into Data.
 */
#include "core/language.h"
#include "model/data.h"
#include "ui/dialogs/frmcountries.h"
#include "ui_dialogs/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The entry texts of a list, in their displayed order.
QStringList texts(const QListWidget& list) {
    QStringList result;
    for (int i = 0; i < list.count(); ++i)
        result << list.item(i)->text();
    return result;
}

// Three shown countries and two hidden ones, named in language 0.
struct CountrySettingsTest : ::testing::Test {
    CountrySettingsTest() {
        setLanguage(0);
        const std::pair<const char*, int> countries[] = {
            {"Portugal", 0}, {"Niederlande", 1}, {"Österreich", -1}, {"Belgien", 2}, {"Zypern", -1}};
        int i = 0;
        for (const auto& [name, displayIndex] : countries) {
            countryCoinSet& country = data.countryCoinSetDirect(i++);
            country.setName(0, QString::fromUtf8(name));
            country.setDisplayIndex(static_cast<qint16>(displayIndex));
        }
    }
    template <class Control> Control& find(const char* name) { return control<Control>(*window, name); }
    void open() { window = std::make_unique<frmCountries>(data); }
    void click(const char* name) { find<QPushButton>(name).click(); }
    QStringList shownOrder() const {
        QStringList order;
        // It reads Data's own display order, which is 0, 1, 2 by display index, not the dialog's
        // lists.
        for (int d = 0; d < data.getNumberOfVisibleCountries(); ++d)
            order << data.countryCoinSet(d)->name(0);
        return order;
    }

    DialogTestState state;
    Data data;
    std::unique_ptr<frmCountries> window;
};

TEST_F(CountrySettingsTest, SortedModePlacesShownCountriesByTheirUmlautKey) {
    open();
    auto& shown = find<QListWidget>("lstShow");
    EXPECT_EQ(texts(shown), (QStringList{"Portugal", "Niederlande", "Belgien"}));
    find<QCheckBox>("chkSorted").setChecked(true);
    // Moving by hand makes no sense while the list is sorted, so both buttons are disabled.
    EXPECT_FALSE(find<QPushButton>("cmdUp").isEnabled());
    EXPECT_FALSE(find<QPushButton>("cmdDown").isEnabled());
    EXPECT_EQ(texts(shown), (QStringList{"Belgien", "Niederlande", "Portugal"}));
    find<QListWidget>("lstHide").setCurrentRow(0);
    click("cmdAdd");
    // Österreich is sorted by its umlaut key between Niederlande and Portugal.
    EXPECT_EQ(texts(shown), (QStringList{"Belgien", "Niederlande", QString::fromUtf8("Österreich"), "Portugal"}));
    EXPECT_EQ(find<QListWidget>("lstHide").currentRow(), 0) << "Zypern moved up into the freed place";
    click("cmdOK");
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(shownOrder(), texts(shown));
    EXPECT_TRUE(data.sortCountries());
}

TEST_F(CountrySettingsTest, ReorderingByHandAndHidingTheLastEntry) {
    open();
    auto& shown = find<QListWidget>("lstShow");
    shown.setCurrentRow(2);
    click("cmdUp");
    // The selection follows the moved entry. A third cmdUp at the top changes nothing.
    EXPECT_EQ(shown.currentRow(), 1);
    click("cmdUp");
    click("cmdUp");
    EXPECT_EQ(texts(shown), (QStringList{"Belgien", "Portugal", "Niederlande"}));
    shown.setCurrentRow(2);
    click("cmdRemove");
    // Removing the last entry moves the selection back to the entry that is now last.
    EXPECT_EQ(shown.currentRow(), 1) << "the new last entry is selected";
    click("cmdOK");
    EXPECT_EQ(shownOrder(), (QStringList{"Belgien", "Portugal"}));
    // A removed country is stored with display index -1, here Niederlande at storage index 1.
    EXPECT_EQ(data.countryCoinSetDirect(1).displayIndex(), -1);
}

TEST_F(CountrySettingsTest, HidingEveryCountryIsRefusedAtOk) {
    open();
    auto& shown = find<QListWidget>("lstShow");
    for (int i = 0; i < 3; ++i) {
        shown.setCurrentRow(0);
        click("cmdRemove");
    }
    click("cmdOK");
    // OK with an empty shown list shows one message, leaves the dialog not accepted and writes
    // nothing into Data.
    ASSERT_EQ(messageBox::shownBoxes().size(), 1);
    EXPECT_EQ(messageBox::shownBoxes().at(0).text, translate(QStringLiteral("1_COUNTRY")));
    EXPECT_NE(window->result(), QDialog::Accepted);
    EXPECT_EQ(data.getNumberOfVisibleCountries(), 3);
}

TEST_F(CountrySettingsTest, CancelKeepsTheOrderAndTheSortingSetting) {
    open();
    find<QCheckBox>("chkSorted").setChecked(true);
    find<QListWidget>("lstHide").setCurrentRow(1);
    click("cmdAdd");
    click("cmdCancel");
    // Cancel drops the added country and the sorting setting alike.
    EXPECT_EQ(shownOrder(), (QStringList{"Portugal", "Niederlande", "Belgien"}));
    EXPECT_FALSE(data.sortCountries());
}

// Opened for a collection that knows the catalogue's first countries only: the line above the lists names the
// hidden countries it has never seen (Österreich has storage index 2, Zypern 4), and is away when there are none.
TEST_F(CountrySettingsTest, TheLineAboveTheListsNamesTheHiddenCountriesTheCollectionNeverSaw) {
    const struct {
        int known;
        const char* named; // empty: no line
    } cases[] = {{0, "Österreich, Zypern"}, {3, "Zypern"}, {5, ""}};
    // The "$" in the text is where the list of names goes, as the expected text below shows.
    addTranslation(0, QStringLiteral("COUNTRIES_NEW_HIDDEN"), QStringLiteral("Neu und ausgeblendet: $."));
    for (const auto& test : cases) {
        SCOPED_TRACE(test.known);
        open();
        auto& line = find<QLabel>("lblNewCountries");
        // The line stays hidden until explainUnknownCountries is called.
        EXPECT_FALSE(line.isVisibleTo(window.get())) << "opened from the settings";
        window->explainUnknownCountries(test.known);
        const QString named = QString::fromUtf8(test.named);
        EXPECT_EQ(line.isVisibleTo(window.get()), !named.isEmpty());
        if (!named.isEmpty()) {
            EXPECT_EQ(line.text(), QStringLiteral("Neu und ausgeblendet: ") + named + QLatin1Char('.'));
        }
    }
}

} // namespace
