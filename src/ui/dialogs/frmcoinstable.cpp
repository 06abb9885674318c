// The coin settings' table of variants: building it, marking variants, sorting by a header and the column
// widths on resize.

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/screen.h"
#include "ui/dialogs/frmcoins.h"
#include "ui/shell/session.h"
#include "ui_frmcoins.h"

#include <QLocale>
#include <QPainter>
#include <cmath>

namespace {

// The first seven columns are shown (Mint and Mintage only in Profi mode). D to S hold a row's
// variant indexes and HideKey and MintageKey its sort keys, all at width zero. Count is the column
// total, 14.
enum Column { Country, Set, Nominal, Year, Mint, Mintage, Hide, D, K, L, Y, S, HideKey, MintageKey, Count };

// Coin indexes 0 to 7 are the regular coins of a set; from 8 on come the additional coins.
constexpr int kRegularCoins = 8;
// Mintage sort keys of variants without a known mintage.
constexpr int kNotForCirculation = -1;
constexpr int kCollectorsSetsOnly = -2;
// All negative, so a numeric ascending sort puts them before every known mintage: unknown first,
// then collectors' sets only, then not for circulation.
constexpr int kUnknown = -3;
// The table's width less this margin is shared out among the shown columns (twips).
constexpr int kShareMargin = 360;

QString tr_(const char* key) { return translate(QString::fromLatin1(key)); }

// picOn (the variant is hidden) and picOff (it is shown).
QPixmap mark(bool hidden) {
    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(hidden ? QColor(176, 0, 0) : QColor(0, 128, 0), 2));
    painter.drawEllipse(QRectF(2, 2, 10, 10));
    if (hidden)
        painter.drawLine(QPointF(4, 10), QPointF(10, 4));
    return picture;
}

// Drawn once on first use and shared. As a function-local static it is made only after the
// application exists, which QPixmap needs.
const QPixmap& picOn() {
    static const QPixmap picture = mark(true);
    return picture;
}

const QPixmap& picOff() {
    static const QPixmap picture = mark(false);
    return picture;
}

// The year of a commemorative coin in Standard mode: the four characters after the first "(" of its name.
QString yearFromName(const coin& c) {
    const int open = c.commemorativeCoinName().indexOf(QLatin1Char('('));
    // The year is empty when the name holds no "(", and shorter than four characters when the name
    // ends sooner.
    return open < 0 ? QString() : c.commemorativeCoinName().mid(open + 1, 4);
}

} // namespace

coin& frmCoins::coinOf(const Variant& v) const { return coinsetOf(v).coin(v.l); }

coinset& frmCoins::coinsetOf(const Variant& v) const {
    return m_session.data.countryCoinSet(v.d)->coinset(v.k);
}

void frmCoins::buildHideTable() {
    Grid* grid = m_ui->flxAdditionalHides;
    // The switches stay disabled while the table is built. The wait label is painted at once with
    // repaint(), since no events are handled until the build ends.
    enableSettings(false);
    grid->hide();
    m_ui->lblWait->show();
    m_ui->lblWait->repaint();
    const QVector<Variant> variants = tableVariants();
    grid->setRedraw(false);
    // Cutting down to the header row first drops the old rows before the columns are set up again.
    grid->setRows(1);
    setUpColumns();
    // Row r holds variants[r - 1]; row 0 is the header.
    grid->setRows(int(variants.size()) + 1);
    for (int row = 1; row < grid->rows(); ++row)
        fillRow(row, variants[row - 1]);
    // The new rows are unsorted, so the next header click starts ascending.
    m_lastSortColumn = -1;
    m_lastSortOrder.reset();
    grid->setRedraw(true);
    enableSettings(true);
    m_ui->lblWait->hide();
    grid->show();
    // While the window is not yet shown (from the constructor), the twip widths of setUpColumns
    // stand until the first resize event.
    if (isVisible())
        fitColumns();
}

void frmCoins::setUpColumns() {
    Grid* grid = m_ui->flxAdditionalHides;
    const bool profi = m_session.data.professional();
    grid->setColumns(Count);
    grid->setFixedColumns(0);
    grid->setFixedRows(1);
    QString hide = tr_("HIDE");
    // Only the first letter is raised to upper case.
    hide = hide.left(1).toUpper() + hide.mid(1);
    const QString headers[] = {tr_("COUNTRY"), tr_("SET"), tr_("COIN_NOMINAL"), tr_("YEAR"),
                               tr_("STAMPING_PLACE"), tr_("COPIES"), hide};
    // Widths are in twips. In Standard mode the mint and mintage columns get zero width and stay
    // out of sight.
    const int widths[] = {1800, 2400, 1500, 700, profi ? 1900 : 0, profi ? 1900 : 0, 1000};
    for (int column = 0; column < Count; ++column) {
        // The bookkeeping columns beyond Hide get no header and zero width.
        grid->setText(0, column, column <= Hide ? headers[column] : QString());
        grid->setCellAlignment(0, column, Qt::AlignCenter);
        grid->setColumnWidth(column, column <= Hide ? widths[column] : 0);
    }
}

