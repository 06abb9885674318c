/*
 * Keeps the column mapping's text form and builds refused imports; the field names are listed in
 * the same order as MappedField.
 */
#include "import/importrow.h"

#include "core/language.h"

namespace {

const char* const kFieldNames[kMappedFieldCount] = {"country", "nominal", "title", "year",
                                                    "mint",    "count",   "value", "comment"};

} // namespace

QString mappedFieldName(MappedField field) { return QString::fromLatin1(kFieldNames[int(field)]); }

bool ColumnMapping::isUsable() const {
    return (*this)[MappedField::Country] >= 0 &&
           ((*this)[MappedField::Nominal] >= 0 || (*this)[MappedField::Title] >= 0);
}

QString ColumnMapping::toText(const QStringList& header) const {
    QStringList parts;
    // Unmapped fields and indices past the header are left out, and header texts are written
    // instead of indices; e.g. country 0 and nominal 2 with header Land, X, Wert give
    // "country=Land;nominal=Wert".
    for (int f = 0; f < kMappedFieldCount; ++f)
        if (columns[size_t(f)] >= 0 && columns[size_t(f)] < header.size())
            parts << mappedFieldName(MappedField(f)) + QLatin1Char('=') + header[columns[size_t(f)]];
    return parts.join(QLatin1Char(';'));
}

ColumnMapping ColumnMapping::fromText(const QString& text, const QStringList& header) {
    ColumnMapping mapping;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        // Parts without "=" or with nothing before it are skipped, unknown names are ignored, a
        // header text not found gives -1, and a field named twice keeps the last.
        for (int f = 0; f < kMappedFieldCount && equals > 0; ++f)
            if (part.left(equals).trimmed() == mappedFieldName(MappedField(f)))
                mapping.columns[size_t(f)] = int(header.indexOf(part.mid(equals + 1).trimmed()));
    }
    return mapping;
}

ImportSource refusedImport(ImportFormat format, const QString& key, const QString& what) {
    ImportSource source;
    source.format = format;
    const QString text = translate(key);
    // The text is filled only when the translation has a %1, so a key without one ignores `what`.
    source.error = text.contains(QLatin1String("%1")) ? text.arg(what) : text;
    return source;
}
