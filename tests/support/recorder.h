#pragma once

#include "files/opencollection.h"
#include "support/qtprinters.h"

#include <QImage>
#include <QStringList>
#include <QVector>

// Records what the core tells the user and the windows while it loads, in place of message boxes and the
// splash window.
class Recorder : public LoadObserver {
public:
    struct Message {
        QString title;
        QString text;
    };

    void inform(const QString& title, const QString& text) override { messages.append({title, text}); }
    void setProgressCaption(const QString& caption) override { captions.append(caption); }
    void setMaxCountries(int n) override { maxCountries = n; }
    void addCountry() override { ++progressSteps; }
    void addFlagPicture(const QString& path) override { flagPictures.append(QImage(path)); }
    void setMap(const QString& path) override { map = QImage(path); }
    void setMapNotice(const QString& notice) override { mapNotice = notice; }
    void createFlagDisplay(int country) override { newCountries.append(country); }
    void changeFont(const QString& font) override { fonts.append(font); }

    QVector<Message> messages;
    QStringList captions;
    int maxCountries = 0;
    int progressSteps = 0;
    QVector<QImage> flagPictures;
    QImage map;
    QString mapNotice;
    QVector<int> newCountries;
    QStringList fonts;
};

// Paths of the hand-made fixtures under tests/fixtures.
QString fixturePath(const QString& relative);

// Loads the translation tables of a fixture program folder and sets the languages.
void useProgramFolder(const QString& relativeToFixtures);
