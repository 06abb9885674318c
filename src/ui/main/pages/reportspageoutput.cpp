// The reports page's report: writing and showing it, the two layouts, and taking it to the printer, a PDF file,
// the clipboard and the browser.

#include "core/language.h"
#include "files/atomicfile.h"
#include "files/fileerror.h"
#include "model/data.h"
#include "reports/csvexport.h"
#include "reports/reportframe.h"
#include "stats/statistic.h"
#include "ui/dialogs/frmhtmloptions.h"
#include "ui/dialogs/frmnominalvalue.h"
#include "ui/main/pages/reporthtmlfiller.h"
#include "ui/main/pages/reportprinter.h"
#include "ui/main/pages/reportspage.h"
#include "ui/shell/dialogrunner.h"
#include "ui/shell/errorbox.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/printing.h"
#include "ui/shell/widgethelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <optional>

namespace {

// The wait cursor while it lives.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Not copyable: a copy would restore the override cursor once more than it was set.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void ReportsPage::connectButtons() {
    connect(cmdOK, &QPushButton::clicked, this, &ReportsPage::refreshReport);
    connect(cmdToggleView, &QPushButton::clicked, this, &ReportsPage::toggleView);
    connect(cmdPrint, &QPushButton::clicked, this, &ReportsPage::print);
    connect(cmdPreview, &QPushButton::clicked, this, &ReportsPage::showPreview);
    connect(cmdPdf, &QPushButton::clicked, this, &ReportsPage::saveAsPdf);
    connect(cmdClipboard, &QPushButton::clicked, this, &ReportsPage::copyToClipboard);
    connect(cmdBrowser, &QPushButton::clicked, this, &ReportsPage::openInBrowser);
    connect(cmdCsv, &QPushButton::clicked, this, &ReportsPage::exportCsv);
    connect(chkHtmlSource, &QCheckBox::toggled, this, &ReportsPage::showHtmlSource);
    // Each dialog is built anew on each click and run through dialogRunner.
    connect(cmdNominalValue, &QPushButton::clicked, this, [this] {
        frmNominalValue window(m_data, this);
        dialogRunner::run(window);
    });
    connect(cmdHTMLOptions, &QPushButton::clicked, this, [this] {
        frmHtmlOptions window(m_data, this);
        dialogRunner::run(window);
    });
}

void ReportsPage::showPage() {
    // Rewrites the report when it stands alone, or when it went stale after a report was shown;
    // m_shownStyle is -1 before the first one.
    if (m_data.fullScreenMode() || (m_stale && m_shownStyle >= 0))
        refreshReport();
}

void ReportsPage::refreshReport() {
    const int style = m_data.reportsReportStyle();
    const bool html = isHtmlStyle(style);
    // The print and browser buttons follow the style being written, even when the write below
    // fails; for BBCode neither shows.
    cmdBrowser->setVisible(html);
    cmdPrint->setVisible(style == StyleText || style == StylePlainText);
    std::optional<WaitCursor> wait;
    if (html) {
        // For HTML the wait text is shown and painted before the long work, with user input held
        // back so that no click starts another action meanwhile; the wait cursor begins only after
        // that.
        m_reportViews->setCurrentWidget(rtbReport);
        rtbReport->setPlainText(translate(QStringLiteral("WAIT_FOR_REPORT")));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        wait.emplace();
    }
    try {
        Statistic statistic(m_data);
        // The qualified name calls the free function that writes the file, not this method.
        const ReportFile report = ::refreshReport(m_data, statistic);
        m_text = report.text;
        txtFile->setText(QDir::toNativeSeparators(report.path));
        showReport(report.text, style);
        // Cleared only on success, so after a failed write showPage tries again.
        m_stale = false;
    } catch (const FileError& error) {
        // The wait cursor ends before the error box opens, so it does not stand over it.
        wait.reset();
        showError(error.source(), error.number(), error.description() + QStringLiteral(": ") + error.path());
    }
}

// Text styles as text in a fixed-pitch font; the HTML styles rendered, or as their source while that is ticked.
void ReportsPage::showReport(const QString& text, int style) {
    const bool html = isHtmlStyle(style);
    m_shownStyle = style;
    // The source of an HTML report goes into the text box only when it is asked for.
    m_sourceShown = !html;
    // Each view gets the report or is emptied, so the view not in use keeps no earlier report.
    rtbReport->setPlainText(html ? QString() : text);
    m_htmlFiller->show(html ? text : QString());
    for (QWidget* output : std::initializer_list<QWidget*>{cmdPreview, cmdPdf})
        output->show();
    chkHtmlSource->setVisible(html);
    // The source box keeps its tick from report to report; showHtmlSource picks the view from it.
    showHtmlSource(chkHtmlSource->isChecked());
}

bool ReportsPage::reportFilling() const { return m_htmlFiller->filling(); }

