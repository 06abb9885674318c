// Reads a generated notes file of 1 MB with 30,000 formatting runs (bold, italic and size toggles, accented
// and Unicode characters, a paragraph every ten runs) into the notes box offscreen, as opening a country's
// notes does, and writes it back, as saving edited notes does; prints median and worst of each.
// Run it from a Release build: bench_notes.

#include "benchsupport.h"
#include "ui/controls/richtextbox.h"

#include <QApplication>
#include <QTextStream>

namespace {

constexpr int kRuns = 5;
constexpr int kFormattingRuns = 30000;
constexpr qsizetype kSize = 1024 * 1024;

QByteArray notesFile() {
    const char* const words[] = {"\\b ", "\\b0 ", "\\i ", "\\i0 ", "\\fs28 ", "\\fs20 "};
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n\\pard\\f0\\fs20 ";
    const qsizetype textPerRun = kSize / kFormattingRuns - 24;
    for (int run = 0; run < kFormattingRuns; ++run) {
        rtf += words[run % 6];
        QByteArray text = "Belgien 2005 M\\'fcnze 2 \\u8364? Tausch " + QByteArray::number(run) + ' ';
        while (text.size() < textPerRun)
            text += "Gedenkm\\'fcnze ";
        rtf += text;
        if (run % 10 == 9)
            rtf += "\\par\r\n";
    }
    return rtf + "\\par\r\n}\r\n";
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenUnlessChosen();
    QApplication app(argc, argv);
    const QByteArray file = notesFile();
    RichTextBox box(QStringLiteral("rtbCountryNotes"));
    box.resize(400, 600);
    box.show();
    QTextStream out(stdout);
    out << kRuns << " runs each, a notes file of " << file.size() / 1024 << " KB with " << kFormattingRuns
        << " formatting runs\n";
    print(out, "notes read 1 MB", time([&](int) { box.setRichText(file); }, kRuns), 1000);
    QByteArray written;
    print(out, "notes write 1 MB", time([&](int) { written = box.richText(); }, kRuns), 1000);
    out << "written again: " << written.size() / 1024 << " KB\n";
    return 0;
}
