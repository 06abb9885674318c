/*
 * Feeds small hand-written catalogues through CatalogueOrder and checks the faults it names. The
 * table test derives each broken case from a well-formed main and additional file by replacing or
 * inserting one line. It reads both files in the reader's order and expects either no fault or
 * exactly one fault holding the given text. A second test checks that a language file reports a
 * PIC line and an IND beyond the main file's countries.
 */
#include "catalogueorder.h"

#include <gtest/gtest.h>

namespace {

// Each case: a main file and an additional file, and the fault the order check must name (empty: none).
struct OrderCase {
    const char* what;
    QStringList main;
    QStringList additional;
    // A fragment matched with contains, since the full message also carries the file and line.
    QString fault;
};

// Country 0 has one set whose regular coin 7 is pictured before two years rising from 1 and one
// stamping place. The closing IND 15 sets the country count to 16 for later files.
const QStringList kGoodMain = {QStringLiteral("VER 1 (2)"), QStringLiteral("IND 0"), QStringLiteral("CST 0 0 A"),
                               QStringLiteral("PIC 0 7 p.png"), QStringLiteral("YEA 0 1 2002"),
                               QStringLiteral("YEA 0 2 2003"), QStringLiteral("STA 0 1 0 X"),
                               QStringLiteral("EXI 0 7 1 1"), QStringLiteral("IND 15")};

// The list is taken by value, so the shared constant stays unchanged; i must be a valid index.
QStringList replaced(QStringList lines, int i, const QString& line) {
    lines[i] = line;
    return lines;
}

QStringList inserted(QStringList lines, int i, const QString& line) {
    lines.insert(i, line);
    return lines;
}

// Additional coin 8 is pictured and flagged before its EXI, after the main file has given set 0
// its years.
const QStringList kGoodAdditional = {QStringLiteral("IND 0"), QStringLiteral("PIC 0 8 p.png"),
                                     QStringLiteral("SPE 0 8"), QStringLiteral("EXI 0 8 2 1")};

TEST(CatalogueOrderTest, NamesEachBrokenRule) {
    const QList<OrderCase> cases = {
        {"well-formed files", kGoodMain, kGoodAdditional, QString()},
        {"version without blank and parenthesis", replaced(kGoodMain, 0, QStringLiteral("VER 2026.1")),
         kGoodAdditional, QStringLiteral("version text")},
        {"country numbers with a gap", replaced(kGoodMain, 8, QStringLiteral("IND 16")), kGoodAdditional,
         QStringLiteral("IND 16 leaves a gap")},
        {"a coin set line before its CST", inserted(kGoodMain, 2, QStringLiteral("CSS 0 0 A")), kGoodAdditional,
         QStringLiteral("before the CST line")},
        {"a coin line before its PIC", inserted(kGoodMain, 3, QStringLiteral("BPI 0 7 g.png")), kGoodAdditional,
         QStringLiteral("before its PIC line")},
        {"a regular PIC after the years", inserted(kGoodMain, 7, QStringLiteral("PIC 0 6 p.png")), kGoodAdditional,
         QStringLiteral("after the years")},
        {"years out of order", replaced(kGoodMain, 5, QStringLiteral("YEA 0 3 2003")), kGoodAdditional,
         QStringLiteral("year index 3 after 1")},
        {"a flag after the variants", kGoodMain,
         {QStringLiteral("IND 0"), QStringLiteral("PIC 0 8 p.png"), QStringLiteral("EXI 0 8 2 1"),
          QStringLiteral("SCO 0 8")},
         QStringLiteral("SCO of coin 0/8 after its EXI")},
        {"a CST of the main file's coin set again", kGoodMain, inserted(kGoodAdditional, 1, QStringLiteral("CST 0 0 A")),
         QStringLiteral("would drop the coins")},
    };
    for (const OrderCase& c : cases) {
        // Each case gets a fresh checker, because the state carries over from file to file.
        CatalogueOrder order;
        order.readFile(QStringLiteral("cbk_static.dat"), c.main);
        order.readFile(QStringLiteral("cbk_static2.dat"), c.additional);
        if (c.fault.isEmpty()) {
            EXPECT_TRUE(order.faults().isEmpty()) << c.what << ": " << order.faults().join(QLatin1Char('\n')).toStdString();
        } else {
            // An ASSERT inside the loop ends the whole test at the first case with the wrong
            // count, leaving the later cases unchecked.
            ASSERT_EQ(order.faults().size(), 1) << c.what << ": " << order.faults().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(order.faults().first().contains(c.fault)) << c.what << ": " << order.faults().first().toStdString();
        }
    }
}

TEST(CatalogueOrderTest, LanguageFilesHoldTextsOnly) {
    CatalogueOrder order;
    order.readFile(QStringLiteral("cbk_static.dat"), kGoodMain);
    // CST reads its set number from the first field, here 0, which the main file declared, so it
    // adds no fault. The PIC line and IND 16, which is at the main file's count of 16, give the
    // two faults.
    order.readFile(QStringLiteral("cbk_static_lang_2.dat"),
                   {QStringLiteral("IND 0"), QStringLiteral("CST 0 2 A"), QStringLiteral("PIC 0 7 p.png"),
                    QStringLiteral("IND 16")});
    ASSERT_EQ(order.faults().size(), 2) << order.faults().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(order.faults()[0].contains(QLatin1String("PIC in a language file")));
    EXPECT_TRUE(order.faults()[1].contains(QLatin1String("IND 16 beyond")));
}

} // namespace