// Per shown country the regular coins of every coin set, then the additional coins of its first set.
QVector<frmCoins::Variant> frmCoins::tableVariants() const {
    QVector<Variant> rows;
    Data& data = m_session.data;
    for (int d = 0; d < data.getNumberOfVisibleCountries(); ++d) {
        countryCoinSet* country = data.countryCoinSet(d);
        // A visible country index with no coin set yields no rows.
        if (!country)
            continue;
        // Example: two coin sets and three additional coins give l 0 to 7 for k 0, l 0 to 7 for k
        // 1, then l 8, 9 and 10 for k 0.
        for (int k = 0; k < country->getNumberOfCoinSets(); ++k)
            for (int l = 0; l < kRegularCoins; ++l)
                addVariants(rows, d, k, l);
        const int additional = country->coinset(0).getNumberOfAdditional2Euros();
        for (int l = kRegularCoins; l < kRegularCoins + additional; ++l)
            addVariants(rows, d, 0, l);
    }
    return rows;
}

void frmCoins::addVariants(QVector<Variant>& rows, int d, int k, int l) const {
    const coin* c = m_session.data.countryCoinSet(d)->coinset(k).existingCoin(l);
    // Coins that do not exist in the set give no row.
    if (!c)
        return;
    // Read from the boxes on each call, so a rebuild after a toggle filters by the new switches.
    const GeneralCoinSettings settings = windowSettings();
    // In Standard mode a coin gives at most one row, with year and mint 0. Profi mode gives one
    // row per existing year and mint, both counted from 1: 2 years and 3 mints give up to 6 rows.
    if (!settings.professional) {
        if (c->existsAtAll() && settings.passesGeneralSettings(*c, 0, 0))
            rows.append(Variant{d, k, l, 0, 0});
        return;
    }
    for (int y = 1; y <= c->numberOfYears(); ++y)
        for (int s = 1; s <= c->numberOfStampPlaces(); ++s)
            if (c->exists(y, s) && settings.passesGeneralSettings(*c, y, s))
                rows.append(Variant{d, k, l, y, s});
}

