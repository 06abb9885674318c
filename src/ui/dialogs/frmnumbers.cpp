/*
 * Edits the copies of one coin. initialise stores the country, set and coin indexes that every
 * later call reaches through theCoin, then builds the columns, then the rows with their variant
 * map m_rows, and finally sizes the window. Typed cells come back through
 * GridCellEditor::committed to setInputData, and clicks on the sign and catalogue cells come
 * through the grid's mouseReleased to mouseUp. Both handlers look the row up in m_rows and skip
 * rows whose y is negative, which are the header and the separator rows. Counts change through
 * CoinCounter; values and notes change directly on the coin.
 */
#include "ui/dialogs/frmnumbers.h"

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/grid.h"
#include "ui/controls/gridcelleditor.h"
#include "ui/controls/screen.h"
#include "ui/controls/signs.h"
#include "ui/main/coincounter.h"
#include "ui/shell/session.h"
#include "ui/shell/widgethelpers.h"
#include "ui_frmnumbers.h"

#include <QLocale>
#include <QStyle>
#include <QUrl>
#include <QUrlQuery>
#include <cmath>

namespace {

// Grid column indexes in display order; Catalogue is last, so leaving it out only lowers the
// column count from 9 to 8.
enum Column { Year, Mint, Value1, Value2, Count, Plus, Minus, Notes, Catalogue };

// The grid's height when its rows do not all fit, and also the limit they must fit within; 5655
// twips is 377 pixels at 15 twips per pixel.
constexpr int kGridDesignHeight = 5655; // twips
// A typed count outside 0 … 999 is refused like letters: the stored count stays.
constexpr int kMostCopies = 999;
// Coin indexes from this one up carry a catalogue column (see hasCatalogueColumn).
constexpr int kFirstAdditionalOr2Euro = 7;

// Grid sizes are kept in twips; these round the converted pixel value to the nearest whole pixel.
int pixelsX(double twips) { return static_cast<int>(std::lround(twipsToPixelsX(twips))); }
int pixelsY(double twips) { return static_cast<int>(std::lround(twipsToPixelsY(twips))); }

} // namespace

frmNumbers::frmNumbers(Session& session, CoinCounter& counter, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmNumbers>()), m_session(session), m_counter(counter) {
    m_ui->setupUi(this);
    // txtEdit is taken out of the layout and handed to GridCellEditor, so the layout no longer
    // places it among the other widgets.
    m_ui->layMain->removeWidget(m_ui->txtEdit);
    // Tab leaves the comment for OK, as it leaves the grid: the keyboard reaches every part of the window.
    m_ui->txtComment->setTabChangesFocus(true);
    setProperty("helpTopic", 2800);
    // The editor is given isEditable as its test for which cells may be edited.
    m_editor = new GridCellEditor(m_ui->flxNumbers, m_ui->txtEdit,
                                  [this](int row, int column) { return isEditable(row, column); });
    connect(m_editor, &GridCellEditor::committed, this, &frmNumbers::setInputData);
    connect(m_ui->flxNumbers, &Grid::mouseReleased, this, &frmNumbers::mouseUp);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmNumbers::accept);
}

frmNumbers::~frmNumbers() = default;

coin& frmNumbers::theCoin() const {
    // Looks the coin up again on each call from the three indexes set by initialise; before
    // initialise they are all 0.
    return m_session.data.countryCoinSet(m_country)->coinset(m_coinset).coin(m_coin);
}

bool frmNumbers::hasCatalogueColumn() const {
    // The column also goes away when the user hides catalogue numbers, so every place that writes
    // or reads Catalogue checks this first.
    return m_coin >= kFirstAdditionalOr2Euro && !m_session.data.hideCatalogNumbers();
}

