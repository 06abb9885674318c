#include "files/textfile.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFile, DecodesUtf8AndFallsBackToWindows1252) {
    EXPECT_EQ(decodeText(QByteArray("Gr\xc3\xbc\xc3\x9f" "e")), QStringLiteral("Grüße"));
    EXPECT_EQ(decodeText(QByteArray("\xef\xbb\xbfok")), QStringLiteral("ok"));
    EXPECT_EQ(decodeText(QByteArray("Gr\xfc\xdf" "e \x80 \x93q\x94")), QStringLiteral("Grüße € “q”"));
}

TEST(TextFile, ReadsCrLfAndLfLines) {
    const auto crlf = readTextLines(fixturePath(QStringLiteral("program/data/cbk_lang_7.dat")));
    ASSERT_TRUE(crlf);
    ASSERT_EQ(crlf->size(), 3);
    EXPECT_EQ(crlf->at(2), QStringLiteral("KEY UMLAUTS Grüße € “quoted”"));
    const auto lf = readTextLines(fixturePath(QStringLiteral("program/data/cbk_lang_0.dat")));
    ASSERT_TRUE(lf);
    EXPECT_EQ(lf->at(1), QStringLiteral("LAN 0 Deutsch"));
    EXPECT_FALSE(readTextLines(fixturePath(QStringLiteral("no/such/file.dat"))));
}

TEST(TextFile, TaggedLines) {
    QString tag, rest;
    EXPECT_FALSE(splitTaggedLine(QStringLiteral("IND"), tag, rest));
    ASSERT_TRUE(splitTaggedLine(QStringLiteral("exi "), tag, rest));
    EXPECT_EQ(tag, QStringLiteral("EXI"));
    EXPECT_TRUE(rest.isEmpty());
    EXPECT_TRUE(isCommentLine(QString()));
    EXPECT_TRUE(isCommentLine(QStringLiteral("# note")));
    EXPECT_FALSE(isCommentLine(QStringLiteral(" # note")));
}

} // namespace
