// Reads a generated notes file of 1 MB with 30,000 formatting runs (bold, italic and size toggles, accented
// and Unicode characters, a paragraph every ten runs) into the notes box offscreen, as opening a country's
// notes does (with the box's layout), into a document alone, and writes it back, as saving edited notes
// does; prints median and worst of each.
// Run it from a Release build: bench_notes.

#include "benchsupport.h"
#include "ui/controls/richtextbox.h"
#include "ui/controls/rtfreader.h"

#include <QApplication>
#include <QTextDocument>
#include <QTextStream>

namespace {

constexpr int kRuns = 5;
constexpr int kFormattingRuns = 30000;
constexpr qsizetype kSize = 1024 * 1024;

// `runs` formatting runs in about runs / kFormattingRuns of 1 MB.
QByteArray notesFile(int runs) {
    const char* const words[] = {"\\b ", "\\b0 ", "\\i ", "\\i0 ", "\\fs28 ", "\\fs20 "};
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n\\pard\\f0\\fs20 ";
    const qsizetype perRun = kSize / kFormattingRuns;
    for (int run = 0; run < runs; ++run) {
        const qsizetype end = rtf.size() + perRun;
        rtf += words[run % 6];
        rtf += "M\\'fcnze 2 \\u8364? " + QByteArray::number(run) + ' ';
        while (rtf.size() < end)
            rtf += 'x';
        if (run % 10 == 9)
            rtf += "\\par\r\n";
    }
    return rtf + "\\par\r\n}\r\n";
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenUnlessChosen();
    QApplication app(argc, argv);
    const QByteArray file = notesFile(kFormattingRuns);
    const QByteArray third = notesFile(kFormattingRuns / 3);
    RichTextBox box(QStringLiteral("rtbCountryNotes"));
    box.resize(400, 600);
    box.show();
    QTextStream out(stdout);
    out << kRuns << " runs each, a notes file of " << file.size() / 1024 << " KB with " << kFormattingRuns
        << " formatting runs, and a third of it (reading stays in proportion)\n";
    print(out, "notes read 1 MB", time([&](int) { box.setRichText(file); }, kRuns), 1000);
    print(out, "notes read a third", time([&](int) { box.setRichText(third); }, kRuns), 333);
    QTextDocument alone;
    print(out, "notes read 1 MB, no widget", time([&](int) { readRtf(file, alone); }, kRuns), 1000);
    box.setRichText(file);
    QByteArray written;
    print(out, "notes write 1 MB", time([&](int) { written = box.richText(); }, kRuns), 1000);
    out << "written again: " << written.size() / 1024 << " KB\n";
    return 0;
}