void frmNumbers::initialise(int displayIndex, int coinset, int coinIndex) {
    // The indexes are stored before theCoin is first called below, because theCoin depends on
    // them.
    m_country = displayIndex;
    m_coinset = coinset;
    m_coin = coinIndex;
    const countryCoinSet& country = *m_session.data.countryCoinSet(displayIndex);
    const coin& c = theCoin();
    QString caption = QLatin1Char(' ') + translate(QStringLiteral("THE")) + QLatin1Char(' ') + c.name() +
                      QStringLiteral(" - ") + translate(QStringLiteral("COIN")) + QLatin1Char(' ');
    // From coin index 8 up, the caption adds the coin's motive title, which is one index later
    // than the catalogue column starts.
    if (coinIndex >= 8)
        caption += QLatin1Char('(') + c.motiveTitel(language()) + QStringLiteral(") ");
    setWindowTitle(caption + translate(QStringLiteral("FROM")) + QLatin1Char(' ') + country.displayName(language()));
    m_ui->flxNumbers->setAccessibleName(windowTitle().trimmed());
    m_ui->frameComment->setTitle(translate(QStringLiteral("NOTES")));
    m_ui->cmdOK->setText(translate(QStringLiteral("OK")));
    // Order matters: fillRow writes into the columns set up here, and placeWindow measures the
    // finished rows and columns.
    setUpColumns();
    fillRows();
    m_ui->txtComment->setPlainText(c.userComment());
    placeWindow();
}

void frmNumbers::setUpColumns() {
    Grid* grid = m_ui->flxNumbers;
    const bool value2Hidden = m_session.data.hideValue2Columns();
    grid->setColumns(hasCatalogueColumn() ? 9 : 8);
    grid->setFixedColumns(0);
    grid->setFixedRows(1);
    // Widths in twips, one per Column. A hidden value 2 column gets width 0 instead of being
    // removed, so the Column indexes stay valid for every later cell.
    const int widths[] = {700, 1450, 1050, value2Hidden ? 0 : 1050, 800, 400, 400, 2000, 1000};
    const QString value = translate(QStringLiteral("VALUE"));
    const QString headers[] = {translate(QStringLiteral("YEAR")), translate(QStringLiteral("STAMPING_PLACE")),
                               value2Hidden ? value : value + QLatin1Char('1'),
                               value2Hidden ? QString() : value + QLatin1Char('2'),
                               translate(QStringLiteral("NUMBER")), QString(), QString(),
                               translate(QStringLiteral("NOTES")), translate(QStringLiteral("CATALOG"))};
    // Runs only over the grid's columns, so the ninth width and header are unused when the
    // catalogue column is left out.
    for (int column = 0; column < grid->columns(); ++column) {
        grid->setColumnWidth(column, widths[column]);
        grid->setText(0, column, headers[column]);
        grid->setCellAlignment(0, column, Qt::AlignCenter);
    }
}

// Row 1 holds the copies of unknown year and mint unless the user hides an empty unknown row; then row 1
// stays empty. An empty row follows the unknown row and every year shown with more than one mint.
void frmNumbers::fillRows() {
    const coin& c = theCoin();
    const coinset& set = m_session.data.countryCoinSet(m_country)->coinset(m_coinset);
    // Entry 0 stands for the header row, so m_rows indexes match grid rows; an empty Variant (y =
    // -1) marks a row with no variant.
    QVector<Variant> rows{Variant{}};
    // The unknown row is hidden only when the option is set and it holds no copies; with copies it
    // stays shown even then.
    const bool unknownShown = !(m_session.data.displayNoUnknownRows() && c.numbers(0, 0) < 1);
    rows.append(unknownShown ? Variant{0, 0} : Variant{});
    rows.append(Variant{});
    for (int y = 1; y <= set.numberOfYears(); ++y) {
        int shown = 0;
        for (int m = 1; m <= set.numberOfStampPlaces(); ++m)
            if (c.isVisible(y, m)) {
                rows.append(Variant{y, m});
                ++shown;
            }
        // With three mints, a year showing mints 1 and 2 gets rows (y,1), (y,2) and a separator; a
        // year showing only mint 3 gets (y,3) and no separator.
        if (shown > 1 && set.numberOfStampPlaces() > 1)
            rows.append(Variant{});
    }
    m_rows = rows;
    Grid* grid = m_ui->flxNumbers;
    // Redraw stays off while rows are resized and filled, and is turned back on once every row is
    // written.
    grid->setRedraw(false);
    grid->setRows(int(m_rows.size()));
    // Starts at 1 to skip the header; separator rows stay blank.
    for (int row = 1; row < grid->rows(); ++row)
        if (m_rows[row].y >= 0)
            fillRow(row, m_rows[row].y, m_rows[row].m);
    grid->setRedraw(true);
}

