// The main window's part in counting: tab icons, the jumps between the country and the nominal views, the
// copies editor, undo and redo, and the keys of the coin pages.

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/named.h"
#include "ui/controls/tabstrip.h"
#include "ui/dialogs/frmnumbers.h"
#include "ui/main/coincounter.h"
#include "ui/main/collectionrecovery.h"
#include "ui/main/frmmain.h"
#include "ui/main/pages/allcoinspage.h"
#include "ui/main/pages/coincell.h"
#include "ui/main/pages/countrycoins.h"
#include "ui/main/pages/countrypage.h"
#include "ui/main/tabicons.h"
#include "ui/shell/session.h"

#include <QAction>
#include <QKeyEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QUndoStack>

void frmMain::setFlagPictures(const QStringList& files) {
    m_imlFlags.clear();
    for (const QString& file : files)
        m_imlFlags.addFile(file);
    tbsOptions->setImageList(&m_imlFlags);
    m_country->setImageList(&m_imlFlags);
}

void frmMain::setTabIcon(int t) {
    if (t < 1 || t > tbsOptions->count())
        return;
    tbsOptions->setTabImage(t, TabIcons(m_session.data, m_state.ADDITIONAL_COINS).outerTab(t));
}

void frmMain::setInnerTabIcon(int t, int countryInnerTab, int pageTab, int yearTab) {
    switch (tabModel().kindOf(t)) {
    case TabModel::Kind::Country: m_country->setInnerTabIcon(countryInnerTab); break;
    case TabModel::Kind::Nominal: m_allCoins->setPageTabIcon(pageTab); break;
    case TabModel::Kind::AdditionalCoins: m_allCoins->setYearTabIcon(yearTab); break;
    default: break;
    }
}

void frmMain::refreshCountIcons(int displayIndex, int coinIndex) {
    const TabModel tabs = tabModel();
    setTabIcon(tabs.countryTab(displayIndex));
    setTabIcon(tabs.nominalTab(coinIndex));
    setInnerTabIcon(tbsOptions->selectedTab(), m_country->selectedInnerTab(), m_allCoins->selectedPageTab(),
                    m_allCoins->selectedYearTab());
}

void frmMain::coinCountChanged(int country, int coinset, int coinIndex) {
    m_country->coins().coinCountChanged(country, coinset, coinIndex);
    m_allCoins->coinCountChanged(country, coinset, coinIndex);
    const countryCoinSet* changed = m_session.data.existingCountry(country);
    if (changed && changed->displayIndex() >= 0)
        refreshCountIcons(changed->displayIndex(), coinIndex);
}

void frmMain::openCopiesEditor(int displayIndex, int coinset, int coinIndex) {
    frmNumbers editor(m_session, *m_counter, this);
    editor.initialise(displayIndex, coinset, coinIndex);
    editor.exec();
    // Values and comments change in the editor without a count; the recovery file takes them too.
    m_recovery->changed();
}

void frmMain::refreshForFraCoinPos() { m_country->refreshForFraCoinPos(); }

void frmMain::jumpTo(const JumpTarget& target) {
    const TabModel tabs = tabModel();
    switch (tabs.kindOf(target.outerTab)) {
    case TabModel::Kind::Country:
        tbsOptions->setSelectedTab(target.outerTab);
        if (target.additionalCoinsOffset >= 0)
            m_state.additionalCoinsOffset = target.additionalCoinsOffset;
        m_country->selectInnerTab(target.innerTab);
        if (const int k = m_country->coins().cellOfCoin(target.coin); k >= 0)
            m_country->coins().selectCoin(k);
        break;
    case TabModel::Kind::Nominal:
        tbsOptions->setSelectedTab(target.outerTab);
        m_allCoins->selectPageTab(target.pageTab);
        break;
    case TabModel::Kind::AdditionalCoins:
        tbsOptions->setSelectedTab(target.outerTab);
        m_allCoins->selectYearTab(target.yearCaption);
        break;
    default: return;
    }
    if (tabs.kindOf(target.outerTab) != TabModel::Kind::Country && target.countriesOffset != m_state.countriesOffset)
        m_allCoins->showBlock(target.countriesOffset);
}

void frmMain::setUpKeys() {
    // Undo and redo of count changes: window-wide keys, and the entries of the window's context menu.
    QUndoStack& stack = m_counter->undoStack();
    m_undo = named(new QAction(this), "actUndo");
    m_undo->setShortcut(QKeySequence::Undo);
    m_undo->setEnabled(stack.canUndo());
    connect(m_undo, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(&stack, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    m_redo = named(new QAction(this), "actRedo");
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_redo->setEnabled(stack.canRedo());
    connect(m_redo, &QAction::triggered, &stack, &QUndoStack::redo);
    connect(&stack, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    addActions({m_undo, m_redo});
    setContextMenuPolicy(Qt::ActionsContextMenu);
    captionUndoActions();
    connect(&m_notifier, &ChangeNotifier::languageChanged, this, &frmMain::captionUndoActions);
    // A shortcut, so that Ctrl+Tab reaches the outer tabs wherever the focus is (an inner tab strip or a coin
    // cell's button would otherwise take the key first).
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(nextTab, &QShortcut::activated, this, &frmMain::selectNextOuterTab);
}

// Arrows move the selection between the coin cells of the country page, + and - count the selected coin,
// Enter opens the copies editor in Profi mode.
void frmMain::captionUndoActions() {
    m_undo->setText(translate(QStringLiteral("UNDO")) + QStringLiteral("\t") +
                    m_undo->shortcut().toString(QKeySequence::NativeText));
    m_redo->setText(translate(QStringLiteral("REDO")) + QStringLiteral("\t") +
                    m_redo->shortcut().toString(QKeySequence::NativeText));
}

bool frmMain::countryKey(QKeyEvent* event) {
    if (m_pages->currentWidget() == m_allCoins)
        return allCoinsKey(event);
    if (m_pages->currentWidget() != m_country || m_state.currentCountry < 0)
        return false;
    CountryCoins& coins = m_country->coins();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: coins.moveSelection(-1); return true;
    case Qt::Key_Right:
    case Qt::Key_Down: coins.moveSelection(1); return true;
    case Qt::Key_Plus: coins.countSelected(true, countStepModifiers(*event)); return true;
    case Qt::Key_Minus: coins.countSelected(false, countStepModifiers(*event)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_session.data.professional())
            return false;
        coins.countSelected(true, Qt::NoModifier);
        return true;
    default: return false;
    }
}

// The same keys on a nominal or commemoratives page; Enter opens the selected coin on its country's page.
bool frmMain::allCoinsKey(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: m_allCoins->moveSelection(-1); return true;
    case Qt::Key_Right:
    case Qt::Key_Down: m_allCoins->moveSelection(1); return true;
    case Qt::Key_Plus: m_allCoins->countSelected(true, countStepModifiers(*event)); return true;
    case Qt::Key_Minus: m_allCoins->countSelected(false, countStepModifiers(*event)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: m_allCoins->openSelected(); return true;
    default: return false;
    }
}
