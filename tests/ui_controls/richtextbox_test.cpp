/*
 * Checks the rich text box and the RTF reader and writer behind it: loading notes files with their
 * formats, decoding escapes, telling apart files shown in full from simplified ones, saving typed
 * text, file errors, plain text, caret and font. describe turns a document into one line per
 * paragraph so that text and formats are compared in one go. The round-trip tests hand files, and
 * a document holding every character from 0 to 0xFF, to rtfRoundTripFinding, which reads, writes
 * and reads them again. Files are written into temporary folders, so each test starts from known
 * bytes.
 */
#include "core/language.h"
#include "files/fileerror.h"
#include "support/recorder.h"
#include "ui/controls/richtextbox.h"
#include "ui/controls/rtfreader.h"
#include "ui/controls/rtfwriter.h"
#include "support/qtprinters.h"
#include "ui_controls/rtfroundtrip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One line per paragraph: its alignment, then its runs as {format}text, so that text and formatting are
// compared together. A format lists b(old), i(talic), u(nderline), s(trike-through), ^ (superscript),
// _ (subscript), [font], #colour, bg#highlight, >link target and the size.
std::vector<std::string> describe(const QTextDocument& document) {
    std::vector<std::string> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const Qt::Alignment a = block.blockFormat().alignment();
        // Centre is tested before right, so a paragraph that has both flags counts as centred.
        QString line = (a & Qt::AlignHCenter) ? "C " : (a & Qt::AlignRight) ? "R " : "L ";
        QString lastFormat;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QString format = "{";
            format += f.fontWeight() >= QFont::Bold ? "b " : "";
            format += f.fontItalic() ? "i " : "";
            format += f.fontUnderline() ? "u " : "";
            format += f.fontStrikeOut() ? "s " : "";
            format += f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? "^ "
                      : f.verticalAlignment() == QTextCharFormat::AlignSubScript ? "_ "
                                                                                 : "";
            const QStringList families = f.fontFamilies().toStringList();
            format += families.isEmpty() ? QString() : "[" + families.join(",") + "] ";
            format += f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() + " " : "";
            format += f.hasProperty(QTextFormat::BackgroundBrush) ? "bg" + f.background().color().name() + " " : "";
            format += f.isAnchor() ? ">" + f.anchorHref() + " " : "";
            // Sizes print as QString::number gives them, so 10.0 appears as "10"; "-" means no
            // size is set on the run.
            format += f.hasProperty(QTextFormat::FontPointSize) ? QString::number(f.fontPointSize()) : "-";
            format += "}";
            // A run's format is only written when it differs from the run before, so neighbouring
            // runs with the same format read as one, e.g. "{10}und Griechenland".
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
    // A file that cannot be opened yields empty bytes, so a missing fixture shows up as a failed
    // comparison rather than an exception.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT_TRUE inside this helper only leaves the helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Types the text key by key, as a keyboard with every character on it would.
void typeText(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        // Key_unknown with the character as the event's text makes the box insert exactly that
        // character, whatever key would produce it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &release);
    }
}

// The expected description of rtf/notes.rtf: every run is 10 point except "groß" at 14, and the
// third paragraph is centred.
const std::vector<std::string> kNotes = {
    "L {10}M\u00fcnzen aus {b 10}\u00d6sterreich{10} und Griechenland",
    "L {i 10}kursiv{10}, {u 10}unterstrichen{10}, {14}gro\u00df{10} und 2 \u20ac Gedenkm\u00fcnze",
    "C {10}zentriert"};