void frmNumbers::fillRow(int row, int y, int m) {
    Grid* grid = m_ui->flxNumbers;
    const coin& c = theCoin();
    const coinset& set = m_session.data.countryCoinSet(m_country)->coinset(m_coinset);
    grid->setText(row, Year, QLatin1Char(' ') + set.year(y));
    grid->setCellAlignment(row, Year, Qt::AlignRight | Qt::AlignVCenter);
    grid->setText(row, Mint, set.getStampPlace(m, y, language()));
    grid->setCellAlignment(row, Mint, Qt::AlignLeft | Qt::AlignVCenter);
    showValue(row, Value1, c.value(y, m));
    showValue(row, Value2, c.value2(y, m));
    grid->setCellPicture(row, Plus, signPicture(true));
    grid->setCellPicture(row, Minus, signPicture(false));
    grid->setText(row, Notes, c.detailUserComment(y, m));
    grid->setCellAlignment(row, Notes, Qt::AlignLeft | Qt::AlignVCenter);
    if (hasCatalogueColumn()) {
        grid->setText(row, Catalogue, m_session.data.countryCoinSet(m_country)->getCatalognumber(m_coinset, m_coin, y));
        grid->setCellForeground(row, Catalogue, QColor(0, 0, 255));
        grid->setCellUnderline(row, Catalogue, true);
        grid->setCellAlignment(row, Catalogue, Qt::AlignCenter);
    }
    showCount(row, y, m);
}

int frmNumbers::rowOf(int y, int m) const {
    for (int row = 1; row < m_rows.size(); ++row)
        if (m_rows[row].y == y && m_rows[row].m == m)
            return row;
    return -1;
}

void frmNumbers::showValue(int row, int column, double value) {
    m_ui->flxNumbers->setText(row, column, interfaceLocale().toString(value, 'f', 2));
}

void frmNumbers::showCount(int row, int y, int m) {
    // Each count shown also reapplies the row's highlight colour.
    m_ui->flxNumbers->setText(row, Count, QString::number(theCoin().numbers(y, m)));
    highlightRow(row, y, m);
}

// Set-only variants and variants changed since the tracker's reset stand out; the rest keep the grid's colour.
void frmNumbers::highlightRow(int row, int y, int m) {
    const QColor colour = m_session.highlightColour(theCoin(), y, m);
    // Starts at Value1, so the year and mint cells keep the grid's colour.
    for (int column = Value1; column < m_ui->flxNumbers->columns(); ++column)
        m_ui->flxNumbers->setCellBackground(row, column, colour);
}

// Values, count and notes of a variant's row; the unknown row's count is changed with the signs only.
bool frmNumbers::isEditable(int row, int column) const {
    const bool editableColumn = column == Value1 || column == Value2 || column == Count || column == Notes;
    if (row < 1 || row >= m_rows.size() || !editableColumn || m_rows[row].y < 0)
        return false;
    // With the hide option on, the unknown row can still show when it has copies, but its cells
    // are then closed to typing.
    return !(m_session.data.displayNoUnknownRows() && m_rows[row].y == 0 && m_rows[row].m == 0);
}

void frmNumbers::setInputData() {
    const int row = m_editor->editRow();
    const int column = m_editor->editColumn();
    if (row < 1 || row >= m_rows.size() || m_rows[row].y < 0)
        return;
    const auto [y, m] = m_rows[row];
    coin& c = theCoin();
    // The count and values are parsed from the trimmed text; the notes below take the cell's text
    // untrimmed.
    const QString text = m_ui->flxNumbers->text(row, column).trimmed();
    bool ok = false;
    if (column == Count) {
        const int count = interfaceLocale().toInt(text, &ok);
        // The counter is called only for a readable, in-range and different count. Either way the
        // stored count is shown again, which puts back any refused input.
        if (ok && count >= 0 && count <= kMostCopies && count != c.numbers(y, m))
            m_counter.setVariant(m_country, m_coinset, m_coin, y, m, count);
        showCount(row, y, m);
    } else if (column == Value1 || column == Value2) {
        double value = 0.0;
        // Unreadable text leaves the stored value; the redisplay below shows it with two decimals
        // in the interface locale.
        ok = readCellNumber(text, value);
        if (ok)
            column == Value1 ? c.setValue(y, m, value) : c.setValue2(y, m, value);
        showValue(row, column, column == Value1 ? c.value(y, m) : c.value2(y, m));
        highlightRow(row, y, m);
    } else if (column == Notes) {
        // Notes are stored as typed and need no redisplay or highlight.
        c.setDetailUserComment(y, m, m_ui->flxNumbers->text(row, column));
    }
}

