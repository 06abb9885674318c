#pragma once

#include "files/opencollection.h"

#include <QDialog>
#include <QElapsedTimer>

class AnimationView;
class QLabel;
class QProgressBar;

// The splash window: load progress while the catalogue and the collection are read. A key press or a click
// closes it; loading goes on. Shift held sets the session's shiftPressed.
class frmSplash : public QWidget, public LoadObserver {
    Q_OBJECT
public:
    explicit frmSplash(bool* shiftPressed, QWidget* parent = nullptr);

    int fileMultiplier() const { return m_fileMultiplier; }
    void setFileMultiplier(int multiplier) { m_fileMultiplier = multiplier; }
    void setWelcomeFont(const QString& family);
    // Greets in the language of the collection about to be read (known only after the chooser or the first
    // start) and shows the window.
    void showWelcome();

    // CatalogueLoadObserver: progress and messages; pictures are not the splash window's business.
    void inform(const QString& title, const QString& text) override;
    void setProgressCaption(const QString& caption) override;
    void setMaxCountries(int n) override;
    void addCountry() override;
    void addFlagPicture(const QString& path) override;
    void setMap(const QString& path) override;
    void setMapNotice(const QString& notice) override;
    void createFlagDisplay(int country) override;
    // CollectionLoadObserver: the collection's language may need the other heading font.
    void changeFont(const QString& fontName) override;
    // Says which cells the catalogue does not list but the collection keeps copies or comments of.
    void keepsUnlistedCells(const QStringList& cells) override;

    // The main window takes the flag pictures, the map and its notice after the catalogue is read.
    QStringList flagPictures;
    QString map;
    QString mapNotice;
    QVector<int> newCountries;
    QString headingFont;

    AnimationView* animation;
    QLabel* lblProductName;
    QLabel* lblWelcome;
    QLabel* lblVersion;
    QLabel* lblCaption;
    QLabel* lblPercent;
    QProgressBar* progress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void repaintNow(bool always = false);
    double share() const;

    bool* m_shiftPressed;
    int m_fileMultiplier = 4;
    double m_value = 0;
    double m_maximum = 0;
    QElapsedTimer m_sincePaint;
};

// "Version " + major.minor.revision of the program.
QString programVersionText();
