#pragma once

#include "files/opencollection.h"

// Loads the catalogue and a collection where no window looks on (tools, benchmarks): progress, pictures for the
// windows and fonts are dropped, and so are messages unless a subclass overrides inform().
class QuietLoad : public LoadObserver {
public:
    void inform(const QString&, const QString&) override {}
    void setProgressCaption(const QString&) override {}
    void setMaxCountries(int) override {}
    void addCountry() override {}
    void addFlagPicture(const QString&) override {}
    void setMap(const QString&) override {}
    void setMapNotice(const QString&) override {}
    void createFlagDisplay(int) override {}
    void changeFont(const QString&) override {}
};
