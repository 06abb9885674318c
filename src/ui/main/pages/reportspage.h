#pragma once

#include <QString>
#include <QWidget>

class AnimationView;
class ChangeNotifier;
class HtmlFiller;
class Data;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QStackedWidget;
class QTextBrowser;

// The reports page (fraReports): the report type, style and options, mirrored at once into the report settings
// of Data; the last report, shown as text (text, BBCode and plain text) or rendered (the HTML styles, with their
// source a tick away); and the ways to take it to the printer, a PDF file, the clipboard or the browser.
class ReportsPage : public QWidget {
    Q_OBJECT
public:
    ReportsPage(Data& data, ChangeNotifier& notifier, QWidget* parent = nullptr);

    // False when the picture does not load.
    bool loadEuropeFlag(const QString& path);
    // The controls from the report settings; print and browser wait for the first report. A stored report-alone
    // layout is switched on.
    void setUp();
    // The reports tab was chosen: in the report-alone layout, or when counts or settings changed since the report
    // shown was written, the report is written anew.
    void showPage();
    // The heading label's font family (lblReport); its size and style stay.
    void setHeadingFont(const QString& fontName);

    // Writes the chosen report into its file and shows it; a failure shows the general error box and leaves the
    // report box as it was.
    void refreshReport();
    // Between the page with its options and the report alone.
    void toggleView();
    // The last report as its file holds it, lines ended by CR LF; empty before the first refresh.
    const QString& text() const { return m_text; }
    // An HTML report is still being added to the rendered view, piece by piece.
    bool reportFilling() const;

private:
    QWidget* buildHeader();
    QWidget* buildElements();
    QWidget* buildReportArea();
    QWidget* buildButtons();
    void connectOptions();
    void connectButtons();
    void changeLanguage();
    void fillTypeList();
    void fillStyleList();
    void selectStoredType();

    void typeChosen(int position);
    void styleChosen(int position);
    void contactTicked(bool ticked);
    void showContactOptions();
    bool offerType() const;
    bool anyOfferType() const;

    void showReport(const QString& text, int style);
    void showHtmlSource(bool source);
    void print();
    void showPreview();
    void saveAsPdf();
    void paintReport(QPrinter& printer, int copies);
    void copyToClipboard();
    void exportCsv();
    void openInBrowser();

    Data& m_data;
    QString m_text;
    int m_shownStyle = -1;
    bool m_stale = false;
    bool m_sourceShown = true;
    bool m_filling = false;

    QFrame* fraReportHeader;
    AnimationView* dxgEuropeFlag;
    QLabel* lblReport;
    QFrame* fraReportElements;
    QLabel* lblReportType;
    QComboBox* cboReportType;
    QCheckBox* chkCollectionList;
    QCheckBox* chkCoinsList;
    QCheckBox* chkYearsList;
    QCheckBox* chkCountryList;
    QCheckBox* chkOfferRestriction;
    QCheckBox* chkDisplayNumber;
    QCheckBox* chkDate;
    QCheckBox* chkContact;
    QLineEdit* txtContact;
    QCheckBox* chkEMail;
    QLabel* lblReportStyle;
    QComboBox* cboReportStyle;
    QPushButton* cmdHTMLOptions;
    QLineEdit* txtFile;
    QCheckBox* chkHtmlSource;
    QStackedWidget* m_reportViews;
    QPlainTextEdit* rtbReport;
    QTextBrowser* rtbReportHtml;
    QLabel* lblReportProgress;
    HtmlFiller* m_htmlFiller;
    QPushButton* cmdNominalValue;
    QPushButton* cmdOK;
    QPushButton* cmdToggleView;
    QPushButton* cmdPreview;
    QPushButton* cmdPdf;
    QPushButton* cmdPrint;
    QPushButton* cmdBrowser;
    QPushButton* cmdClipboard;
    QPushButton* cmdCsv;
};
