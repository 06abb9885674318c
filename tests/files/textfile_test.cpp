/*
 * Checks the text helpers: decoding bytes with a UTF-8 first and Windows-1252 fallback, splitting
 * whole files into lines, recognising tagged and comment lines, and visiting a file's leading
 * lines through a callback that stops the visit by returning true. The visit tests write temporary
 * files in a fresh folder. In them the wanted line lies before or after a long padding block, with
 * CRLF, CR-only or LF breaks, or in UTF-16. Each file's seen lines are then compared against the
 * case's expectations.
 */
#include "files/textfile.h"
#include "support/recorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TextFile, DecodesUtf8AndFallsBackToWindows1252) {
    EXPECT_EQ(decodeText(QByteArray("Gr\xc3\xbc\xc3\x9f" "e")), QStringLiteral("Grüße"));
    // A leading UTF-8 byte order mark is dropped rather than kept as a character of the text.
    EXPECT_EQ(decodeText(QByteArray("\xef\xbb\xbfok")), QStringLiteral("ok"));
    // This input is not valid UTF-8, so the whole of it is decoded as Windows-1252 and must give
    // the accented letters, euro sign and curly quotes of the expected string.
    EXPECT_EQ(decodeText(QByteArray("Gr\xfc\xdf" "e \x80 \x93q\x94")), QStringLiteral("Grüße € “q”"));
}

TEST(TextFile, ReadsCrLfAndLfLines) {
    const auto crlf = readTextLines(fixturePath(QStringLiteral("program/data/cbk_lang_7.dat")));
    ASSERT_TRUE(crlf);
    // Three entries with no carriage return left in the last one show that CRLF breaks are split
    // off completely.
    ASSERT_EQ(crlf->size(), 3);
    EXPECT_EQ(crlf->at(2), QStringLiteral("KEY UMLAUTS Grüße € “quoted”"));
    const auto lf = readTextLines(fixturePath(QStringLiteral("program/data/cbk_lang_0.dat")));
    ASSERT_TRUE(lf);
    EXPECT_EQ(lf->at(1), QStringLiteral("LAN 0 Deutsch"));
    // A missing file gives a result that tests false, not an empty list of lines.
    EXPECT_FALSE(readTextLines(fixturePath(QStringLiteral("no/such/file.dat"))));
}

TEST(TextFile, TaggedLines) {
    QString tag, rest;
    // A bare tag with no space after it is refused; with the space the tag comes back upper-cased
    // and the rest is empty.
    EXPECT_FALSE(splitTaggedLine(QStringLiteral("IND"), tag, rest));
    ASSERT_TRUE(splitTaggedLine(QStringLiteral("exi "), tag, rest));
    EXPECT_EQ(tag, QStringLiteral("EXI"));
    EXPECT_TRUE(rest.isEmpty());
    EXPECT_TRUE(isCommentLine(QString()));
    EXPECT_TRUE(isCommentLine(QStringLiteral("# note")));
    // An empty line counts as a comment, and so does a line starting with #, but leading white
    // space before the # makes it an ordinary line.
    EXPECT_FALSE(isCommentLine(QStringLiteral(" # note")));
}

// The lines a visit sees until it finds `wanted`, and whether it found it.
struct Visit {
    QStringList seen;
    bool found = false;
};

// The callback returns true on the wanted line, so the visit stops there and seen ends with that
// line; the read must succeed for every existing file.
Visit visitUntil(const QString& path, const QString& wanted) {
    Visit visit;
    const bool read = visitLeadingLines(path, [&](const QString& line) {
        visit.seen.append(line);
        // Assigns and returns in one step, so found holds the last comparison and is true only if
        // the visit stopped on wanted.
        return visit.found = line == wanted;
    });
    EXPECT_TRUE(read);
    return visit;
}

TEST(TextFile, LeadingLinesStopEarlyAndReachPastTheHead) {
    QTemporaryDir folder;
    const QByteArray filler = QByteArray(70, 'x');
    QByteArray padding;
    // 2000 lines of 72 bytes give 144000 bytes, so a line after the padding can only be reached by
    // reading past the head.
    for (int i = 0; i < 2000; ++i) // about 140 KB, more than the head
        padding += filler + "\r\n";
    // seen is the exact number of lines delivered before the stop; -1 skips that check and only
    // requires the line to be found.
    const struct { const char* name; QByteArray bytes; QString wanted; int seen; } cases[] = {
        {"early.dat", "A\r\nUSE Gr\xc3\xbc\xc3\x9f" "e\r\n" + padding, QStringLiteral("USE Grüße"), 2},
        {"crOnly.dat", "A\rUSE x\r" + padding.replace("\r\n", "\r"), QStringLiteral("USE x"), 2},
        {"late.dat", "A\n" + padding + "USE late\n", QStringLiteral("USE late"), -1},
        {"short.dat", "A\nB\rC", QStringLiteral("C"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(folder.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const Visit visit = visitUntil(file.fileName(), c.wanted);
        EXPECT_TRUE(visit.found);
        EXPECT_EQ(visit.seen.first(), QStringLiteral("A"));
        if (c.seen > 0) {
            EXPECT_EQ(visit.seen.size(), c.seen);
        }
    }
    QFile utf16(folder.filePath(QStringLiteral("utf16.dat")));
    ASSERT_TRUE(utf16.open(QIODevice::WriteOnly));
    const QString text = QStringLiteral("A\r\nUSE Grüße\r\n") + QString::fromLatin1(padding);
    // A little-endian UTF-16 byte order mark followed by the raw code units; the wanted line is
    // found only if the encoding is taken from the mark.
    utf16.write("\xFF\xFE");
    utf16.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    utf16.close();
    EXPECT_TRUE(visitUntil(utf16.fileName(), QStringLiteral("USE Grüße")).found);
    // A missing file makes the visit report failure.
    EXPECT_FALSE(visitLeadingLines(folder.filePath(QStringLiteral("missing.dat")), [](const QString&) { return true; }));
}

} // namespace
