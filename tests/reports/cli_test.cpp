/*
 * Runs the report program as a separate process and compares what it writes with fixture files, or
 * checks parts of it. report() puts the fixture program directory, a fixed today and the en_GB
 * locale in front of the given arguments. It then waits for the process and captures the exit
 * status and both output streams. collection() and expected() build the paths of the fixture
 * collections and expected reports.
 */
#include "reports/reporttypes.h"
#include "support/recorder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The command-line report writer, run as its own process on the report fixtures.
namespace {

// Result of one run; status stays -1 unless the process ended normally.
struct ProcessRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// withFixture false passes the arguments unchanged, for runs that give their own program directory
// or need none.
ProcessRun report(QStringList arguments, bool withFixture = true) {
    // The fixture arguments come first. A fixed today and locale keep the dates in the output
    // stable.
    if (withFixture)
        arguments = QStringList{QStringLiteral("--program-dir"), fixturePath(QStringLiteral("reportcatalogue")),
                                QStringLiteral("--today"), QStringLiteral("2026-03-21"), QStringLiteral("--locale"),
                                QStringLiteral("en_GB")} +
                    arguments;
    QProcess process;
    process.start(QStringLiteral(COINBROOK_BINARY_DIR "/coinbrook-report"), arguments);
    // Waits at most 60 seconds. A crash gives status -1, which never equals the 0 or 2 the tests
    // expect.
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

QString collection(const char* name) { return fixturePath(QStringLiteral("reportcatalogue/collections/%1.dat").arg(QLatin1String(name))); }

QByteArray expected(const QString& name) {
    QFile file(fixturePath(QStringLiteral("reports/") + name));
    // A missing expected file yields a short marker text instead of empty data, so the comparison
    // fails and names the file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing ") + name.toUtf8();
}

TEST(CommandLineTest, WritesEveryOfferedCombinationOfTheFixtures) {
    // types and styles are indexed by the ReportType value and the style number given to
    // styleOffered, so their order must follow those numberings. The file arrays give the matching
    // parts of the expected file names.
    const char* types[] = {"offer", "search", "search-offer", "statistic", "complete"};
    const char* typeFiles[] = {"offer", "search", "searchoffer", "statistic", "complete"};
    const char* styles[] = {"text", "html", "html-extended", "bbcode", "plain"};
    const char* styleFiles[] = {"text.txt", "html.html", "extended.html", "bbcode.txt", "plain.txt"};
    for (const char* mode : {"profi", "standard"})
        for (int t = 0; t < 5; ++t)
            for (int s = 0; s < 5; ++s) {
                // Combinations the program does not offer are skipped; the refusal test checks
                // that they end with status 2.
                if (!styleOffered(ReportType(t), s))
                    continue;
                const ProcessRun run = report({QStringLiteral("--collection"), collection(mode), QStringLiteral("--type"),
                                        QString::fromLatin1(types[t]), QStringLiteral("--style"), QString::fromLatin1(styles[s])});
                // Expected files are named mode_type_style, for example profi_offer_text.txt.
                const QString name = QStringLiteral("%1_%2_%3").arg(QLatin1String(mode), QLatin1String(typeFiles[t]),
                                                                   QLatin1String(styleFiles[s]));
                EXPECT_EQ(run.status, 0) << name.toStdString() << run.err.constData();
                EXPECT_EQ(run.out, expected(name)) << name.toStdString();
            }
}

TEST(CommandLineTest, OptionsReplaceTheStoredSettingsAndTheReportGoesToAFile) {
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("statistic.txt"));
    // The Standard collection stores the offer list as HTML in English without a date.
    const ProcessRun run = report({QStringLiteral("--collection"), collection("standard"), QStringLiteral("--type"),
                            QStringLiteral("statistic"), QStringLiteral("--lists"), QStringLiteral("country"),
                            QStringLiteral("--language"), QStringLiteral("0"), QStringLiteral("--date"),
                            QStringLiteral("--contact"), QStringLiteral("Jana"), QStringLiteral("--output"), output});
    // Output goes to the file, so nothing reaches standard output.
    ASSERT_EQ(run.status, 0) << run.err.constData();
    EXPECT_TRUE(run.out.isEmpty());
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("<HEAD>\r\n")) << "the stored HTML style stays";
    // --language 0 gives the German texts, and --lists country keeps only the country list.
    EXPECT_TRUE(text.contains("<B>L&auml;nderliste</B>\r\n")) << "German texts";
    EXPECT_FALSE(text.contains("bersicht</B>")) << "only the country list";
    // --date turns the date on, printed as the fixed today in the day/month/year form of en_GB.
    EXPECT_TRUE(text.contains("21/03/2026\r\n"));
    // In HTML, --contact turns the contact into a mailto link.
    EXPECT_TRUE(text.contains("<A HREF=\"mailto:Jana\">Jana</A>"));

    // With only a collection given, type and style come from the stored settings, here
    // search-offer in HTML.
    const ProcessRun stored = report({QStringLiteral("--collection"), collection("standard")});
    EXPECT_EQ(stored.out, expected(QStringLiteral("standard_searchoffer_html.html"))) << "without options: the stored settings";
}

