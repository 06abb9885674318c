#pragma once

#include "files/notesfiles.h"
#include "ui/shell/messagebox.h"

#include <QWidget>
#include <array>
#include <optional>

class ChangeNotifier;
class Grid;
class QLabel;
class QPushButton;
class QTextEdit;
class RichTextBox;
class TabStrip;
class coin;
class coinset;
struct PageState;
struct Session;

// The coin details panel beside a country page's coins (fraCoins2): five tabs on tbsCoinDetails for the
// selected coin's copies table, its motive pictures, the common side, the country's information and the
// user's notes on the country. It also keeps the collection's general notes, whose box lies on the intro page.
//
// Notes edited by the user reach the disk when the notes tab moves to another country and at every save;
// notes not edited are never written, and a notes file that cannot be read is never saved over. The country
// notes stay with the country they were loaded for, whatever the country settings do meanwhile.
class DetailsPanel : public QWidget {
    Q_OBJECT
public:
    DetailsPanel(Session& session, PageState& state, ChangeNotifier& notifier, QWidget* parent = nullptr);

    // The columns of flxCopies for the program mode and the value 2 setting.
    void initialiseFlxCopies();
    // Fills the whole panel for the coin the page state selects; errors go to the error box.
    void showCoinDetails();
    // The main page changed: titles and motive text are emptied and the parts hidden; the next coin shown
    // loads the country information again.
    void clearDetails();
    // Selects detail tab n (1 to 5) as a click on it does.
    void selectTab(int n);

    // The width the panel wants: its tabs with their full captions, and the copies table's columns, each as
    // wide as its header, side by side.
    int wantedWidth() const;

    // The panel takes `area` (in its parent) and places its parts inside it: the tab strip 300 twips lower,
    // each tab's frame 435 twips lower than the strip, the copies table 1665 twips lower than its frame.
    void place(const QRect& area);

    void setGeneralNotesBox(RichTextBox* box);
    // The general notes file into the general notes box, when it exists.
    void loadGeneralNotes();
    // The loaded country's notes (when a country's notes are loaded) and the general notes, always. False when
    // one of them could not be saved (told).
    bool saveNotes();

    // The font of the three title labels (the heading font of the language).
    void setHeadingFont(const QString& fontName);

Q_SIGNALS:
    // The program mode, the value 2 setting or the language changed the width the panel wants.
    void wantedWidthChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildDataFrame();
    QWidget* buildPictureFrame();
    QWidget* buildFrontFrame();
    QWidget* buildTextFrame(const char* frameName, RichTextBox* box);
    void recaption();
    void tabClicked();
    void refreshCoinDetails(coin& shown);
    void showTitle(const coin& shown);
    void showMotivePicture(coin& shown);
    void showFrontPictures(const coin& shown, const coinset& set);
    void showFrontPicture(int e, const coin& shown, const coinset& set);
    void showLargePicture(const QString& path, const coin& shown);
    void stepPicture(bool next);
    void setInformation(const QString& motive);
    void openPicturePage(const QString& id);
    void loadCountryInfos();
    void switchCountryNotes();
    bool saveCountryNotes();
    void countChanged(int country, int set, int coinIndex);
    coin* selectedCoin() const;
    // The copies table (detailscopies.cpp).
    void fillCopies(const coin& shown, const coinset& set);
    int writeVariantRow(int row, const coin& shown, const coinset& set, int y, int m, std::optional<qint64>& mintage);
    void writeSumRow(int row, const QString& year, const std::optional<qint64>& mintage, int count);
    void writeAllRow(const coin& shown, const std::optional<qint64>& mintage, int count);
    void writeCopiesHeader();
    void fitColumnsToHeader();
    void copiesMouseMoved();

    Session& m_session;
    PageState& m_state;
    BoxMessages m_messages;
    NotesStore m_notes;
    RichTextBox* m_generalNotes = nullptr;
    TabStrip* tbsCoinDetails;
    QWidget* m_frames[5];
    QLabel* lblCoinTitelData;
    QLabel* picSelectedCoin;
    Grid* flxCopies;
    QLabel* lblCoinTitelPicture;
    QLabel* picCurrent;
    QPushButton* cmdPreviousPicture;
    QPushButton* cmdNextPicture;
    QPushButton* cmdLargePicture;
    QTextEdit* lblInformation;
    QLabel* lblCoinTitleFrontPicture;
    QLabel* picCurrentFront[2];
    QLabel* lblYearsFrontPicture[2];
    QPushButton* cmdShowLargeFrontPicture[2];
    RichTextBox* rtbCountryInfos;
    RichTextBox* rtbCountryNotes;
    // Country, coin set and coin shown; the panel shows them again without reloading the pictures.
    std::array<int, 3> m_shownCoin{-1, -1, -1};
    int m_wantedWidth = 0;
    int m_lastTooltipRow = -1;
    bool m_tooltipRefresh = false;
};
