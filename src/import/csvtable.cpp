/*
 * Splits CSV text into records with a small state machine and builds a CsvTable from them.
 * parseCsv drops a byte order mark, picks the separator from the first line, then pulls records
 * from CsvReader one at a time. The first non-empty record becomes the header, and each later one
 * a row stored with the line it began on. CsvReader keeps its position and line count between
 * calls, so one reader must be read from start to end in order.
 */
#include "import/csvtable.h"

#include <algorithm>

namespace {

// Reads one record from `at`; false when the text has ended. `line` counts the line breaks passed.
class CsvReader {
public:
    // Only a reference to the text is kept, so the text must outlive the reader.
    CsvReader(const QString& text, QChar separator) : m_text(text), m_separator(separator) {}

    bool next(QStringList& fields, int& firstLine) {
        fields.clear();
        if (m_at >= m_text.size())
            return false;
        firstLine = m_line;
        QString field;
        bool quoted = false, wasQuoted = false;
        while (m_at < m_text.size()) {
            const QChar ch = m_text[m_at++];
            if (quoted) {
                // A doubled quote inside quotes yields one quote.
                if (ch == QLatin1Char('"') && m_at < m_text.size() && m_text[m_at] == QLatin1Char('"'))
                    field += m_text[m_at++];
                else if (ch == QLatin1Char('"'))
                    quoted = false;
                else
                    countLine(ch, field);
            } else if (ch == QLatin1Char('"') && field.trimmed().isEmpty() && !wasQuoted) {
                // A quote opens quoting only at the start of a field, after blanks, and once. In
                // ab"c it is plain text.
                quoted = wasQuoted = true;
                field.clear();
            } else if (ch == m_separator) {
                fields << finished(field, wasQuoted);
            } else if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
                endLine(ch);
                break;
            } else {
                field += ch;
            }
        }
        // The last field is always added, so "a,b," gives three fields, the last empty.
        fields << finished(field, wasQuoted);
        return true;
    }

private:
    static QString finished(QString& field, bool& wasQuoted) {
        // A quoted field keeps its blanks; an unquoted one is trimmed.
        QString done = wasQuoted ? field : field.trimmed();
        field.clear();
        wasQuoted = false;
        return done;
    }
    void countLine(QChar ch, QString& field) {
        // CR LF inside quotes counts as one line.
        if (ch == QLatin1Char('\n') || (ch == QLatin1Char('\r') && !followedByLf()))
            ++m_line;
        field += ch;
    }
    bool followedByLf() const { return m_at < m_text.size() && m_text[m_at] == QLatin1Char('\n'); }
    void endLine(QChar ch) {
        if (ch == QLatin1Char('\r') && followedByLf())
            ++m_at;
        ++m_line;
    }

    const QString& m_text;
    QChar m_separator;
    qsizetype m_at = 0;
    int m_line = 1;
};

bool isEmptyRecord(const QStringList& fields) {
    // A blank line reads as one empty field and is skipped.
    return std::all_of(fields.begin(), fields.end(), [](const QString& f) { return f.isEmpty(); });
}

} // namespace

QString CsvTable::field(qsizetype row, qsizetype column) const {
    // A column of -1, as findColumn gives, or one past a ragged row's end, gives the empty text.
    return column < 0 ? QString() : rows[row].value(column);
}

QChar csvSeparator(const QString& text) {
    int counts[3] = {};
    const QChar candidates[3] = {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')};
    bool quoted = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')))
            break;
        for (int i = 0; i < 3 && !quoted; ++i)
            counts[i] += ch == candidates[i];
    }
    // max_element takes the first maximum, so ties favour comma, then semicolon. For example,
    // "a;b,c;d" counts {1, 2, 0} and gives ';', and a line with none gives ','.
    const int best = int(std::max_element(counts, counts + 3) - counts);
    return candidates[counts[best] > 0 ? best : 0];
}

CsvTable parseCsv(const QString& text) {
    const QString body = text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    CsvReader reader(body, csvSeparator(body));
    CsvTable table;
    QStringList fields;
    int line = 0;
    bool header = true;
    while (reader.next(fields, line)) {
        if (isEmptyRecord(fields))
            continue;
        if (header) {
            table.header = fields;
            header = false;
            continue;
        }
        table.rows.append(fields);
        table.lines.append(line);
    }
    return table;
}
