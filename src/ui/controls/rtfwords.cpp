/*
 * Lookup tables for rich-text control words. They sort words into three groups: those left out
 * without loss, groups whose content is not shown, and groups a word processor shows but that get
 * skipped. They also map named characters to single characters, a font's \fcharset to a code page,
 * and a code page to a decoder name. Each table is a function-local static, built on first call
 * and only read afterwards.
 */
#include "ui/controls/rtfwords.h"

#include <QHash>
#include <QSet>

bool isHarmlessWord(const QByteArray& word) {
    static const QSet<QByteArray> words{
        "deflang", "deflangfe", "adeflang", "lang",     "langfe", "langnp",    "langfenp", "alang",
        "viewkind", "viewscale", "viewzk",  "nouicompat", "ltrpar", "ltrch",   "ltrsect",  "loch",
        "hich",    "dbch",      "noproof", "widowctrl", "widctlpar", "nowidctlpar", "fldlock", "flddirty",
        "fldedit"};
    // Matching is exact and case-sensitive, so a word with its number still attached, such as
    // lang1033, is not found.
    return words.contains(word);
}

bool isHarmlessDestination(const QByteArray& word) {
    static const QSet<QByteArray> words{
        "info",       "generator", "rsidtbl",  "xmlnstbl", "themedata", "colorschememapping", "latentstyles",
        "datastore",  "bkmkstart", "bkmkend",  "revtbl",   "mmathPr",   "userprops",          "docvar",
        "private",    "filetbl",   "template", "pgdsctbl", "defchp",    "defpap"};
    return words.contains(word);
}

bool isShownDestination(const QByteArray& word) {
    static const QSet<QByteArray> words{
        "pict",     "object",  "header",   "headerl", "headerr",   "headerf",           "footer",
        "footerl",  "footerr", "footerf",  "footnote", "stylesheet", "listtable", "listoverridetable",
        "pn",       "shp",     "shpinst",  "nonshppict", "shppict", "annotation", "atnid",  "atnauthor",
        "ftnsep",   "aftnsep"};
    return words.contains(word);
}

QChar namedCharacter(const QByteArray& word) {
    static const QHash<QByteArray, QChar> characters{
        {"line", QChar(QChar::LineSeparator)}, {"tab", QChar('\t')},         {"emdash", QChar(0x2014)},
        {"endash", QChar(0x2013)},             {"lquote", QChar(0x2018)},    {"rquote", QChar(0x2019)},
        {"ldblquote", QChar(0x201C)},          {"rdblquote", QChar(0x201D)}, {"bullet", QChar(0x2022)},
        {"emspace", QChar(0x2003)},            {"enspace", QChar(0x2002)}};
    // QHash::value gives a default-constructed, null QChar for a word not in the table; for
    // example "tab" gives '\t' and "par" gives null.
    return characters.value(word);
}

int charsetCodePage(int charset) {
    static const QHash<int, int> pages{{2, 1252},    {77, 10000}, {128, 932}, {129, 949}, {134, 936},
                                       {136, 950},   {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255},
                                       {178, 1256},  {186, 1257}, {204, 1251}, {222, 874}, {238, 1250},
                                       {255, 437}};
    // Charset 0 is not listed, so both the ANSI charset and any unknown charset give 0; for
    // example 204 gives 1251.
    return pages.value(charset, 0);
}

QByteArray codecName(int codePage) {
    switch (codePage) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 437:
    // 437 gives "IBM437" and 850 gives "IBM850".
    case 850: return "IBM" + QByteArray::number(codePage);
    // Every other code page takes the Windows name, so 1251 gives "windows-1251".
    default: return "windows-" + QByteArray::number(codePage);
    }
}