void frmNumbers::mouseUp(Qt::MouseButton, Qt::KeyboardModifiers modifiers) {
    // An edit still open is committed before the click is handled, so its value is stored before a
    // count changes.
    m_editor->commit();
    const int row = m_ui->flxNumbers->mouseRow();
    const int column = m_ui->flxNumbers->mouseColumn();
    if (row < 1 || row >= m_rows.size() || m_rows[row].y < 0)
        return;
    const auto [y, m] = m_rows[row];
    // The step comes from the keyboard modifiers held during the click.
    const int step = countStep(modifiers);
    if (column == Plus)
        m_counter.plusVariant(m_country, m_coinset, m_coin, y, m, step);
    else if (column == Minus && theCoin().numbers(y, m) > 0)
        m_counter.minusVariant(m_country, m_coinset, m_coin, y, m, step);
    else if (column == Catalogue && hasCatalogueColumn())
        openCatalogue(row);
    else
        return;
    // Reached only after a sign or catalogue click; clicks in other columns returned above without
    // touching the row.
    showCount(row, y, m);
}

// The online catalogue page of the row's catalogue number (blanks written as "_").
void frmNumbers::openCatalogue(int row) {
    if (m_ui->flxNumbers->text(row, Catalogue).trimmed().isEmpty())
        return;
    QUrl url(QStringLiteral(COINBROOK_SERVICE_URL "/euros/php/catalog/catalog.php"));
    QUrlQuery query;
    // Blanks in the catalogue number become underscores before it is added as the id item.
    query.addQueryItem(QStringLiteral("id"), m_ui->flxNumbers->text(row, Catalogue).replace(QLatin1Char(' '), QLatin1Char('_')));
    url.setQuery(query);
    // FullyEncoded hands openDocument a string with every special character percent-encoded.
    openDocument(url.toString(QUrl::FullyEncoded));
}

// The window's width follows its columns (the value 2 and catalogue columns widen it); the grid is cut to its
// rows when they all fit, else it keeps its design height and shows the last rows.
void frmNumbers::placeWindow() {
    Grid* grid = m_ui->flxNumbers;
    // The frame on both sides plus 2 pixels, counted once in the width total and once in the
    // height total.
    const int frame = 2 * grid->frameWidth() + 2;
    const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    int columnsWidth = frame;
    for (int column = 0; column < grid->columns(); ++column)
        columnsWidth += grid->columnWidth(column) > 0 ? pixelsX(grid->columnWidth(column)) + 1 : 0;
    int rowsHeight = frame;
    for (int row = 0; row < grid->rows(); ++row)
        rowsHeight += pixelsY(grid->rowHeight(row)) + 1;
    // At 15 twips per pixel, 20 rows of 240 twips add 20 × 17 = 340 pixels plus the frame, which
    // fits within 377; more rows switch to the scrolled layout.
    const bool allFit = rowsHeight <= pixelsY(kGridDesignHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(allFit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    // When scrolled, the width gains the scroll bar's extent so that no column is covered.
    grid->setFixedSize(columnsWidth + (allFit ? 0 : scrollBar), allFit ? rowsHeight : pixelsY(kGridDesignHeight));
    // SetFixedSize makes the window take its size from the fixed-size grid and keeps the user from
    // resizing it.
    m_ui->layMain->setSizeConstraint(QLayout::SetFixedSize);
    if (!allFit)
        grid->setTopRow(grid->rows() - 1);
}

// Blanks and line ends typed at the end of the comment are not kept, so a comment of nothing else is empty.
void frmNumbers::accept() {
    // Any open grid edit is committed first, so it is stored even though OK was pressed.
    m_editor->commit();
    QString comment = m_ui->txtComment->toPlainText();
    // Only the tail is chopped, one character at a time; leading blanks are kept.
    while (!comment.isEmpty() && comment.back().isSpace())
        comment.chop(1);
    theCoin().setUserComment(comment);
    QDialog::accept();
}
