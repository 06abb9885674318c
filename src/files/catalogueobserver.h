#pragma once

#include "core/usermessages.h"

#include <QString>

// What the catalogue loader hands to the windows while it reads: the splash window's progress, the flag
// pictures of the tab icons, the map of the intro page, new countries and the version warning.
class CatalogueLoadObserver : public UserMessages {
public:
    virtual void setProgressCaption(const QString& caption) = 0;
    virtual void setMaxCountries(int n) = 0;
    virtual void addCountry() = 0;
    // Full paths of pictures that exist and are readable; they are decoded where they are shown.
    virtual void addFlagPicture(const QString& path) = 0;
    virtual void setMap(const QString& path) = 0;
    virtual void setMapNotice(const QString& notice) = 0;
    virtual void createFlagDisplay(int country) = 0;
};
