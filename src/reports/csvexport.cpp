/*
 * Turns the collection into CSV rows for export. csvRows walks the visible countries, their coin
 * sets and coins 0 to 7, plus the additional coins unless they are hidden; addCoinRows fills one
 * CsvRow for each cell that forEachRowCell picks. Text fields pass csvText so spreadsheets do not
 * read them as formulas, then every field passes csvField for quoting. csvBytes encodes the rows
 * as UTF-8, each ended by CR LF.
 */
#include "reports/csvexport.h"

#include "core/language.h"
#include "model/data.h"

namespace {

// Always two decimals with a point: 3.5 becomes "3.50".
QString decimal(double value) { return QString::number(value, 'f', 2); }

struct CsvRow {
    QString country, coinset, coin, year, mint;
    qint32 copies = 0;
    QString mintage;
    double value = 0, value2 = 0;
    QString comment;

    QString line() const {
        // Copies, mintage and the two values are numbers and skip csvText, so they keep their
        // plain form.
        const QStringList fields{csvText(country), csvText(coinset), csvText(coin),   csvText(year),   csvText(mint),
                                 QString::number(copies), mintage, decimal(value), decimal(value2), csvText(comment)};
        QStringList quoted;
        for (const QString& field : fields)
            quoted << csvField(field);
        return quoted.join(QLatin1Char(','));
    }
};

// The coin set a coin is listed under: commemoratives belong to the country, not to the series whose coin set
// happens to hold them.
QString coinsetTitle(const coinset& set, const coin& each, int l) {
    return each.isCommemorativeCoin() ? translate(QStringLiteral("ADDITIONAL_COINS")) : set.coinsetName(l);
}

QString coinTitle(const coin& each, int l) { return each.isCommemorativeCoin() ? each.motiveTitelLong(l) : each.name(); }

// The cells of a coin that get a row: the unknown cell alone in Standard mode (of a coin the series has); in Profi mode every visible variant,
// and the unknown cell when it holds copies or the coin has a comment (which that row carries).
template <typename Visit> void forEachRowCell(const coin& each, bool profi, Visit visit) {
    if (!profi) {
        if (each.isVisible(0, 0) && each.existsAtAll())
            visit(0, 0);
        return;
    }
    if (each.numbers(0, 0) > 0 || !each.userComment().isEmpty())
        visit(0, 0);
    for (int y = 1; y <= each.numberOfYears(); ++y)
        for (int s = 1; s <= each.numberOfStampPlaces(); ++s)
            if (each.isVisible(y, s))
                visit(y, s);
}

void addCoinRows(Data& data, countryCoinSet& country, const coinset& set, const coin& each, QStringList& rows) {
    const int l = language();
    const bool profi = data.professional();
    forEachRowCell(each, profi, [&](int y, int s) {
        CsvRow row;
        row.country = country.name(l);
        row.coinset = coinsetTitle(set, each, l);
        row.coin = coinTitle(each, l);
        // Only a real variant (both indices above 0) fills year, mint and mintage; the unknown
        // cell's row leaves them blank and carries the coin's own comment.
        const bool variant = y > 0 && s > 0;
        row.year = variant ? set.year(y) : QString();
        row.mint = variant ? set.getStampPlace(s, y, l) : QString();
        // Standard mode writes the coin's total; Profi mode writes the count of that cell.
        row.copies = profi ? each.numbers(y, s) : each.number();
        // A mintage of 0 or less is written as an empty field.
        row.mintage = variant && each.copies(y, s) > 0 ? QString::number(each.copies(y, s)) : QString();
        row.value = each.value(y, s);
        row.value2 = each.value2(y, s);
        row.comment = variant ? each.detailUserComment(y, s) : each.userComment();
        rows << row.line();
    });
}

} // namespace

QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    // For example a"b,c is written as "a""b,c".
    return QLatin1Char('"') + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString csvText(const QString& text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // For example -5 is written as '-5; an empty text stays empty.
    return !text.isEmpty() && formulaStarts.contains(text.front()) ? QLatin1Char('\'') + text : text;
}

QStringList csvRows(Data& data) {
    QStringList rows{QStringLiteral("country,coin_set,coin,year,mint,copies,mintage,value,value_2,comment")};
    for (int d = 0; d < data.getNumberOfVisibleCountries(); ++d) {
        countryCoinSet* country = data.countryCoinSet(d);
        for (int k = 0; country && k < country->getNumberOfCoinSets(); ++k) {
            const coinset* set = country->existingCoinset(k);
            // A missing set gives -1, so the coin loop does not run and the set is never
            // dereferenced; 7 covers the eight regular coins when additional coins are hidden.
            const int last = !set ? -1 : data.displayNoAdditionalcoins() ? 7 : 7 + set->getNumberOfAdditional2Euros();
            for (int c = 0; c <= last; ++c)
                if (const coin* each = set->existingCoin(c))
                    addCoinRows(data, *country, *set, *each, rows);
        }
    }
    return rows;
}

QByteArray csvBytes(Data& data) {
    QByteArray bytes;
    for (const QString& row : csvRows(data)) {
        bytes += row.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}
