#include "files/fileerror.h"
#include "support/recorder.h"
#include "ui/controls/richtextbox.h"
#include "support/qtprinters.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One line per paragraph: its alignment, then its runs as {format}text, so that text and formatting are
// compared together.
std::vector<std::string> describe(const QTextDocument& document) {
    std::vector<std::string> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const Qt::Alignment a = block.blockFormat().alignment();
        QString line = (a & Qt::AlignHCenter) ? "C " : (a & Qt::AlignRight) ? "R " : "L ";
        QString lastFormat;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QString format = "{";
            format += f.fontWeight() >= QFont::Bold ? "b " : "";
            format += f.fontItalic() ? "i " : "";
            format += f.fontUnderline() ? "u " : "";
            format += f.hasProperty(QTextFormat::FontPointSize) ? QString::number(f.fontPointSize()) : "-";
            format += "}";
            if (format != lastFormat)
                line += format;
            lastFormat = format;
            line += it.fragment().text();
        }
        lines.push_back(line.toStdString());
    }
    return lines;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Types the text key by key, as a keyboard with every character on it would.
void typeText(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &release);
    }
}

const std::vector<std::string> kNotes = {
    "L {10}M\u00fcnzen aus {b 10}\u00d6sterreich{10} und Griechenland",
    "L {i 10}kursiv{10}, {u 10}unterstrichen{10}, {14}gro\u00df{10} und 2 \u20ac Gedenkm\u00fcnze",
    "C {10}zentriert"};

TEST(RichTextBox, LoadsParagraphsFormattingAndEscapes) {
    RichTextBox box(QStringLiteral("rtbCountryNotes"));
    EXPECT_EQ(box.objectName(), QStringLiteral("rtbCountryNotes"));
    box.loadFile(fixturePath(QStringLiteral("rtf/notes.rtf")));
    EXPECT_EQ(describe(*box.document()), kNotes);
    EXPECT_EQ(box.text(), QStringLiteral("Münzen aus Österreich und Griechenland\r\n"
                                         "kursiv, unterstrichen, groß und 2 € Gedenkmünze\r\nzentriert"));
    EXPECT_EQ(box.caretPosition(), 0);
}

// Tables and information are left out, unknown groups keep their text, and every escape is decoded in
// the code page of its font.
TEST(RichTextBox, SkipsTablesAndIgnorableGroupsButKeepsUnknownGroupsText) {
    RichTextBox box;
    box.loadFile(fixturePath(QStringLiteral("rtf/unknown_groups.rtf")));
    EXPECT_EQ(box.text(), QStringLiteral("sichtbarer Text, Bild weg\r\n"
                                         "Plátno Škoda\tTab\r\nZeile\r\n"
                                         "Ελλάδα € und 한\r\n"
                                         "Verweis A B {x} \\"));
    EXPECT_TRUE(box.document()->toRawText().contains(QStringLiteral("A\u00a0B")));
}

TEST(RichTextBox, BrokenEscapesAreDroppedWithoutHarm) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.rtf"));
    writeFile(path, "{\\rtf1 a\\'zq b\\u99999999999? c\\u-70000? d\\bin2147483647 e}");
    RichTextBox box;
    box.loadFile(path);
    EXPECT_EQ(box.text(), QStringLiteral("a b c d"));
}

class RichTextRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(RichTextRoundTrip, SavedFileReloadsWithTheSameTextAndFormatting) {
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("country_notes_3.rtf"));
    RichTextBox box;
    box.loadFile(fixturePath(QString::fromLatin1(GetParam())));
    box.saveFile(saved);
    RichTextBox reloaded;
    reloaded.loadFile(saved);
    EXPECT_EQ(describe(*reloaded.document()), describe(*box.document()));
    EXPECT_EQ(reloaded.document()->toRawText(), box.document()->toRawText());
    EXPECT_TRUE(fileBytes(saved).startsWith("{\\rtf1\\ansi"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RichTextRoundTrip,
                         ::testing::Values("rtf/notes.rtf", "rtf/unknown_groups.rtf"));

TEST(RichTextBox, TypedNotesAreSavedOverTheOldFileAndReloaded) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("general_notes_0.rtf"));
    writeFile(path, "{\\rtf1 old notes that are much longer than the new ones will be\\par}");
    RichTextBox box;
    box.resize(300, 200);
    box.show();
    typeText(box, QStringLiteral("Zwei Münzen für 2 € {neu}"));
    QTest::keyClick(&box, Qt::Key_Return);
    typeText(box, QStringLiteral("\\ Ende"));
    box.saveFile(path);
    const QByteArray bytes = fileBytes(path);
    EXPECT_TRUE(bytes.contains("M\\'fcnzen f\\'fcr 2 \\u8364? \\{neu\\}")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("old notes"));
    RichTextBox reloaded;
    reloaded.loadFile(path);
    EXPECT_EQ(reloaded.text(), QStringLiteral("Zwei Münzen für 2 € {neu}\r\n\\ Ende"));
}

TEST(RichTextBox, UnreadableAndUnwritableFilesThrowFileErrors) {
    QTemporaryDir folder;
    RichTextBox box;
    box.setText(QStringLiteral("kept"));
    const QString missing = folder.filePath(QStringLiteral("missing.rtf"));
    try {
        box.loadFile(missing);
        ADD_FAILURE() << "loading a missing file did not fail";
    } catch (const FileError& error) {
        EXPECT_EQ(error.number(), FileError::FileNotFound);
        EXPECT_EQ(error.path(), missing);
    }
    EXPECT_EQ(box.text(), QStringLiteral("kept"));
    const QString unwritable = folder.filePath(QStringLiteral("no/such/folder/notes.rtf"));
    EXPECT_THROW(box.saveFile(unwritable), FileError);
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST(RichTextBox, PlainTextCaretAndFont) {
    QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("report.txt"));
    writeFile(report, "Gr\xc3\xbc\xc3\x9f" "e\r\n{\\b not rich}\r\n");
    RichTextBox box;
    box.loadFile(report);
    EXPECT_EQ(box.text(), QStringLiteral("Grüße\r\n{\\b not rich}\r\n"));

    box.setText(QStringLiteral("one\r\ntwo\rthree\nfour"));
    EXPECT_EQ(box.text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    EXPECT_EQ(box.text().split(QStringLiteral("\r\n")).size(), 4);
    box.setCaretPosition(4);
    EXPECT_EQ(box.caretPosition(), 4);
    box.setCaretPosition(1000);
    EXPECT_EQ(box.caretPosition(), box.document()->characterCount() - 1);

    box.setFontName(QStringLiteral("Courier New"));
    box.setFontSize(11);
    EXPECT_EQ(box.fontName(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(box.fontSize(), 11.0);
    EXPECT_DOUBLE_EQ(box.document()->defaultFont().pointSizeF(), 11.0);
}

} // namespace
