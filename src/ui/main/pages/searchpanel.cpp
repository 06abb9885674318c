#include "ui/main/pages/searchpanel.h"

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/fieldnames.h"
#include "ui/controls/named.h"
#include "ui/main/changenotifier.h"
#include "ui/main/pages/coinpicture.h"
#include "ui/main/pages/pagestate.h"
#include "ui/main/tabmodel.h"

#include <QApplication>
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
constexpr int kShownHits = 50;
constexpr int kPictureSize = 40;

} // namespace

// The coin's picture as its cell on the coin pages draws it; the variants of a coin share it while the coin is
// held or missing alike.
QIcon SearchPanel::coinIcon(const SearchHit& hit) {
    const bool held =
        m_data.countryCoinSet(hit.displayIndex)->existingCoinset(hit.coinset)->existingCoin(hit.coin)->number() != 0;
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(hit.displayIndex).arg(hit.coinset).arg(hit.coin).arg(held);
    if (const auto known = m_icons.constFind(key); known != m_icons.constEnd())
        return *known;
    if (!m_pictureBox) {
        m_pictureBox = std::make_unique<QLabel>();
        m_pictureBox->resize(kPictureSize, kPictureSize);
    }
    drawCellPicture(m_data, m_pictureBox.get(), hit.displayIndex, hit.coinset, hit.coin);
    return *m_icons.insert(key, QIcon(m_pictureBox->pixmap()));
}

SearchPanel::SearchPanel(Data& data, const PageState& state, ChangeNotifier& notifier, QStackedWidget* pages,
                         QWidget* parent)
    : QWidget(parent), m_data(data), m_state(state), m_pages(pages), m_search(data), m_bar(new QWidget),
      txtSearch(named(new QLineEdit, "txtSearch")), cboSearchFilter(named(new QComboBox, "cboSearchFilter")),
      lstSearchResults(named(new QTreeWidget, "lstSearchResults")) {
    setObjectName(QStringLiteral("fraSearch"));
    auto* barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(4, 1, 0, 1);
    barLayout->setSpacing(2);
    txtSearch->setMinimumWidth(180);
    barLayout->addWidget(txtSearch);
    barLayout->addWidget(cboSearchFilter);
    lstSearchResults->setColumnCount(4);
    lstSearchResults->setRootIsDecorated(false);
    lstSearchResults->setUniformRowHeights(true);
    lstSearchResults->setIconSize(QSize(kPictureSize, kPictureSize));
    // Fixed widths: measuring every row's texts would cost more than the search.
    const int digit = lstSearchResults->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    lstSearchResults->header()->setStretchLastSection(false);
    lstSearchResults->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (const auto& [column, digits] : {std::pair{1, 14}, std::pair{2, 24}, std::pair{3, 10}})
        lstSearchResults->header()->resizeSection(column, digits * digit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstSearchResults);
    recaption();
    for (QWidget* keys : std::initializer_list<QWidget*>{txtSearch, lstSearchResults})
        keys->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, &SearchPanel::queryChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        if (now == txtSearch && before != lstSearchResults)
            m_focusBefore = before;
    });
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

void SearchPanel::followInTabOrder(QWidget* before) {
    setTabOrder(before, txtSearch);
    setTabOrder(txtSearch, cboSearchFilter);
}

void SearchPanel::recaption() {
    const int filter = std::max(0, cboSearchFilter->currentIndex());
    const QSignalBlocker quiet(cboSearchFilter);
    cboSearchFilter->clear();
    for (const char* key : {"ALL", "SEARCH_MISSING", "SEARCH_HELD", "SEARCH_OFFERED"})
        cboSearchFilter->addItem(translate(QLatin1String(key)));
    cboSearchFilter->setCurrentIndex(filter);
    nameTextField(txtSearch, translate(QStringLiteral("SEARCH_COINS")));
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
    m_icons.clear();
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

// The words are read when the field gets the focus, so that the first letter typed finds them ready. So is the
// clear button, whose icon the style looks up in the icon theme: several milliseconds that the start need not wait.
void SearchPanel::prepareWords() {
    if (!txtSearch->isClearButtonEnabled()) {
        txtSearch->setClearButtonEnabled(true);
        nameTextField(txtSearch, translate(QStringLiteral("SEARCH_COINS")));
    }
    if (m_stale)
        m_search.rebuild();
    m_stale = false;
}

void SearchPanel::fillResults() {
    prepareWords();
    m_hits = m_search.find(txtSearch->text(), static_cast<SearchFilter>(cboSearchFilter->currentIndex()), kShownHits);
    lstSearchResults->clear();
    QList<QTreeWidgetItem*> items;
    for (const SearchHit& hit : m_hits) {
        const SearchHitText text = m_search.describe(hit);
        auto* item = new QTreeWidgetItem({text.name, text.year, text.mint, interfaceLocale().toString(m_search.copies(hit))});
        item->setIcon(0, coinIcon(hit));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    const QString hidden = hiddenCountriesFound();
    if (!hidden.isEmpty()) {
        const char* key = items.isEmpty() ? "SEARCH_ONLY_HIDDEN" : "SEARCH_ALSO_HIDDEN";
        items.append(new QTreeWidgetItem({translate(QLatin1String(key)).replace(QLatin1Char('$'), hidden)}));
        items.append(new QTreeWidgetItem({translate(QStringLiteral("SEARCH_HIDDEN_HOW"))}));
    }
    if (items.isEmpty())
        items.append(new QTreeWidgetItem({translate(QStringLiteral("SEARCH_NOTHING_FOUND"))}));
    lstSearchResults->addTopLevelItems(items);
    // The lines that are no hit take the whole width.
    for (int row = int(m_hits.size()); row < items.size(); ++row)
        items[row]->setFirstColumnSpanned(true);
    lstSearchResults->setCurrentItem(items.first());
}

// The hidden countries that hold coins the query finds, each with the number of its hits: "Malta (3), Cyprus (1)";
// empty when there are none.
QString SearchPanel::hiddenCountriesFound() const {
    const std::vector<SearchHit> hits =
        m_search.findInHiddenCountries(txtSearch->text(), static_cast<SearchFilter>(cboSearchFilter->currentIndex()));
    QList<std::pair<int, int>> perCountry; // catalogue index, hits
    for (const SearchHit& hit : hits) {
        if (perCountry.isEmpty() || perCountry.last().first != hit.country)
            perCountry.append({hit.country, 0});
        ++perCountry.last().second;
    }
    QStringList names;
    for (const auto& [country, count] : perCountry)
        names.append(QStringLiteral("%1 (%2)").arg(m_data.existingCountry(country)->name(language())).arg(count));
    return names.join(QStringLiteral(", "));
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
    if (hit.coin >= kFirstAdditionalCoin) {
        target.innerTab = m_data.countryCoinSet(hit.displayIndex)->getNumberOfCoinSets() + 1;
        target.additionalCoinsOffset = additionalCoinsPageOf(hit.coin);
    }
    return target;
}

// In the field and the list: Enter opens the chosen result (the first while the focus is in the field),
// Escape returns; Down in the field moves into the list.
bool SearchPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == txtSearch)
        prepareWords();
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
        if (m_focusBefore && m_focusBefore->isVisible())
            m_focusBefore->setFocus(Qt::OtherFocusReason);
        else
            txtSearch->clearFocus();
        return true;
    case Qt::Key_Down:
        if (watched != txtSearch || !shown())
            return false;
        lstSearchResults->setFocus();
        return true;
    default: return false;
    }
}
