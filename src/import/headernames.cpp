/*
 * Recognises import columns by their header text. foldedKey normalises a header cell, and
 * findColumn compares it with fixed lists of names for each column. Only the header side is folded
 * before comparing, so the lists are written already folded: lower case, without accents, with
 * blanks for punctuation.
 */
#include "import/headernames.h"

#include "core/texthelpers.h"

#include <QHash>

namespace {

// The names each column is written under: Coinbrook's own table, the collection exports of the catalogue
// sites and collection programs, in English, German, French, Italian, Spanish and Dutch.
const QHash<Column, QStringList>& names() {
    // Built once, on first use. An entry that is not already in folded form, such as one with a
    // capital or an accent, can never match.
    static const QHash<Column, QStringList> table{
        {Column::Country, {"country", "land", "pays", "paese", "pais", "nation"}},
        {Column::Issuer, {"issuer", "emittent", "ausgeber", "emetteur", "autorita emittente", "emisor", "uitgever"}},
        {Column::Currency, {"currency", "wahrung", "devise", "monnaie", "valuta", "moneda", "divisa", "munteenheid"}},
        {Column::CoinSet, {"coin_set", "coin set", "munzsatz", "serie", "juego de monedas", "muntset", "series"}},
        {Column::Nominal, {"face value", "nominal", "nennwert", "valeur faciale", "valore facciale", "valore nominale",
                           "valor facial", "nominale waarde", "waarde"}},
        {Column::Denomination, {"denomination", "denominazione", "denominacion", "denominatie"}},
        {Column::Title, {"title", "titel", "titre", "titolo", "titulo", "motiv", "motif", "motivo", "motief"}},
        {Column::Type, {"type", "typ", "tipo", "soort"}},
        {Column::Year, {"year", "jahr", "annee", "anno", "ano", "jaar", "jahrgang"}},
        {Column::GregorianYear, {"gregorian year", "gregorianisches jahr", "annee gregorienne", "anno gregoriano",
                                 "ano gregoriano", "gregoriaans jaar"}},
        {Column::Mint, {"mint", "mintmark", "mint mark", "munzzeichen", "pragestatte", "pragezeichen", "atelier",
                        "marque d atelier", "zecca", "segno di zecca", "ceca", "marca de ceca", "munthuis",
                        "muntteken", "muntslag"}},
        {Column::Count, {"copies", "quantity", "qty", "count", "anzahl", "menge", "stuck", "exemplare", "quantite",
                         "nombre", "quantita", "numero", "cantidad", "aantal", "exemplaren"}},
        {Column::Value, {"value", "price", "wert eur", "sammlerwert", "preis", "valeur", "prix", "prezzo", "precio",
                         "valor", "prijs"}},
        {Column::Value2, {"value_2", "value 2"}},
        {Column::Comment, {"comment", "comments", "public comment", "kommentar", "offentlicher kommentar",
                           "bemerkung", "notiz", "commentaire", "commentaire public", "commento", "commento pubblico",
                           "note", "comentario", "comentario publico", "notas", "opmerking", "publiek commentaar",
                           "commentaar"}},
        {Column::NumistaNumber, {"n number", "n number with link", "n nummer", "numero n", "n numero", "n nummer met link"}},
        {Column::CoinbrookCoin, {"coin"}},
    };
    return table;
}

} // namespace

QString foldedKey(const QString& text) {
    QString folded;
    // Each character other than a letter, digit or underscore becomes at most one blank. Blanks at
    // the start are never added, and one at the end is trimmed. For example, "Face - Value:"
    // becomes "face value".
    for (const QChar ch : searchFoldKey(text.trimmed())) {
        if (ch.isLetterOrNumber() || ch == QLatin1Char('_'))
            folded += ch;
        else if (!folded.isEmpty() && !folded.endsWith(QLatin1Char(' ')))
            folded += QLatin1Char(' ');
    }
    return folded.trimmed();
}

int findColumn(const QStringList& header, Column column) {
    // A column missing from the table yields an empty list, so it is never found.
    const QStringList& wanted = names().value(column);
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString folded = foldedKey(header[i]);
        if (wanted.contains(folded))
            return int(i);
    }
    return -1;
}
