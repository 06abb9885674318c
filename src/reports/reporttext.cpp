/*
 * Text helpers of the report writers: padding and centring to a width, umlaut transliteration and
 * HTML escaping through ordered replacements, and numbers and today's date in the user's locale.
 */
#include "reports/reporttext.h"

#include "core/clock.h"
#include "core/language.h"

#include <QLocale>

namespace {

struct Replacement {
    const char16_t* from;
    const char16_t* to;
};

QString replaceAll(QString text, std::initializer_list<Replacement> replacements) {
    // The replacements run in list order, each over the whole text, so an earlier one can create
    // text that a later one matches.
    for (const Replacement& r : replacements)
        text.replace(QString::fromUtf16(r.from), QString::fromUtf16(r.to));
    return text;
}

constexpr int kLanguageWithoutEntities = 12;

} // namespace

QString alignRight(const QString& text, int width) {
    if (text.size() < width)
        return QString(width - text.size(), QLatin1Char(' ')) + text;
    return text.right(width);
}

QString centerText(const QString& text, int width) {
    if (text.size() >= width)
        return text.right(width);
    // "ab" at width 7 leaves 5 free: 2 spaces before and 3 after.
    const qsizetype before = (width - text.size()) / 2;
    return QString(before, QLatin1Char(' ')) + text + QString(width - text.size() - before, QLatin1Char(' '));
}

QString translatedAlignRight(const QString& key, int width) {
    const QString text = translate(key);
    return text.size() < width ? QString(width - text.size(), QLatin1Char(' ')) + text : text;
}

QString transliterateUmlauts(const QString& text) {
    return replaceAll(text, {{u"Ä", u"Ae"}, {u"Ö", u"Oe"}, {u"Ü", u"Ue"}, {u"ä", u"ae"}, {u"ö", u"oe"},
                             {u"ü", u"ue"}, {u"ß", u"ss"}});
}

QString escapeUmlautsHtml(const QString& text) {
    // In language 12 the text is returned unchanged.
    if (language() == kLanguageWithoutEntities)
        return text;
    return replaceAll(text, {{u"Ä", u"&Auml;"}, {u"Ö", u"&Ouml;"}, {u"Ü", u"&Uuml;"}, {u"ä", u"&auml;"},
                             {u"ö", u"&ouml;"}, {u"ü", u"&uuml;"}, {u"ß", u"&szlig;"}});
}

QString escapeHtml(const QString& text) {
    return escapeUmlautsHtml(
        replaceAll(text, {{u"&", u"&amp;"}, {u"<", u"&lt;"}, {u">", u"&gt;"}, {u"\"", u"&quot;"}}));
}

QString plainNumber(qint64 n) {
    QLocale locale;
    // The default locale is used without group separators, so 12345 stays "12345".
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(n);
}

QString reportDate() { return QLocale().toString(today(), QLocale::ShortFormat); }
