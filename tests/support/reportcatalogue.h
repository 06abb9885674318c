#pragma once

#include "model/data.h"
#include "support/recorder.h"
#include "support/guards.h"

#include <QStringList>

// The small catalogue of the report tests (tests/fixtures/reportcatalogue): Austria with one coin set and two
// mints, Luxembourg with two coin sets and three commemoratives of 2005, the 2 cent coin hidden. Today is
// pinned to 21 March 2026.
struct ReportCatalogue {
    // Loads the translations and the catalogue, then the collection "profi.dat" or "standard.dat" of the fixture
    // folder (with its own languages and report settings).
    explicit ReportCatalogue(const QString& collection);

private:
    TodayGuard m_today{QDate(2026, 3, 21)};
    LanguageGuard m_languages;

public:
    Data data;
    Recorder recorder;
};

// The lines of a file of tests/fixtures/, CR LF or LF.
QStringList fixtureLines(const QString& relative);
