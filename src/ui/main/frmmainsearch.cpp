// The main window's part in finding coins and in the charts: Ctrl+F and the charts key, each also an entry
// of the window's context menu.

#include "core/language.h"
#include "ui/controls/named.h"
#include "ui/main/frmmain.h"
#include "ui/main/windowplacement.h"
#include "ui/main/pages/chartspage.h"
#include "ui/main/pages/searchpanel.h"
#include "ui/shell/session.h"

#include <QAction>
#include <QScreen>

void frmMain::setUpSearchAndCharts() {
    m_find = named(new QAction(this), "actFind");
    m_find->setShortcut(QKeySequence::Find);
    m_find->setShortcutContext(Qt::WindowShortcut);
    connect(m_find, &QAction::triggered, m_search, &SearchPanel::focusField);
    m_showCharts = named(new QAction(this), "actCharts");
    m_showCharts->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(m_showCharts, &QAction::triggered, this, &frmMain::showCharts);
    addActions({m_find, m_showCharts});
    captionSearchAndCharts();
    connect(&m_notifier, &ChangeNotifier::languageChanged, this, &frmMain::captionSearchAndCharts);
}

void frmMain::captionSearchAndCharts() {
    m_find->setText(translate(QStringLiteral("SEARCH_COINS")) + QStringLiteral("\t") +
                    m_find->shortcut().toString(QKeySequence::NativeText));
    m_showCharts->setText(translate(QStringLiteral("CHARTS")) + QStringLiteral("\t") +
                          m_showCharts->shortcut().toString(QKeySequence::NativeText));
}

// The charts window belongs to the main window and stays until it closes; a second call brings it to the front.
void frmMain::showCharts() {
    if (!m_charts) {
        m_charts = new ChartsPage(m_session.data, m_notifier, this);
        // The charts' frame is taken to be as wide as the main window's, so that its title bar stays on the screen.
        const QRect frame = frameGeometry();
        const QRect inner = geometry();
        const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                               frame.bottom() - inner.bottom());
        if (const QScreen* shown = screen())
            m_charts->setGeometry(windowPlacement::placedOver(ChartsPage::kStartSize, inner,
                                                              shown->availableGeometry() - margins));
    }
    m_charts->show();
    m_charts->raise();
    m_charts->activateWindow();
}
