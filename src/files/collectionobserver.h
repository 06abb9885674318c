#pragma once

#include <QString>
#include <QStringList>

// What the collection reader hands to the windows while it reads: the splash window's caption and progress
// steps, and the heading font that the collection's language needs.
class CollectionLoadObserver {
public:
    virtual ~CollectionLoadObserver() = default;
    virtual void setProgressCaption(const QString& caption) = 0;
    // One step of the load's progress.
    virtual void addCountry() = 0;
    virtual void changeFont(const QString& fontName) = 0;
    // Once at the end of a collection whose records hold copies or comments in cells this catalogue does not
    // list: the coins and cells they belong to (the records themselves are kept, see Data::unlistedRecords).
    virtual void keepsUnlistedCells(const QStringList&) {}
};
