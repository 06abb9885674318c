// coinbrook-report: loads the catalogue and the translations of a program folder and one collection file, and
// writes one report to a file or to standard output, or imports the counts of another program's file into it. Options that are not given keep the collection's own report
// settings. A file that is missing or broken, or a report that is not offered in the style asked for, ends the
// program with status 2 and one line on standard error.

#include "app/reportimport.h"
#include "core/clock.h"
#include "core/language.h"
#include "core/programpaths.h"
#include "files/atomicfile.h"
#include "files/collectionreader.h"
#include "files/fileerror.h"
#include "files/opencollection.h"
#include "files/quietload.h"
#include "files/textfile.h"
#include "model/data.h"
#include "reports/csvexport.h"
#include "reports/reportframe.h"
#include "stats/statistic.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <cstdio>
#include <optional>
#include <tuple>

namespace {

// The exit status of every refusal, parse error and failed load; main returns it after printing
// the one error line.
constexpr int kRefused = 2;

// A refusal: the one line the program prints before it ends with status 2.
struct Refusal {
    // Thrown instead of returned, so that any check deep in the option handling ends the whole
    // run; main catches it and prints the message after the program name.
    QString message;
};

// The local 8-bit encoding lets the terminal show non-ASCII text; each call writes exactly one
// line.
void printLine(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

// The loaders report progress to the splash window of the program; here only their warnings matter.
class WarningsOnly : public QuietLoad {
public:
    // Every warning becomes one line on standard error, "coinbrook-report: title: text", with the
    // text's line breaks turned into spaces.
    void inform(const QString& title, const QString& text) override {
        printLine(stderr, QStringLiteral("coinbrook-report: ") + title + QStringLiteral(": ") +
                              QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    // Cells the loader keeps although the catalogue does not list them are reported as a Note
    // through the same one-line path.
    void keepsUnlistedCells(const QStringList& cells) override {
        inform(QStringLiteral("Note"), unlistedCellsText(cells));
    }
};

// Holds every option object, so that registering and later isSet or value lookups refer to the
// same objects.
struct Options {
    QCommandLineOption collection{QStringLiteral("collection"), QStringLiteral("The collection file to report on."),
                                  QStringLiteral("FILE")};
    QCommandLineOption programDir{QStringLiteral("program-dir"),
                                  QStringLiteral("The program folder with data/ (default: beside this program, or ../share/coinbrook)."),
                                  QStringLiteral("DIR")};
    QCommandLineOption type{QStringLiteral("type"),
                            QStringLiteral("offer, search, search-offer, statistic or complete; csv for the collection as a table."),
                            QStringLiteral("TYPE")};
    QCommandLineOption style{QStringLiteral("style"), QStringLiteral("text, html, html-extended, bbcode or plain."),
                             QStringLiteral("STYLE")};
    QCommandLineOption restrict{QStringLiteral("restrict"), QStringLiteral("Offer only what the collection holds twice or more.")};
    QCommandLineOption numbers{QStringLiteral("numbers"), QStringLiteral("Offer lists show numbers of copies instead of X.")};
    QCommandLineOption date{QStringLiteral("date"), QStringLiteral("Show today's date.")};
    QCommandLineOption contact{QStringLiteral("contact"), QStringLiteral("Show this contact text."), QStringLiteral("TEXT")};
    QCommandLineOption email{QStringLiteral("email"), QStringLiteral("The contact text is an e-mail address (HTML).")};
    QCommandLineOption lists{QStringLiteral("lists"),
                             QStringLiteral("Tables of the statistic report, from collection,country,coins,years."),
                             QStringLiteral("LISTS")};
    QCommandLineOption language{QStringLiteral("language"), QStringLiteral("Language number 0..20 of the texts."),
                                QStringLiteral("N")};
    QCommandLineOption locale{QStringLiteral("locale"), QStringLiteral("Number and date formats, e.g. de_DE."),
                              QStringLiteral("NAME")};
    QCommandLineOption today{QStringLiteral("today"), QStringLiteral("The date taken as today."), QStringLiteral("YYYY-MM-DD")};
    // Each setting a collection can store as on can be switched off for one run.
    QCommandLineOption noRestrict{QStringLiteral("no-restrict"), QStringLiteral("Offer everything the collection holds.")};
    QCommandLineOption noNumbers{QStringLiteral("no-numbers"), QStringLiteral("Offer lists show X instead of numbers of copies.")};
    QCommandLineOption noDate{QStringLiteral("no-date"), QStringLiteral("Show no date.")};
    QCommandLineOption noContact{QStringLiteral("no-contact"), QStringLiteral("Show no contact text.")};
    QCommandLineOption noEmail{QStringLiteral("no-email"), QStringLiteral("The contact text is plain text, not a mail link.")};
    QCommandLineOption import{QStringLiteral("import"),
                              QStringLiteral("Import the counts of this file (Coinbrook's CSV, Numista CSV or XLSX, OpenNumismat, Tellico, any CSV with a header) into the collection."),
                              QStringLiteral("FILE")};
    QCommandLineOption replace{QStringLiteral("replace"), QStringLiteral("The import replaces the collection's counts instead of adding to them.")};
    QCommandLineOption dryRun{QStringLiteral("dry-run"), QStringLiteral("Show what the import would do; change nothing.")};
    QCommandLineOption columns{QStringLiteral("columns"),
                               QStringLiteral("The columns of a table the import does not know, e.g. \"country=Land;nominal=Wert;year=Jahr;count=Anzahl\"."),
                               QStringLiteral("MAPPING")};
    QCommandLineOption output{QStringLiteral("output"), QStringLiteral("Write the report to this file (default: standard output)."),
                              QStringLiteral("FILE")};

    // QCommandLineParser lists options in help in the order they are added: first the report
    // options, then the --no- switches, then the import options.
    void addTo(QCommandLineParser& parser) {
        parser.addOptions({collection, programDir, type, style, restrict, numbers, date, contact, email, lists, language,
                           locale, today, output});
        parser.addOptions({noRestrict, noNumbers, noDate, noContact, noEmail});
        parser.addOptions({import, replace, dryRun, columns});
    }
};

// Scans a fixed name/value table with an exact, case-sensitive comparison; N is deduced from the
// array reference. Returns nullopt when no name matches.
template <typename T, size_t N>
std::optional<T> lookUp(const QString& word, const std::pair<const char*, T> (&table)[N]) {
    for (const auto& [name, value] : table)
        if (word == QLatin1String(name))
            return value;
    return std::nullopt;
}

// Maps a --type word to its report, e.g. "search-offer" to SearchAndOfferList. Any other word,
// including "Offer" in another case, is refused with the list of valid words. "csv" is not in this
// table, so run checks for it before this is reached.
ReportType parseType(const QString& word) {
    static const std::pair<const char*, ReportType> types[] = {
        {"offer", ReportType::OfferList}, {"search", ReportType::SearchList}, {"search-offer", ReportType::SearchAndOfferList},
        {"statistic", ReportType::StatisticReport}, {"complete", ReportType::CompleteOfferList}};
    if (const auto type = lookUp(word, types))
        return *type;
    throw Refusal{QStringLiteral("unknown report type %1 (offer, search, search-offer, statistic, complete)").arg(word)};
}

// Same scheme for --style: "html-extended" gives StyleHtmlExtended, and an unknown word refuses
// the run.
int parseStyle(const QString& word) {
    static const std::pair<const char*, int> styles[] = {
        {"text", StyleText}, {"html", StyleHtml}, {"html-extended", StyleHtmlExtended}, {"bbcode", StyleBBCode},
        {"plain", StylePlainText}};
    if (const auto style = lookUp(word, styles))
        return *style;
    throw Refusal{QStringLiteral("unknown report style %1 (text, html, html-extended, bbcode, plain)").arg(word)};
}

// The shipped files of this executable: beside it or under ../share/coinbrook.
QString installedProgramFolder() {
    const QString executable = QCoreApplication::applicationDirPath();
    const QString folder = locateProgramFolder(executable);
    // An empty result means neither place beside the executable holds the catalogue. The refusal
    // text comes from missingCatalogueMessage for the executable's folder.
    if (folder.isEmpty())
        throw Refusal{missingCatalogueMessage(executable)};
    return folder;
}

// Pins today and the number formats before anything is loaded (the tracking period depends on today).
void applyEnvironment(const QCommandLineParser& parser, const Options& o) {
    if (parser.isSet(o.today)) {
        // Only an ISO date is accepted; anything QDate cannot parse that way refuses the run
        // before a file is read.
        const QDate day = QDate::fromString(parser.value(o.today), Qt::ISODate);
        if (!day.isValid())
            throw Refusal{QStringLiteral("--today wants a date YYYY-MM-DD, not %1").arg(parser.value(o.today))};
        setToday(day);
    }
    if (parser.isSet(o.locale)) {
        const QLocale locale(parser.value(o.locale));
        // QLocale falls back to the C locale for a name it does not know. So a C result for any
        // name other than "C" itself means the name was not recognised.
        if (locale == QLocale::c() && parser.value(o.locale) != QLatin1String("C"))
            throw Refusal{QStringLiteral("unknown locale %1").arg(parser.value(o.locale))};
        QLocale::setDefault(locale);
    }
    // The program folder is set last: --program-dir is used as given, otherwise the installed
    // folder, which may refuse.
    setProgramFolder(parser.isSet(o.programDir) ? parser.value(o.programDir) : installedProgramFolder());
}

// The value replaces all four list flags: named lists on, the others off. For example,
// "country,years" turns country and years on and collection and coins off. Empty parts from
// doubled commas are skipped, and duplicates do no harm. An unknown word refuses the run before
// any setter is called, because the setters come after the loop.
void applyLists(Data& data, const QString& value) {
    bool collection = false, country = false, coins = false, years = false;
    for (const QString& word : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool* flag = word == QLatin1String("collection") ? &collection
                     : word == QLatin1String("country")  ? &country
                     : word == QLatin1String("coins")    ? &coins
                     : word == QLatin1String("years")    ? &years
                                                         : nullptr;
        if (!flag)
            throw Refusal{QStringLiteral("unknown list %1 (collection, country, coins, years)").arg(word)};
        *flag = true;
    }
    data.setReportsDisplayCollectionList(collection);
    data.setReportsDisplayCountryList(country);
    data.setReportsDisplayCoinsList(coins);
    data.setReportsDisplayYearsList(years);
}

void applyLanguage(const QString& value) {
    bool ok = false;
    const int n = value.toInt(&ok);
    // Accepts only an integer from 0 to kLanguageCount minus one; "x" or "-1" is refused.
    if (!ok || n < 0 || n >= kLanguageCount)
        throw Refusal{QStringLiteral("--language wants a number from 0 to 20, not %1").arg(value)};
    setLanguage(static_cast<qint16>(n));
}

// A "--no-…" switch turns its setting off; with its positive form as well the run is refused.
void applyNegations(Data& data, const QCommandLineParser& parser, const Options& o) {
    // Each row pairs a positive option with its --no- form and the setter they share. Only the
    // --no- form acts here; the positive forms were applied earlier in applyReportOptions.
    const std::tuple<const QCommandLineOption&, const QCommandLineOption&, void (Data::*)(bool)> switches[] = {
        {o.restrict, o.noRestrict, &Data::setReportsOfferRestriction},
        {o.numbers, o.noNumbers, &Data::setReportsDisplayNumber},
        {o.date, o.noDate, &Data::setReportsDisplayDate},
        {o.contact, o.noContact, &Data::setReportsDisplayContact},
        {o.email, o.noEmail, &Data::setReportsContactIsEMail}};
    for (const auto& [on, off, setter] : switches) {
        if (!parser.isSet(off))
            continue;
        // Both forms together refuse the run with the first names of both, e.g. "--date and
        // --no-date exclude each other".
        if (parser.isSet(on))
            throw Refusal{QStringLiteral("--%1 and --%2 exclude each other").arg(on.names().first(), off.names().first())};
        (data.*setter)(false);
    }
}

// The report options given on the command line replace the collection's own settings.
void applyReportOptions(Data& data, const QCommandLineParser& parser, const Options& o) {
    // Only options that are given change the data; absent ones leave the settings stored in the
    // collection.
    if (parser.isSet(o.restrict))
        data.setReportsOfferRestriction(true);
    if (parser.isSet(o.numbers))
        data.setReportsDisplayNumber(true);
    if (parser.isSet(o.date))
        data.setReportsDisplayDate(true);
    if (parser.isSet(o.contact)) {
        data.setReportsDisplayContact(true);
        data.setReportsContactText(parser.value(o.contact));
    }
    if (parser.isSet(o.email))
        data.setReportsContactIsEMail(true);
    if (parser.isSet(o.lists))
        applyLists(data, parser.value(o.lists));
    if (parser.isSet(o.language))
        applyLanguage(parser.value(o.language));
    // The negations come after the positive options. Since both forms of one switch are refused,
    // this order never lets a positive option undo its --no- form.
    applyNegations(data, parser, o);

    // Without --type, the type comes from the collection's flags. chooseReportType stores it in
    // the data before the style is read, so a missing --style means the collection's stored style.
    const ReportType type = parser.isSet(o.type) ? parseType(parser.value(o.type)) : reportTypeOfFlags(data);
    chooseReportType(data, type);
    const int style = parser.isSet(o.style) ? parseStyle(parser.value(o.style)) : data.reportsReportStyle();
    // The check covers the final type and style. The message uses the words given, or "chosen" and
    // the style's number where defaults were used.
    if (!styleOffered(type, style))
        throw Refusal{QStringLiteral("the %1 report is not offered in the %2 style")
                          .arg(parser.isSet(o.type) ? parser.value(o.type) : QStringLiteral("chosen"),
                               parser.isSet(o.style) ? parser.value(o.style) : QString::number(style))};
    // Stored in the data, because run builds the report from reportParametersOf(data).
    data.setReportsReportStyle(style);
}

void writeReport(const QByteArray& bytes, const QCommandLineParser& parser, const Options& o) {
    // Without --output the bytes go unchanged to standard output.
    if (!parser.isSet(o.output)) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        return;
    }
    QString error;
    // With --output the file is replaced atomically; a failure refuses the run with the error text
    // from replaceFileAtomically.
    if (!replaceFileAtomically(parser.value(o.output), bytes, error))
        throw Refusal{QStringLiteral("cannot write %1: %2").arg(parser.value(o.output), error)};
}

// The collection as a table: the language may be chosen; the report options mean nothing to it.
void writeTable(Data& data, const QCommandLineParser& parser, const Options& o) {
    // The table has one fixed format, so --style refuses; the other report options are ignored
    // without a message.
    if (parser.isSet(o.style))
        throw Refusal{QStringLiteral("the csv table has no style")};
    if (parser.isSet(o.language))
        applyLanguage(parser.value(o.language));
    writeReport(csvBytes(data), parser, o);
}

int run(const QCommandLineParser& parser, const Options& o) {
    // --collection is the only required option; QCommandLineParser cannot mark options as
    // required, so it is checked here.
    if (!parser.isSet(o.collection))
        throw Refusal{QStringLiteral("--collection FILE is required (see --help)")};
    // Today, the locale and the program folder are pinned before loading, because the loaded
    // collection depends on them.
    applyEnvironment(parser, o);
    Data data;
    WarningsOnly observer;
    // A cut-off collection is refused for an import, which would write it back. For a report, it
    // only gets a warning line before loading.
    if (parser.isSet(o.import) && endsCutOff(parser.value(o.collection)))
        throw Refusal{QStringLiteral("the collection file was cut off; restore a backup before importing into it")};
    if (endsCutOff(parser.value(o.collection)))
        observer.inform(QStringLiteral("Warning"),
                        QStringLiteral("the collection file was cut off; the report shows what it holds up to the cut"));
    // A missing or broken file throws FileError, which main turns into one line and status 2.
    openCollection(data, parser.value(o.collection), observer);
    // The import path applies --language and ignores every report option; runImport's result
    // becomes the exit status.
    if (parser.isSet(o.import)) {
        if (parser.isSet(o.language))
            applyLanguage(parser.value(o.language));
        return runImport(data, {parser.value(o.import), parser.value(o.collection), parser.value(o.columns),
                                parser.isSet(o.replace), parser.isSet(o.dryRun)}, observer);
    }
    // "csv" is checked on the raw --type value, before parseType, which would refuse it.
    if (parser.value(o.type) == QLatin1String("csv")) {
        writeTable(data, parser, o);
        return 0;
    }
    applyReportOptions(data, parser, o);
    Statistic statistic(data);
    // A fresh Statistic is built on the loaded data, and reportBytes turns the built lines into
    // the bytes written.
    writeReport(reportBytes(buildReport(data, statistic, reportParametersOf(data))), parser, o);
    return 0;
}

} // namespace

// Help and version exit with 0. Parse errors and each of the three caught exception kinds print
// one line prefixed with the program name and end with kRefused.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("coinbrook-report"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes one report of a Coinbrook collection."));
    QCoreApplication::setApplicationVersion(programVersion());
    parser.addHelpOption();
    parser.addVersionOption();
    Options options;
    options.addTo(parser);
    // parse, unlike process, does not end the program by itself, so an unknown option also gets
    // the program's prefix and status 2.
    if (!parser.parse(QCoreApplication::arguments())) {
        printLine(stderr, QStringLiteral("coinbrook-report: ") + parser.errorText());
        return kRefused;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        printLine(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        printLine(stdout, QStringLiteral("coinbrook-report ") + programVersion());
        return 0;
    }
    try {
        return run(parser, options);
    } catch (const Refusal& refusal) {
        printLine(stderr, QStringLiteral("coinbrook-report: ") + refusal.message);
    } catch (const FileError& error) {
        printLine(stderr, QStringLiteral("coinbrook-report: %1: %2").arg(error.path(), error.description()));
    } catch (const std::exception& error) {
        // Any other standard exception still yields one line: the description and number from
        // describeUnexpected.
        const UnexpectedError unexpected = describeUnexpected(error);
        printLine(stderr, QStringLiteral("coinbrook-report: %1 (%2)").arg(unexpected.description).arg(unexpected.number));
    }
    return kRefused;
}