void frmCoins::fillRow(int row, const Variant& v) {
    Grid* grid = m_ui->flxAdditionalHides;
    const coin& c = coinOf(v);
    const coinset& set = coinsetOf(v);
    const bool additional = v.l >= kRegularCoins;
    const bool profi = m_session.data.professional();
    grid->setText(row, Country, m_session.data.countryCoinSet(v.d)->name(language()));
    grid->setText(row, Set, additional ? tr_("ADDITIONAL_COINS") : set.coinsetName(language()));
    grid->setCellAlignment(row, Set, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setText(row, Nominal, c.sortableName());
    // In Profi mode the year is the set's year for the index. In Standard mode only additional
    // coins show a year, taken from their name.
    grid->setText(row, Year, profi ? set.year(v.y) : (additional ? yearFromName(c) : QString()));
    if (profi) {
        // Additional coins look up the mint by its index only; regular coins look it up by mint
        // and year.
        grid->setText(row, Mint, additional ? set.stampPlace(v.s, language()) : set.getStampPlace(v.s, v.y, language()));
        grid->setCellAlignment(row, Mint, Qt::AlignLeft | Qt::AlignVCenter);
        fillMintage(row, c, v);
    }
    const int indexes[] = {v.d, v.k, v.l, v.y, v.s};
    // The indexes are kept as text in the hidden columns, so a click still finds its variant after
    // the rows are sorted.
    for (int i = 0; i < 5; ++i)
        grid->setText(row, D + i, QString::number(indexes[i]));
    showMark(row, c.temporaryHide(v.y, v.s));
    // Set-only variants are coloured in every visible column except Hide.
    if (c.setOnly(v.y, v.s))
        for (int column = Country; column <= Mintage; ++column)
            grid->setCellBackground(row, column, m_session.setOnlyColour);
}

// A known mintage with digit grouping; else why it is unknown, with a key that sorts it before the known.
void frmCoins::fillMintage(int row, const coin& c, const Variant& v) {
    Grid* grid = m_ui->flxAdditionalHides;
    const qint32 copies = c.copies(v.y, v.s);
    // Zero counts as a known mintage.
    if (copies >= 0) {
        // Shown with the interface locale's digit grouping; the key keeps the plain number for the
        // numeric sort.
        grid->setText(row, Mintage, interfaceLocale().toString(copies));
        grid->setText(row, MintageKey, QString::number(copies));
        return;
    }
    const bool additional = v.l >= kRegularCoins;
    int key = kUnknown;
    // A negative mintage is unknown unless the variant is set-only. Then additional coins count as
    // not for circulation and regular coins as collectors' sets only.
    if (c.setOnly(v.y, v.s))
        key = additional ? kNotForCirculation : kCollectorsSetsOnly;
    const QString text = key == kUnknown             ? tr_("UNKNOWN")
                         : key == kNotForCirculation ? tr_("NOT_FOR_CIRCULATION")
                                                     : tr_("COLLECTORS_SETS_ONLY");
    grid->setText(row, Mintage, text);
    grid->setCellAlignment(row, Mintage, Qt::AlignRight | Qt::AlignVCenter);
    grid->setText(row, MintageKey, QString::number(key));
}

void frmCoins::showMark(int row, bool hidden) {
    Grid* grid = m_ui->flxAdditionalHides;
    grid->setCellPicture(row, Hide, hidden ? picOn() : picOff());
    // Since "x" comes before "y", an ascending text sort puts hidden variants first.
    grid->setText(row, HideKey, hidden ? QStringLiteral("x") : QStringLiteral("y"));
}

// A click on a variant turns its working mark over.
void frmCoins::tableClicked() {
    Grid* grid = m_ui->flxAdditionalHides;
    const int row = grid->mouseRow();
    // Clicks on the header or below the last row are ignored.
    if (row < 1 || row >= grid->rows())
        return;
    const Variant v{grid->text(row, D).toInt(), grid->text(row, K).toInt(), grid->text(row, L).toInt(),
                    grid->text(row, Y).toInt(), grid->text(row, S).toInt()};
    // The new state is the opposite of the shown one; only the coin's working mark changes here.
    const bool hidden = grid->text(row, HideKey) != QLatin1String("x");
    coinOf(v).setTemporaryHide(v.y, v.s, hidden);
    showMark(row, hidden);
}

// A click on a header sorts by that column (the hide marks and the mintages by their keys), ascending first,
// descending on a second click of the same column.
void frmCoins::headerReleased() {
    Grid* grid = m_ui->flxAdditionalHides;
    // Reacts only to header clicks on a real column, with at least one data row.
    if (grid->mouseRow() != 0 || grid->mouseColumn() < 0 || grid->rows() < 2)
        return;
    int column = grid->mouseColumn();
    column = column == Hide ? HideKey : column == Mintage ? MintageKey : column;
    // A different column starts over, so its first click sorts ascending.
    if (column != m_lastSortColumn)
        m_lastSortOrder.reset();
    // Only the mintage key sorts as numbers. Every other column, Year included, sorts as text
    // without case.
    const bool numeric = column == MintageKey;
    const Grid::Sort ascending = numeric ? Grid::Sort::NumericAscending : Grid::Sort::TextNoCaseAscending;
    const Grid::Sort descending = numeric ? Grid::Sort::NumericDescending : Grid::Sort::TextNoCaseDescending;
    // An empty or descending last order gives ascending, so clicks on one column alternate
    // ascending, descending, ascending.
    const Grid::Sort order = m_lastSortOrder == ascending ? descending : ascending;
    grid->setRedraw(false);
    grid->sortRows(column, order);
    m_lastSortColumn = column;
    m_lastSortOrder = order;
    grid->setCurrentCell(0, 0);
    grid->setRedraw(true);
}

// The shown columns share the table's width; the mint and mintage columns exist in Profi mode only.
void frmCoins::fitColumns() {
    Grid* grid = m_ui->flxAdditionalHides;
    // Skipped until setUpColumns has run, for resizes before the first table build.
    if (grid->columns() != Count)
        return;
    const bool profi = m_session.data.professional();
    // Shares of the room per shown column: 0.98 of it in Profi mode, and 0.675 in Standard mode,
    // where mint and mintage get nothing.
    const double shares[] = {0.155, 0.21, 0.14, 0.065, profi ? 0.165 : 0.0, profi ? 0.14 : 0.0, 0.105};
    // Example: a grid 5360 twips wide leaves 5000, so Country gets 775 and Set 1050. A grid
    // narrower than the margin gives every column zero.
    const double room = std::max(0.0, pixelsToTwipsX(grid->width()) - kShareMargin);
    // The hidden columns after Hide keep their zero width.
    for (int column = Country; column <= Hide; ++column)
        grid->setColumnWidth(column, static_cast<int>(std::lround(room * shares[column])));
}

void frmCoins::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    fitColumns();
}
