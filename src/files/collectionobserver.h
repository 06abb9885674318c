#pragma once

#include <QString>

// What the collection reader hands to the windows while it reads: the splash window's caption and progress
// steps, and the heading font that the collection's language needs.
class CollectionLoadObserver {
public:
    virtual ~CollectionLoadObserver() = default;
    virtual void setProgressCaption(const QString& caption) = 0;
    // One step of the load's progress.
    virtual void addCountry() = 0;
    virtual void changeFont(const QString& fontName) = 0;
};