void ReportsPage::showHtmlSource(bool source) {
    const bool rendered = isHtmlStyle(m_shownStyle) && !source;
    // The source is copied into the text box once per report, the first time it is wanted.
    // Example: an HTML report with the box unticked is rendered and nothing is copied; ticking the
    // box copies m_text and sets m_sourceShown.
    if (!rendered && !m_sourceShown) {
        rtbReport->setPlainText(m_text);
        m_sourceShown = true;
    }
    m_reportViews->setCurrentWidget(rendered ? static_cast<QWidget*>(rtbReportHtml) : rtbReport);
}

void ReportsPage::toggleView() {
    // alone is the new state; the flag is stored at the end, after the frames and the caption
    // follow it.
    const bool alone = !m_data.fullScreenMode();
    fraReportElements->setVisible(!alone);
    fraReportHeader->setVisible(!alone);
    cmdToggleView->setText(translate(alone ? QStringLiteral("FULL_SCREEN_OFF") : QStringLiteral("FULL_SCREEN_ON")));
    m_data.setFullScreenMode(alone);
}

// Text and plain text line by line in a printer font; the HTML styles as rendered.
void ReportsPage::paintReport(QPrinter& printer, int copies) {
    // For HTML the copy count is not passed on.
    if (isHtmlStyle(m_shownStyle))
        printHtmlReport(printer, m_text);
    else
        printTextReport(printer, m_text, printFont(rtbReport->font()), copies);
}

void ReportsPage::print() {
    // The report is written anew before the printer dialog, so that the paper shows the current
    // data.
    refreshReport();
    QPrinter printer(QPrinter::HighResolution);
    if (!printing::askPrinter(printer, this))
        return;
    // The count chosen in the dialog is kept here, and printTextReport runs one job per copy.
    const int copies = printer.copyCount();
    printer.setCopyCount(1); // each copy is a job of its own
    paintReport(printer, copies);
}

void ReportsPage::showPreview() {
    QPrinter printer(QPrinter::HighResolution);
    // The preview always renders a single copy.
    printing::preview(printer, [this](QPrinter& target) { paintReport(target, 1); }, this);
}

void ReportsPage::saveAsPdf() {
    // The PDF is suggested in the folder of the last report's file.
    const QString suggested = QFileInfo(txtFile->text()).absolutePath() + QStringLiteral("/report.pdf");
    const QString path = printing::saveFileName(this, translate(QStringLiteral("SAVE_AS_PDF")), suggested,
                                                QStringLiteral("PDF (*.pdf)"));
    // An empty path ends here without printing.
    if (path.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    paintReport(printer, 1);
}

void ReportsPage::copyToClipboard() {
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard) {
        showError(QStringLiteral("cmdClipboard"), 0, QStringLiteral("No clipboard"));
        return;
    }
    clipboard->clear();
    // The clipboard takes ownership of the mime data that reportMimeData returns.
    clipboard->setMimeData(reportMimeData(m_text, isHtmlStyle(m_shownStyle)));
}

void ReportsPage::exportCsv() {
    const QString path = printing::saveFileName(this, translate(QStringLiteral("EXPORT_CSV")),
                                                m_data.dataPath() + QStringLiteral("/reports/collection.csv"),
                                                QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    // The CSV is built from Data, not from the shown report, and written through
    // replaceFileAtomically, which fills error when it fails.
    if (!replaceFileAtomically(path, csvBytes(m_data), error))
        showError(QStringLiteral("cmdCsv"), FileError::WriteFailed, error);
}

// Where no browser can be started, the collector is told so and may keep a copy of the report where they
// choose, to open it elsewhere or send it.
void ReportsPage::openInBrowser() {
    // Always the HTML style's report file, whichever style is shown.
    const QString report = reportFilePath(m_data, StyleHtml);
    if (openDocument(report))
        return;
    const QString text = translate(QStringLiteral("NO_BROWSER")) + QStringLiteral("\n\n") +
                         translate(QStringLiteral("NO_BROWSER_SAVE_REPORT"));
    const QStringList choices{translate(QStringLiteral("SAVE_REPORT_AS")), translate(QStringLiteral("CANCEL"))};
    // Only the first choice, saving, goes on.
    if (messageBox::choose(translate(QStringLiteral("BROWSER")), text, choices, this) != 0)
        return;
    const QString path = printing::saveFileName(this, translate(QStringLiteral("SAVE_REPORT_AS")),
                                                QDir::homePath() + QLatin1Char('/') + QFileInfo(report).fileName(),
                                                QStringLiteral("HTML (*.html *.htm)"));
    if (path.isEmpty())
        return;
    // The copy is read back from the report file, not taken from m_text; if it cannot be opened,
    // FileNotFound is shown with its path.
    QFile file(report);
    QString error;
    if (!file.open(QIODevice::ReadOnly))
        showError(QStringLiteral("cmdBrowser"), FileError::FileNotFound, report);
    else if (!replaceFileAtomically(path, file.readAll(), error))
        showError(QStringLiteral("cmdBrowser"), FileError::WriteFailed, error);
}
