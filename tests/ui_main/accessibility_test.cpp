// Every control a user can act on has a name that a screen reader speaks, in the program's language.

#include "core/language.h"
#include "startupfixture.h"
#include "ui/dialogs/frmcoins.h"
#include "ui/dialogs/frmcountries.h"
#include "ui/dialogs/frmdatapath.h"
#include "ui/dialogs/frmfirst.h"
#include "ui/dialogs/frmhtmloptions.h"
#include "ui/dialogs/frmnominalvalue.h"
#include "ui/dialogs/frmnumbers.h"
#include "ui/dialogs/frmoptions.h"
#include "ui/dialogs/frmrestore.h"
#include "ui/dialogs/frmuser.h"
#include "ui/main/pages/countrycoins.h"
#include "ui/main/tabmodel.h"
#include "ui/shell/helpwindow.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <functional>

namespace {

// Roles that count as controls a user acts on. Graphic is included, so pictures need a name too. A
// role not listed, such as a plain label, may stay nameless.
bool actedOn(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
    case QAccessible::Graphic:
        return true;
    default:
        return false;
    }
}

// Walks the accessibility tree depth first from node and appends an entry for each visible node
// that needs a name and has none.
void collectNameless(QAccessibleInterface* node, QStringList& nameless) {
    if (!node)
        return;
    const QAccessible::State state = node->state();
    // Returning here skips the node's whole subtree as well, because the loop over the children
    // below is never reached.
    if (state.invisible || state.offscreen)
        return;
    const QObject* object = node->object();
    // Objects that inherit Grid are checked whatever role they report. The null test comes first
    // because object is dereferenced.
    const bool table = object && object->inherits("Grid");
    // trimmed() makes a name of only spaces count as no name.
    if ((actedOn(node->role()) || table) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        // The entry gives object name and class, so a failing expectation points at the control. A
        // node without a QObject is listed by its numeric role.
        nameless.append(object ? object->objectName() + QLatin1Char(' ') + QLatin1String(object->metaObject()->className())
                               : QString::number(node->role()));
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectNameless(node->child(i), nameless);
}

// The controls in sight in `window` that a user can act on (or a picture) and that have no name.
QStringList nameless(QWidget* window) {
    QStringList found;
    // The tree is read from the window's own interface, so controls of other top-level windows are
    // not included.
    collectNameless(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

// The shipped catalogue's main window, in English and Standard mode, as a screen reader or the keyboard meets it.
struct AccessibleMainWindow : ShippedMainWindow {
    QString accessibleName(const char* name) const {
        // Returns the Name text a screen reader speaks for the control with this object name.
        return QAccessible::queryAccessibleInterface(find<QWidget>(QString::fromLatin1(name)))->text(QAccessible::Name);
    }
};

// Two modes × two languages × five pages make 20 page checks, plus one search check per mode and
// language: 4 more.
TEST_F(AccessibleMainWindow, EveryPageNamesEveryControlInBothModesAndLanguages) {
    const TabModel tabs = main->tabModel();
    const std::vector<std::pair<const char*, int>> pages = {
        {"intro", 1},         {"country", tabs.countryTab(0)}, {"nominal", tabs.nominalTab(7)},
        {"commemoratives", tabs.additionalCoinsTab()}, {"reports", tabs.reportsTab()}};
    for (const bool profi : {false, true}) {
        // The mode is changed in the data first. settingsChanged then lets the window rebuild for
        // it before any page is checked.
        session->data.setProfessional(profi);
        main->notifier().settingsChanged();
        for (const int l : {1, 0}) {
            // setLanguage chooses the language and changeLanguage refreshes the window's captions.
            // The order 1 then 0 runs each language once per mode.
            setLanguage(l);
            main->changeLanguage();
            for (const auto& [page, tab] : pages) {
                selectTab(tab);
                if (tab == tabs.countryTab(0)) {
                    // A coin is selected on the first country page, and processEvents lets the
                    // resulting updates run before the tree is read.
                    find<CountryCoins>("fraCoins")->selectCoin(7);
                    QCoreApplication::processEvents();
                }
                // Comparing with an empty list prints every nameless control, tagged with page,
                // mode and language.
                EXPECT_EQ(nameless(main), QStringList()) << page << (profi ? " profi" : " standard") << " language " << l;
            }
            // The search is opened through its action and given text, so that the window with a
            // search query is checked too. Escape closes it before the next language.
            find<QAction>("actFind")->trigger();
            QTest::keyClicks(find<QLineEdit>("txtSearch"), QStringLiteral("2 euro"));
            EXPECT_EQ(nameless(main), QStringList()) << "search, language " << l;
            QTest::keyClick(find<QLineEdit>("txtSearch"), Qt::Key_Escape);
        }
    }
}

TEST_F(AccessibleMainWindow, ACoinCellSaysTheCoinAndItsCountAndWhatPlusAndMinusDo) {
    selectTab(main->tabModel().countryTab(0));
    // Two clicks make the count 2, which the count label's name must report with the coin's
    // caption.
    find<QPushButton>("cmdCoinPlus_1")->click();
    find<QPushButton>("cmdCoinPlus_1")->click();
    // The caption is read from the label, so the expectations hold whatever the catalogue calls
    // coin 1.
    const QString coin = find<QLabel>("lblCoin_1")->text();
    EXPECT_EQ(accessibleName("lblCoinNumber_1"), coin + QStringLiteral(": 2 in the collection"));
    EXPECT_EQ(accessibleName("picCoin_1"), QStringLiteral("Picture: ") + coin);
    EXPECT_EQ(accessibleName("cmdCoinPlus_1"), QStringLiteral("One copy more: ") + coin);
    EXPECT_EQ(accessibleName("cmdCoinMinus_1"), QStringLiteral("One copy less: ") + coin);
    // After one minus the count is 1, and switching to language 0 checks the German wording for
    // the same coin.
    find<QPushButton>("cmdCoinMinus_1")->click();
    setLanguage(0);
    main->changeLanguage();
    EXPECT_EQ(accessibleName("lblCoinNumber_1"), find<QLabel>("lblCoin_1")->text() + QStringLiteral(": 1 in der Sammlung"));
}

TEST_F(AccessibleMainWindow, EveryWindowOfItsOwnNamesEveryControl) {
    Session& s = *session;
    // Factories are stored rather than windows, so each language round builds every window anew in
    // that language. They capture the session by reference.
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> windows = {
        {"options", [&] { return new frmOptions(s, std::function<bool(const QString&)>()); }},
        {"countries", [&] { return new frmCountries(s.data); }},
        {"coins", [&] { return new frmCoins(s); }},
        {"html options", [&] { return new frmHtmlOptions(s.data); }},
        {"nominal value", [&] { return new frmNominalValue(s.data); }},
        {"first start", [] { return new frmFirst; }},
        {"chooser", [&] { return new frmUser(s, [] {}); }},
        {"data folder", [&] { return new frmDataPath(s, {}); }},
        {"restore", [&] { return new frmRestore(dir.filePath(QStringLiteral("data/x.cbk"))); }},
        {"help", [] { return new HelpWindow; }},
        {"copies editor", [&] {
             // This setting stays for the rest of the test, so in the second language round every
             // window is built in Profi mode.
             s.data.setProfessional(true);
             auto* editor = new frmNumbers(s, main->counter());
             // The editor receives country 0, coin set 1 and coin 7 before it is shown, the same
             // arguments the copies-editor callback passes.
             editor->initialise(0, 1, 7);
             return editor;
         }},
    };
    // Eleven windows in two languages make 22 checks.
    for (const int l : {1, 0}) {
        setLanguage(l);
        for (const auto& [name, make] : windows) {
            // unique_ptr deletes each window at the end of its iteration, so windows do not pile
            // up between checks.
            std::unique_ptr<QWidget> window(make());
            window->show();
            // Pending show and layout events run first, so the tree reflects the shown window.
            QCoreApplication::processEvents();
            EXPECT_EQ(nameless(window.get()), QStringList()) << name << ", language " << l;
        }
    }
}

// The names of the controls that the Tab key visits, from the outer tabs on, until it comes round again.
QStringList tabWalk(QWidget* start) {
    QStringList visited;
    start->setFocus();
    // Stops when focus returns to start, when no widget has focus, or after 60 steps. So a focus
    // trap yields a list of 60 instead of an endless loop.
    for (QWidget* focused = QApplication::focusWidget(); focused && visited.size() < 60;
         focused = QApplication::focusWidget()) {
        // The first pass sees start itself, so the check for coming round again applies only once
        // something is recorded.
        if (!visited.isEmpty() && focused == start)
            break;
        // A control without an object name is recorded as an empty string. The tab bar is one,
        // which is why the expected walk begins with QString().
        visited << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return visited;
}

TEST_F(AccessibleMainWindow, TheTabKeyWalksEachPageInTheOrderOfItsLayoutAndNeverGetsCaught) {
    main->activateWindow();
    // The walk starts at the QTabBar inside tbsOptions.
    QWidget* tabs = tbsOptions->findChild<QTabBar*>();
    selectTab(1);
    QStringList walk = tabWalk(tabs);
    const QStringList top = {QString(), QStringLiteral("tbsOptionsList"), QStringLiteral("txtSearch"),
                             QStringLiteral("cboSearchFilter")};
    // The first four stops are the tab bar and the controls above the pages, in this order.
    EXPECT_EQ(walk.mid(0, 4), top);
    // Dropped before comparing, so the expected list does not depend on whether the tab bar's
    // scroll button takes focus.
    walk.removeAll(QStringLiteral("ScrollRightButton"));
    // On tab 1 the rest of the walk must be exactly these nine controls before focus comes round
    // to the tab bar.
    EXPECT_EQ(walk.mid(4), QStringList({"cmdContent_0", "cmdContent_1", "cmdContent_2", "cmdContent_3", "cmdImport", "cmdOptions",
                                        "cmdGeneralNotes", "cmdSave", "cmdCancel"}));
    selectTab(main->tabModel().countryTab(0));
    walk = tabWalk(tabs);
    // On a country page only membership is checked: both the coin frame and the info text box must
    // be reached, and Tab must leave each again.
    EXPECT_TRUE(walk.contains(QStringLiteral("fraCoins"))) << walk.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(walk.contains(QStringLiteral("rtbCountryInfos"))) << "and out of the text box again";
    // The nominal page and the additional-coins page both show fraCoinsAll, which the walk must
    // reach.
    for (const int page : {main->tabModel().nominalTab(7), main->tabModel().additionalCoinsTab()}) {
        selectTab(page);
        EXPECT_TRUE(tabWalk(tabs).contains(QStringLiteral("fraCoinsAll"))) << page;
    }
}

TEST_F(AccessibleMainWindow, OnANominalPageTheKeyboardSelectsCountsAndOpensACoin) {
    session->data.setProfessional(false);
    main->notifier().settingsChanged();
    main->activateWindow();
    selectTab(main->tabModel().nominalTab(7));
    auto* page = find<QWidget>("fraCoinsAll");
    page->setFocus();
    // In Standard mode Shift+Plus adds 1 and Ctrl+Plus adds 100, giving 101. Minus brings it back
    // to 100. Return then opens the second country's page on coin 7.
    QTest::keyClick(page, Qt::Key_Right); // from Belgium, the first, to the second country
    QTest::keyClick(page, Qt::Key_Plus, Qt::ShiftModifier); // "+" on a keyboard that needs Shift for it
    QTest::keyClick(page, Qt::Key_Plus, Qt::ControlModifier);
    countryCoinSet* second = session->data.countryCoinSet(1);
    EXPECT_EQ(second->coinset(0).coin(7).number(), 101);
    // The first country stays at 0, so the keys acted only on the selected cell.
    EXPECT_EQ(session->data.countryCoinSet(0)->coinset(0).coin(7).number(), 0);
    QTest::keyClick(page, Qt::Key_Minus);
    EXPECT_EQ(second->coinset(0).coin(7).number(), 100);
    QTest::keyClick(page, Qt::Key_Return);
    EXPECT_EQ(tbsOptions->selectedTab(), main->tabModel().countryTab(1));
    EXPECT_EQ(main->pageState().selectedCoin, 7);
}

TEST_F(AccessibleMainWindow, EscapeFromTheSearchGivesTheFocusBackSoThatCtrlZUndoesTheLastCount) {
    session->data.setProfessional(false);
    main->notifier().settingsChanged();
    main->activateWindow();
    selectTab(main->tabModel().countryTab(0));
    auto* coins = find<QWidget>("fraCoins");
    coins->setFocus();
    // The count is made while the coin frame has focus, so the undo stack holds it before the
    // search opens.
    QTest::keyClick(coins, Qt::Key_Plus);
    find<QAction>("actFind")->trigger();
    QTest::keyClicks(find<QLineEdit>("txtSearch"), QStringLiteral("malta"));
    QTest::keyClick(find<QLineEdit>("txtSearch"), Qt::Key_Escape);
    // Ctrl+Z goes to the widget with focus, so focus must be back on the coin frame for the undo
    // to reach the page.
    EXPECT_EQ(QApplication::focusWidget(), coins);
    // The selected coin is read now, so the check follows whichever coin the plus counted.
    const int selected = main->pageState().selectedCoin;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(session->data.countryCoinSet(0)->coinset(0).coin(selected).number(), 0) << "the count is undone";
    EXPECT_TRUE(find<QLineEdit>("txtSearch")->text().isEmpty()) << "and the search stays closed";
}

} // namespace
