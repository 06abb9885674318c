#include "ui/main/pages/searchpanel.h"

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/named.h"
#include "ui/main/changenotifier.h"
#include "ui/main/pages/coinpicture.h"
#include "ui/main/pages/pagestate.h"
#include "ui/main/tabmodel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The list shows the first hits only: enough to find a coin, few enough to fill while the user types.
constexpr int kShownHits = 100;
constexpr int kPictureSize = 40;
constexpr int kFirstAdditional = 8;
constexpr int kAdditionalCellsPerPage = 14;

// The coin's picture as its cell on the coin pages draws it.
QIcon coinIcon(Data& data, const SearchHit& hit) {
    QLabel box;
    box.resize(kPictureSize, kPictureSize);
    drawCellPicture(data, &box, hit.displayIndex, hit.coinset, hit.coin);
    return QIcon(box.pixmap());
}

} // namespace

SearchPanel::SearchPanel(Data& data, const PageState& state, ChangeNotifier& notifier, QStackedWidget* pages,
                         QWidget* parent)
    : QWidget(parent), m_data(data), m_state(state), m_pages(pages), m_search(data), m_bar(new QWidget),
      txtSearch(named(new QLineEdit, "txtSearch")), cboSearchFilter(named(new QComboBox, "cboSearchFilter")),
      lstSearchResults(named(new QTreeWidget, "lstSearchResults")) {
    setObjectName(QStringLiteral("fraSearch"));
    auto* barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(4, 1, 0, 1);
    barLayout->setSpacing(2);
    txtSearch->setClearButtonEnabled(true);
    txtSearch->setMinimumWidth(180);
    barLayout->addWidget(txtSearch);
    barLayout->addWidget(cboSearchFilter);
    lstSearchResults->setColumnCount(4);
    lstSearchResults->setRootIsDecorated(false);
    lstSearchResults->setUniformRowHeights(true);
    lstSearchResults->setIconSize(QSize(kPictureSize, kPictureSize));
    lstSearchResults->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstSearchResults->header()->setStretchLastSection(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstSearchResults);
    recaption();
    for (QWidget* keys : std::initializer_list<QWidget*>{txtSearch, lstSearchResults})
        keys->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, &SearchPanel::queryChanged);
    connect(cboSearchFilter, &QComboBox::currentIndexChanged, this, &SearchPanel::queryChanged);
    connect(lstSearchResults, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { openResult(lstSearchResults->indexOfTopLevelItem(item)); });
    connect(&notifier, &ChangeNotifier::languageChanged, this, &SearchPanel::recaption);
    connect(&notifier, &ChangeNotifier::languageChanged, this, &SearchPanel::catalogueChanged);
    connect(&notifier, &ChangeNotifier::settingsChanged, this, &SearchPanel::catalogueChanged);
    connect(&notifier, &ChangeNotifier::coinCountChanged, this, [this] {
        if (shown())
            fillResults();
    });
}

void SearchPanel::focusField() {
    txtSearch->setFocus(Qt::ShortcutFocusReason);
    txtSearch->selectAll();
}

void SearchPanel::recaption() {
    const int filter = std::max(0, cboSearchFilter->currentIndex());
    const QSignalBlocker quiet(cboSearchFilter);
    cboSearchFilter->clear();
    for (const char* key : {"ALL", "SEARCH_MISSING", "SEARCH_HELD", "SEARCH_OFFERED"})
        cboSearchFilter->addItem(translate(QLatin1String(key)));
    cboSearchFilter->setCurrentIndex(filter);
    txtSearch->setPlaceholderText(translate(QStringLiteral("SEARCH_COINS")) + QStringLiteral(" (") +
                                  QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText) +
                                  QLatin1Char(')'));
    lstSearchResults->setHeaderLabels({translate(QStringLiteral("COIN_NOMINAL")), translate(QStringLiteral("YEAR")),
                                       translate(QStringLiteral("STAMPING_PLACE")), translate(QStringLiteral("NUMBER"))});
}

// The language, the program mode, the shown countries or coins changed: the words are read again when next
// needed (the settings window applies all of these through settingsChanged).
void SearchPanel::catalogueChanged() {
    m_stale = true;
    if (shown())
        fillResults();
}

bool SearchPanel::shown() const { return m_pages->currentWidget() == this; }

void SearchPanel::queryChanged() {
    if (txtSearch->text().trimmed().isEmpty()) {
        returnToPreviousPage();
        return;
    }
    if (!shown()) {
        m_previousPage = m_pages->currentWidget();
        m_pages->setCurrentWidget(this);
    }
    fillResults();
}

void SearchPanel::fillResults() {
    if (m_stale)
        m_search.rebuild();
    m_stale = false;
    m_hits = m_search.find(txtSearch->text(), static_cast<SearchFilter>(cboSearchFilter->currentIndex()), kShownHits);
    lstSearchResults->clear();
    QList<QTreeWidgetItem*> items;
    for (const SearchHit& hit : m_hits) {
        const SearchHitText text = m_search.describe(hit);
        auto* item = new QTreeWidgetItem({text.name, text.year, text.mint, QLocale().toString(m_search.copies(hit))});
        item->setIcon(0, coinIcon(m_data, hit));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    if (items.isEmpty())
        items.append(new QTreeWidgetItem({translate(QStringLiteral("SEARCH_NOTHING_FOUND"))}));
    lstSearchResults->addTopLevelItems(items);
    lstSearchResults->setCurrentItem(items.first());
    for (int column = 1; column < 4; ++column)
        lstSearchResults->resizeColumnToContents(column);
}

void SearchPanel::openResult(int row) {
    if (row < 0 || row >= int(m_hits.size()))
        return;
    Q_EMIT jumpRequested(targetOf(m_hits[size_t(row)]));
}

void SearchPanel::returnToPreviousPage() {
    if (shown() && m_previousPage)
        m_pages->setCurrentWidget(m_previousPage);
}

JumpTarget SearchPanel::targetOf(const SearchHit& hit) const {
    const TabModel tabs(m_data, m_state.ADDITIONAL_COINS);
    JumpTarget target;
    target.outerTab = tabs.countryTab(hit.displayIndex);
    target.innerTab = hit.coinset + 1;
    target.coin = hit.coin;
    if (hit.coin >= kFirstAdditional) {
        target.innerTab = m_data.countryCoinSet(hit.displayIndex)->getNumberOfCoinSets() + 1;
        target.additionalCoinsOffset = (hit.coin - kFirstAdditional) / kAdditionalCellsPerPage * kAdditionalCellsPerPage;
    }
    return target;
}

// In the field and the list: Enter opens the chosen result (the first while the focus is in the field),
// Escape returns; Down in the field moves into the list.
bool SearchPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!shown())
            return false;
        openResult(lstSearchResults->indexOfTopLevelItem(lstSearchResults->currentItem()));
        return true;
    case Qt::Key_Escape:
        txtSearch->clear();
        returnToPreviousPage();
        return true;
    case Qt::Key_Down:
        if (watched != txtSearch || !shown())
            return false;
        lstSearchResults->setFocus();
        return true;
    default: return false;
    }
}