TEST(RichTextBox, LoadsParagraphsFormattingAndEscapes) {
    RichTextBox box(QStringLiteral("rtbCountryNotes"));
    EXPECT_EQ(box.objectName(), QStringLiteral("rtbCountryNotes"));
    box.loadFile(fixturePath(QStringLiteral("rtf/notes.rtf")));
    EXPECT_EQ(describe(*box.document()), kNotes);
    EXPECT_FALSE(box.isSimplified()) << "the notes files of older programs are shown in full";
    // text() joins paragraphs with "\r\n" and puts none after the last.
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
    // The raw text is checked for the non-breaking space itself, which the RTF must have given.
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

TEST(RichTextBox, ReadsColourFontStrikeScriptsAndLinksInFullAndWritesThemBack) {
    RichTextBox box;
    box.loadFile(fixturePath(QStringLiteral("rtf/formatted.rtf")));
    EXPECT_FALSE(box.isSimplified());
    const std::vector<std::string> formatted = {
        "L {10}Fehlt: {#c00000 10}2 \u20ac{10} und {[Courier New] 10}Courier{10}, {s 10}gestrichen{10}, "
        "m{^ 10}2{10} und H{_ 10}2{10}O",
        "L {bg#ffff00 10}markiert{10} {u #c00000 >C:\\Sammlung\\Tausch.txt 10}Verweis{10} Ende"};
    EXPECT_EQ(describe(*box.document()), formatted);
    RichTextBox reloaded;
    // richText() gives RTF bytes; reading them into a new box must give the same formats and still
    // count as shown in full.
    reloaded.setRichText(box.richText());
    EXPECT_FALSE(reloaded.isSimplified());
    EXPECT_EQ(describe(*reloaded.document()), formatted);
}

// What the program writes reads back in full, with the same text, and is written again byte for byte: for
// the fixtures, and every input the fuzz target kept.
TEST(RichTextBox, WrittenFilesReadBackWithTheSameTextAndFormatting) {
    QStringList files;
    for (const QString& folder : {QStringLiteral("rtf"), QStringLiteral("regressions/rtf")}) {
        const QDir dir(fixturePath(folder));
        for (const QString& name : dir.entryList(QDir::Files))
            files << dir.filePath(name);
    }
    // At least four files must be found, so that a wrong fixture path does not leave an empty loop
    // that passes.
    ASSERT_GE(files.size(), 4);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(rtfRoundTripFinding(fileBytes(path)), QString());
    }
}

// Control characters, C1 characters (which Windows-1252 would turn into other characters) and characters
// beyond the Basic Multilingual Plane come back as they were.
TEST(RichTextBox, EveryCharacterComesBackAsItWas) {
    QString text;
    // Every character from 0 to 0xFF, control and C1 characters included.
    for (char16_t u = 0; u < 0x100; ++u)
        text += QChar(u);
    // Adds a line separator, the object replacement character, a non-breaking hyphen, a character
    // outside the Basic Multilingual Plane (a surrogate pair in QString) and U+FFFF.
    text += QStringLiteral("\u2028\ufffc\u2011\U0001F600\uffff");
    QTextDocument document;
    QTextCursor(&document).insertText(text);
    QTextDocument reread;
    readRtf(writeRtf(document), reread);
    EXPECT_EQ(reread.toRawText(), document.toRawText());
    EXPECT_EQ(rtfRoundTripFinding(writeRtf(document)), QString());
}

TEST(RichTextBox, FilesWithWhatTheBoxCannotShowAreSimplified) {
    const struct {
        const char* rtf;
        RtfFidelity fidelity;
    } cases[] = {
        {"{\\rtf1 {\\*\\generator Msftedit;}{\\info{\\author A}}\\lang1031\\viewkind4 notes\\par}", RtfFidelity::Full},
        {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"https://example.org\"}{\\fldrslt link}}}", RtfFidelity::Full},
        {"{\\rtf1 \\li720 indented\\par}", RtfFidelity::Simplified},
        {"{\\rtf1 {\\pict\\pngblip 89504e47}picture}", RtfFidelity::Simplified},
        {"{\\rtf1 \\trowd\\cellx1000 a\\cell\\row}", RtfFidelity::Simplified},
        {"{\\rtf1 {\\*\\shppict{\\pict 00}}x}", RtfFidelity::Simplified},
        {"{\\rtf1 {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}", RtfFidelity::Simplified},
        {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\" \\\\o \"tip\"}{\\fldrslt x}}}", RtfFidelity::Simplified},
        {"{\\rtf1 \\uldb double underline}", RtfFidelity::Simplified},
        {"{\\rtf1 {\\*\\unknown hidden}shown}", RtfFidelity::Simplified},
        {"{\\rtf1 {\\mystery shown}}", RtfFidelity::Simplified},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        QTextDocument document;
        EXPECT_EQ(readRtf(c.rtf, document), c.fidelity);
    }
    RichTextBox box;
    box.loadFile(fixturePath(QStringLiteral("rtf/word_processor.rtf")));
    EXPECT_TRUE(box.isSimplified());
    // The word processor file keeps its text and tabs but is simplified; here text() ends with
    // "\r\n".
    EXPECT_EQ(box.text(), QStringLiteral("Gesucht\r\n1.\tBelgien 2005\r\nJahr\tAnzahl\t\r\n"));
}

