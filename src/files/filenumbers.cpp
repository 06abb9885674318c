#include "files/filenumbers.h"

#include "files/fileerror.h"
#include "model/data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr int kLongestPlainNumber = 40;

// The separator that Arabic and Persian locales write; files saved under them carry it.
constexpr char16_t kArabicDecimalSeparator = 0x066B;

enum class Plain { No, Yes, OutOfRange };

// Plain ASCII numbers, the usual case, convert without the locale machinery; Plain::No for anything else.
Plain convertPlain(QStringView text, double& value) {
    if (text.isEmpty())
        return Plain::No;
    std::string plain(static_cast<size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == kArabicDecimalSeparator || c == u'-' ||
              c == u'e' || c == u'E'))
            return Plain::No;
        plain[static_cast<size_t>(i)] = (c == u',' || c == kArabicDecimalSeparator) ? '.' : static_cast<char>(c);
    }
    const auto [end, failure] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (end != plain.data() + plain.size())
        return Plain::No;
    return failure == std::errc::result_out_of_range ? Plain::OutOfRange
           : failure == std::errc()                  ? Plain::Yes
                                                     : Plain::No;
}

double convertWithLocale(QStringView text) {
    static const QLocale reader = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    QString decimal = text.toString();
    decimal.replace(QLocale().decimalPoint(), QStringLiteral("."));
    decimal.replace(QLatin1Char(','), QLatin1Char('.'));
    decimal.replace(QChar(kArabicDecimalSeparator), QLatin1Char('.'));
    bool ok = false;
    const double value = reader.toDouble(decimal, &ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// The locale's decimal separator when it is a comma or a point, which every reader takes; a point where the
// locale writes another (U+066B in Arabic and Persian locales).
DecimalWriter::DecimalWriter(const QLocale& locale)
    : m_decimalPoint(locale.decimalPoint() == QLatin1String(",") ? QByteArray(",") : QByteArray(".")) {}

// The value as printf's "%.15g" writes it, with the locale's decimal separator; the exponent mark and the signs
// stay "E", "-" and "+", which a reader in any locale takes. The shortest digits that read back as the
// value are also its 15-digit rounding whenever there are at most 15 of them (for the subnormal numbers near
// zero they need not be), and they come much faster; only the others are rounded.
char* DecimalWriter::write(char* out, double value) const {
    char text[kLongestPlainNumber];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    const char* mark = std::find(static_cast<const char*>(text), end, 'e');
    std::string_view digits(text, mark - text);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    const std::string_view fraction = digits.size() > 2 ? digits.substr(2) : std::string_view();
    const bool subnormal = value != 0.0 && std::fabs(value) < std::numeric_limits<double>::min();
    if (1 + fraction.size() > 15 || subnormal) {
        const QByteArray rounded = QLocale::c().toString(value, 'g', 15).toLatin1();
        return copyWithMarks(out, rounded.begin(), rounded.end());
    }
    int exponent = 0;
    std::from_chars(mark + 1 + (mark[1] == '+'), end, exponent);
    if (exponent < -4 || exponent >= 15)
        return copyWithMarks(out, text, end);
    if (negative)
        *out++ = '-';
    return fixedDigits(out, digits.front(), fraction, exponent);
}

// The digits d.ddd × 10^exponent in fixed notation: 123.45, 0.00012, 1200.
char* DecimalWriter::fixedDigits(char* out, char first, std::string_view fraction, int exponent) const {
    std::string all(1, first);
    all += fraction;
    if (exponent < 0) {
        *out++ = '0';
        out = std::copy(m_decimalPoint.begin(), m_decimalPoint.end(), out);
        out = std::fill_n(out, -exponent - 1, '0');
        return std::copy(all.begin(), all.end(), out);
    }
    if (int(all.size()) <= exponent + 1)
        return std::fill_n(std::copy(all.begin(), all.end(), out), exponent + 1 - int(all.size()), '0');
    out = std::copy_n(all.begin(), exponent + 1, out);
    out = std::copy(m_decimalPoint.begin(), m_decimalPoint.end(), out);
    return std::copy(all.begin() + exponent + 1, all.end(), out);
}

char* DecimalWriter::copyWithMarks(char* out, const char* from, const char* to) const {
    for (const char* c = from; c != to; ++c) {
        if (*c == '.')
            out = std::copy(m_decimalPoint.begin(), m_decimalPoint.end(), out);
        else
            *out++ = *c == 'e' ? 'E' : *c;
    }
    return out;
}

double convertedNumber(QStringView text) {
    double value = 0.0;
    const Plain plain = convertPlain(text, value);
    if (plain == Plain::OutOfRange || (plain == Plain::Yes && !std::isfinite(value)))
        throw FileError(QString(), FileError::Overflow, QStringLiteral("Overflow (%1)").arg(quotedText(text)));
    if (plain == Plain::No)
        value = convertWithLocale(text);
    if (!std::isfinite(value))
        throw FileError(QString(), FileError::TypeMismatch, QStringLiteral("Type mismatch (%1)").arg(quotedText(text)));
    return value;
}

qint32 convertedWhole(QStringView text, qint32 low, qint32 high) {
    const double rounded = std::nearbyint(convertedNumber(text));
    if (rounded < low || rounded > high)
        throw FileError(QString(), FileError::Overflow, QStringLiteral("Overflow (%1)").arg(quotedText(text)));
    return static_cast<qint32>(rounded);
}

bool convertedFlag(QStringView text) {
    return Data::flagFromNumber(
        convertedWhole(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}
