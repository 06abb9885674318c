#pragma once

#include "files/catalogueobserver.h"
#include "support/qtprinters.h"

#include <QStringList>
#include <QVector>

// Records what the core tells the user and the windows, in place of message boxes and the splash window.
class Recorder : public CatalogueLoadObserver {
public:
    struct Message {
        QString title;
        QString text;
    };

    void inform(const QString& title, const QString& text) override { messages.append({title, text}); }
    void setProgressCaption(const QString& caption) override { captions.append(caption); }
    void setMaxCountries(int n) override { maxCountries = n; }
    void addCountry() override { ++progressSteps; }
    void addFlagPicture(const QImage& picture) override { flagPictures.append(picture); }
    void setMap(const QImage& picture) override { map = picture; }
    void setMapNotice(const QString& notice) override { mapNotice = notice; }
    void createFlagDisplay(int country) override { newCountries.append(country); }

    QVector<Message> messages;
    QStringList captions;
    int maxCountries = 0;
    int progressSteps = 0;
    QVector<QImage> flagPictures;
    QImage map;
    QString mapNotice;
    QVector<int> newCountries;
};

// Paths of the hand-made fixtures under tests/fixtures.
QString fixturePath(const QString& relative);

// Loads the translation tables of a fixture program folder and sets the languages.
void useProgramFolder(const QString& relativeToFixtures);