// The Profi collection stores the restriction, numbers, the date and a contact: each "--no-…" switch turns one off.
TEST(CommandLineTest, NoSwitchesTurnStoredSettingsOff) {
    const QStringList text{QStringLiteral("--collection"), collection("profi"), QStringLiteral("--type"), QStringLiteral("offer"),
                           QStringLiteral("--style"), QStringLiteral("text")};
    // The stored settings give the baseline the switches are compared against.
    const ProcessRun stored = report(text);
    ASSERT_EQ(stored.out, expected(QStringLiteral("profi_offer_text.txt")));
    // Turning the contact off leaves the stored date in place.
    const ProcessRun noContact = report(text + QStringList{QStringLiteral("--no-contact")});
    EXPECT_EQ(noContact.status, 0) << noContact.err.constData();
    EXPECT_FALSE(noContact.out.contains("Kontakt"));
    EXPECT_TRUE(noContact.out.contains("21/03/2026"));
    const ProcessRun none = report(text + QStringList{QStringLiteral("--no-contact"), QStringLiteral("--no-date"),
                                                      QStringLiteral("--no-numbers"), QStringLiteral("--no-restrict")});
    EXPECT_FALSE(none.out.contains("Kontakt") || none.out.contains("21/03/2026"));
    EXPECT_TRUE(none.out.contains("|   X |")) << "X instead of numbers";
    // More lines show that copies the restriction held back are listed now.
    EXPECT_GT(none.out.count('\n'), stored.out.count('\n')) << "without the restriction single copies are offered too";

    // On the Standard collection, --no-email prints the stored contact as plain text instead of a
    // mailto link.
    const QStringList html{QStringLiteral("--collection"), collection("standard"), QStringLiteral("--type"), QStringLiteral("offer"),
                           QStringLiteral("--style"), QStringLiteral("html"), QStringLiteral("--no-email")};
    const ProcessRun plainContact = report(html);
    EXPECT_TRUE(plainContact.out.contains("\r\njana@example.org\r\n"));
    EXPECT_FALSE(plainContact.out.contains("mailto:"));
}

TEST(CommandLineTest, RefusalsEndWithStatusTwoAndOneLine) {
    // said is the argument, path or word the single error line must contain.
    struct Case { QStringList arguments; bool withFixture; const char* said; };
    const QString profi = collection("profi");
    // Covered refusals: missing collection and static data files, styles not offered or unknown,
    // an unknown list, a malformed today, a language out of range, no collection, a misspelled
    // option, contradicting switches, and a type without styles.
    const Case cases[] = {
        {{QStringLiteral("--collection"), QStringLiteral("/nowhere/cbk_user.dat")}, true, "/nowhere/cbk_user.dat"},
        {{QStringLiteral("--collection"), profi, QStringLiteral("--program-dir"), QStringLiteral("/nowhere")}, false,
         "/nowhere/data/cbk_static.dat"},
        {{QStringLiteral("--collection"), profi, QStringLiteral("--type"), QStringLiteral("statistic"), QStringLiteral("--style"),
          QStringLiteral("bbcode")}, true, "not offered"},
        {{QStringLiteral("--collection"), profi, QStringLiteral("--type"), QStringLiteral("complete"), QStringLiteral("--style"),
          QStringLiteral("html")}, true, "not offered"},
        {{QStringLiteral("--collection"), profi, QStringLiteral("--style"), QStringLiteral("pdf")}, true, "pdf"},
        {{QStringLiteral("--collection"), profi, QStringLiteral("--lists"), QStringLiteral("coins,medals")}, true, "medals"},
        {{QStringLiteral("--collection"), profi, QStringLiteral("--today"), QStringLiteral("21.03.2026")}, true, "21.03.2026"},
        {{QStringLiteral("--collection"), profi, QStringLiteral("--language"), QStringLiteral("21")}, true, "21"},
        {{QStringLiteral("--type"), QStringLiteral("offer")}, true, "--collection"},
        {{QStringLiteral("--colection"), profi}, true, "colection"},
        {{QStringLiteral("--collection"), profi, QStringLiteral("--date"), QStringLiteral("--no-date")}, true, "exclude"},
        {{QStringLiteral("--collection"), profi, QStringLiteral("--type"), QStringLiteral("csv"), QStringLiteral("--style"),
          QStringLiteral("html")}, true, "no style"},
    };
    // Every case must end with status 2, empty standard output and exactly one line on standard
    // error.
    for (const Case& c : cases) {
        const ProcessRun run = report(c.arguments, c.withFixture);
        EXPECT_EQ(run.status, 2) << c.said;
        EXPECT_TRUE(run.out.isEmpty()) << c.said;
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.constData();
    }
}

TEST(CommandLineTest, HelpListsTheOptions) {
    // Help needs no fixture and ends with status 0; its text names every option and the csv type.
    const ProcessRun run = report({QStringLiteral("--help")}, false);
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--collection", "--program-dir", "--type", "--style", "--restrict", "--numbers", "--date",
                               "--contact", "--email", "--lists", "--language", "--locale", "--today", "--output", "--no-contact",
                               "--no-date", "--no-numbers", "--no-restrict", "--no-email", "csv"})
        EXPECT_TRUE(run.out.contains(option)) << option;
}

} // namespace
