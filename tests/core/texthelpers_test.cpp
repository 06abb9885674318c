/*
 * Checks the small text helpers and a sort key that spells out umlauts and the sharp s, so that
 * names compare by plain character code.
 */
#include "core/texthelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(TextHelpers, SmallConversions) {
    EXPECT_EQ(capitalizeFirst(QStringLiteral("über alles")), QStringLiteral("Über alles"));
    EXPECT_EQ(capitalizeFirst(QString()), QString());
    EXPECT_EQ(minimumOf(3, 5), 3);
    EXPECT_EQ(minimumOf(-2, -7), -7);
    EXPECT_EQ(escapeAmpersands(QStringLiteral("Tom & Jerry")), QStringLiteral("Tom && Jerry"));
    // Every blank becomes an HTML non-breaking space, the trailing one included.
    EXPECT_EQ(nonBreakingSpaces(QStringLiteral("2 Euro ")), QStringLiteral("2&nbsp;Euro&nbsp;"));
}

TEST(TextHelpers, UmlautSortKeySpellsOutUmlautsAndSharpS) {
    EXPECT_EQ(umlautSortKey(QStringLiteral("Österreich")), QStringLiteral("Oesterreich"));
    EXPECT_EQ(umlautSortKey(QStringLiteral("ÄÖÜäöüß")), QStringLiteral("AeOeUeaeoeuess"));
    EXPECT_EQ(umlautSortKey(QStringLiteral("Malta")), QStringLiteral("Malta"));
    // Spelled out, Ö sorts as Oe, between N and P; as a raw character it would come after every
    // ASCII letter.
    EXPECT_LT(umlautSortKey(QStringLiteral("Niederlande")), umlautSortKey(QStringLiteral("Österreich")));
    EXPECT_LT(umlautSortKey(QStringLiteral("Österreich")), umlautSortKey(QStringLiteral("Portugal")));
    EXPECT_LT(umlautSortKey(QStringLiteral("Zypern")), umlautSortKey(QStringLiteral("andorra")))
        << "by character code: lower case after every upper case";
}

} // namespace