TEST(RichTextBox, TheNoticeShowsWhileASimplifiedFileIsShownAndUnsaved) {
    RichTextBox box(QStringLiteral("rtbCountryNotes"));
    box.setTellsSimplified(true);
    // The notice is a child label named after the box, with "Simplified" added.
    auto* notice = box.findChild<QLabel*>(QStringLiteral("rtbCountryNotesSimplified"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isHidden());
    box.setRichText(fileBytes(fixturePath(QStringLiteral("rtf/word_processor.rtf"))));
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), translate(QStringLiteral("NOTES_SIMPLIFIED")));
    // Loading a simplified file does not mark the document as modified.
    EXPECT_FALSE(box.document()->isModified());
    box.markSaved();
    EXPECT_TRUE(notice->isHidden()) << "once saved, the file holds what the box shows";
    box.setRichText(fileBytes(fixturePath(QStringLiteral("rtf/word_processor.rtf"))));
    // Loading a file that is shown in full hides a notice left by the simplified one before it.
    box.setRichText(fileBytes(fixturePath(QStringLiteral("rtf/notes.rtf"))));
    EXPECT_TRUE(notice->isHidden());
}

TEST(RichTextBox, TypedNotesAreSavedOverTheOldFileAndReloaded) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("general_notes_0.rtf"));
    // The old text is longer than the new one, so leftovers of it in the file would show that
    // saving did not replace the whole file.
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
        // The error carries the kind of failure and the path that failed.
        EXPECT_EQ(error.number(), FileError::FileNotFound);
        EXPECT_EQ(error.path(), missing);
    }
    // A failed load leaves the box's text as it was.
    EXPECT_EQ(box.text(), QStringLiteral("kept"));
    const QString unwritable = folder.filePath(QStringLiteral("no/such/folder/notes.rtf"));
    EXPECT_THROW(box.saveFile(unwritable), FileError);
    // A failed save leaves no file behind.
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST(RichTextBox, PlainTextCaretAndFont) {
    QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("report.txt"));
    // The file holds "Grüße" in UTF-8 and RTF-like text; as it is not an RTF file, it is read as
    // plain UTF-8 text and the braces stay text.
    writeFile(report, "Gr\xc3\xbc\xc3\x9f" "e\r\n{\\b not rich}\r\n");
    RichTextBox box;
    box.loadFile(report);
    EXPECT_EQ(box.text(), QStringLiteral("Grüße\r\n{\\b not rich}\r\n"));

    box.setText(QStringLiteral("one\r\ntwo\rthree\nfour"));
    // Lone "\r" and lone "\n" both become paragraph breaks, and text() gives each of them back as
    // "\r\n".
    EXPECT_EQ(box.text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    EXPECT_EQ(box.text().split(QStringLiteral("\r\n")).size(), 4);
    box.setCaretPosition(4);
    EXPECT_EQ(box.caretPosition(), 4);
    box.setCaretPosition(1000);
    // A position beyond the end is limited to the end: characterCount() counts the last paragraph
    // separator too, so the end is characterCount() − 1.
    EXPECT_EQ(box.caretPosition(), box.document()->characterCount() - 1);

    box.setFontName(QStringLiteral("Courier New"));
    box.setFontSize(11);
    EXPECT_EQ(box.fontName(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(box.fontSize(), 11.0);
    // The size set on the box becomes the document's default font size.
    EXPECT_DOUBLE_EQ(box.document()->defaultFont().pointSizeF(), 11.0);
}

} // namespace
