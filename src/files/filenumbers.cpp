#include "files/filenumbers.h"

#include "files/fileerror.h"
#include "model/data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int kLongestPlainNumber = 40;

// Plain ASCII numbers, the usual case, convert without the locale machinery; false for anything else.
bool convertPlain(QStringView text, double& value) {
    char plain[kLongestPlainNumber];
    if (text.isEmpty() || text.size() >= kLongestPlainNumber)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'-' || c == u'e' || c == u'E'))
            return false;
        plain[i] = c == u',' ? '.' : static_cast<char>(c);
    }
    const auto [end, failure] = std::from_chars(plain, plain + text.size(), value);
    return failure == std::errc() && end == plain + text.size();
}

double convertWithLocale(QStringView text) {
    static const QLocale reader = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    QString decimal = text.toString();
    decimal.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = reader.toDouble(decimal, &ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// The locale's marks take at most eight bytes each, which keeps write() within kLongest.
DecimalWriter::DecimalWriter(const QLocale& locale)
    : m_decimalPoint(locale.decimalPoint().toUtf8().left(8)), m_exponent(locale.exponential().toUtf8().left(8)) {}

char* DecimalWriter::write(char* out, double value) const {
    char digits[kLongestPlainNumber];
    const char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15).ptr;
    for (const char* c = digits; c != end; ++c) {
        const QByteArray* mark = *c == '.' ? &m_decimalPoint : *c == 'e' ? &m_exponent : nullptr;
        if (mark)
            out = std::copy(mark->begin(), mark->end(), out);
        else
            *out++ = *c;
    }
    return out;
}

double convertedNumber(QStringView text) {
    double value = 0.0;
    if (!convertPlain(text, value))
        value = convertWithLocale(text);
    if (!std::isfinite(value))
        throw FileError(QString(), FileError::TypeMismatch, QStringLiteral("Type mismatch (%1)").arg(text));
    return value;
}

qint32 convertedWhole(QStringView text, qint32 low, qint32 high) {
    const double rounded = std::nearbyint(convertedNumber(text));
    if (rounded < low || rounded > high)
        throw FileError(QString(), FileError::Overflow, QStringLiteral("Overflow (%1)").arg(text));
    return static_cast<qint32>(rounded);
}

bool convertedFlag(QStringView text) {
    return Data::flagFromNumber(
        convertedWhole(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}
