#pragma once

#include "stats/changetracking.h"
#include "stats/statistic.h"

#include <QVector>
#include <array>
#include <optional>
#include <utility>
#include <QWidget>

class AnimationView;
class ChangeNotifier;
class Data;
class QFrame;
class QLabel;
class QPushButton;
class RichTextBox;

// The intro page (fraIntro): the title box with the Europe flag, the title and the version; the euro map or a
// content document; the right column of content buttons, settings, notes, today's changes, the collection
// overview, save and cancel. Laid out by hand on every resize (see mainlayout.h).
class IntroPage : public QWidget {
    Q_OBJECT
public:
    void setImportEnabled(bool enabled);
    IntroPage(Data& data, ChangeNotifier& notifier, QWidget* parent = nullptr);

    // The page opens on the map each time its tab is selected.
    void showPage();
    // The version label: the program's version, later followed by the catalogue's.
    void setVersionText(const QString& text);
    void appendToVersionText(const QString& text);
    // False when the picture does not load.
    bool loadEuropeFlag(const QString& path);
    // The collection's general notes, shown on the page by cmdGeneralNotes.
    RichTextBox& generalNotes() { return *rtbGeneralNotes; }
    // One button for the map and one per content document of the catalogue.
    void buildContentButtons();
    void setTodayColour(const QColor& colour);
    // The totals at the start of the tracking period, which today's changes are measured against.
    void setTrackerStart(const TrackerSnapshot& start) { m_start = start; }
    // Writes the overview box and the box of today's changes; while the page is hidden only notes that they
    // are due, and writes them when the page is shown.
    void refreshOverview();
    // The totals that the start has just counted (those of the tracking start, in Profi mode the overview's).
    // The next overview written uses them instead of counting again, unless a refresh came first.
    void setTotalsAsRead(const Statistic& totals);
    void setHeadingFont(const QString& fontName);

    void showMap();
    void loadMap();
    // Content button i: 0 the map, i >= 1 content document i - 1.
    void showContent(int index);

Q_SIGNALS:
    void saveClicked();
    void cancelClicked();
    void optionsClicked();
    void importClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* buildTitle();
    QFrame* buildOverviewBox();
    QFrame* buildTodayBox();
    // A box of figures: its nine labels, each created into its member and named.
    using FigureLabelNames = std::array<std::pair<QLabel**, const char*>, 9>;
    QFrame* buildFiguresBox(const char* name, const FigureLabelNames& labels);
    void showFigures(const FigureTexts& texts, const std::array<QLabel*, 9>& labels);
    void writeOverview();
    Statistic currentTotals();
    void showTodayBox();
    void layOut();
    void changeLanguage();
    void showGeneralNotes();
    void captionContentButtons();
    void orderTabKey();
    QString contentCaption() const;

    Data& m_data;
    TrackerSnapshot m_start;
    bool m_todayFits = true;
    bool m_todayShown = false;   // something changed since the tracking started
    bool m_overviewDue = false;  // a refresh came while the page was hidden or many counts were changing
    bool m_manyCountsChanging = false;
    std::optional<Statistic> m_totalsAsRead;
    bool m_mapDue = false;       // the map was asked for while the page was hidden
    int m_contentShown = -1; // -1 the map as the tab opens it, else the content button last clicked
    QFrame* fraContent;
    AnimationView* dxgContent;
    QLabel* lblContent;
    QLabel* lblIntroVersion;
    QLabel* picMap;
    QLabel* lblMapCopyright;
    RichTextBox* rtbContent;
    QVector<QPushButton*> cmdContent;
    QPushButton* cmdOptions;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdGeneralNotes;
    QPushButton* cmdImport;
    RichTextBox* rtbGeneralNotes;
    QFrame* fraOverviewIntro;
    QLabel* lblOverviewIntro;
    QLabel* lblOverwieIntroCoins;
    QLabel* lblIntroOverview1;
    QLabel* lblIntroOverview3;
    QLabel* lblIntroOverviewCollectorValue;
    QLabel* lblIntroOverviewCollectorValue1;
    QLabel* lblIntroOverviewCollectorValueValue;
    QLabel* lblIntroOverviewCollectorValue2;
    QLabel* lblIntroOverviewCollectorValueValue2;
    QFrame* fraOverviewToday;
    QLabel* lblToday;
    QLabel* lblTodaysCoins;
    QLabel* lblTodaysNominal;
    QLabel* lblTodaysNominalValue;
    QLabel* lblTodaysCollector;
    QLabel* lblTodaysCollector1;
    QLabel* lblTodaysCollectorValue1;
    QLabel* lblTodaysCollector2;
    QLabel* lblTodaysCollectorValue2;
};
