#pragma once

#include "core/clock.h"
#include "core/language.h"
#include "core/programpaths.h"

#include <QDate>
#include <QLocale>
#include <csignal>
#include <sys/resource.h>

// Scoped guards for the global state a test changes. Each puts back what it found when it goes out of scope,
// so a failed ASSERT, which returns early, cannot leak the state into the next test.

// The current and the second language.
class LanguageGuard {
public:
    LanguageGuard() : m_language(language()), m_second(secondLanguage()) {}
    LanguageGuard(qint16 current, qint16 second) : LanguageGuard() {
        setLanguage(current);
        setSecondLanguage(second);
    }
    ~LanguageGuard() {
        setLanguage(m_language);
        setSecondLanguage(m_second);
    }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;

private:
    qint16 m_language;
    qint16 m_second;
};

// "Today" pinned to a day; afterwards today is the system's date again.
class TodayGuard {
public:
    explicit TodayGuard(const QDate& day) { setToday(day); }
    ~TodayGuard() { setToday(QDate()); }
    TodayGuard(const TodayGuard&) = delete;
    TodayGuard& operator=(const TodayGuard&) = delete;
};

// The default locale (number and date formats).
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_before); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale m_before;
};

// The program folder (data/, pics/, help/).
class ProgramFolderGuard {
public:
    explicit ProgramFolderGuard(const QString& folder) : m_before(programFolder()) { setProgramFolder(folder); }
    ~ProgramFolderGuard() { setProgramFolder(m_before); }
    ProgramFolderGuard(const ProgramFolderGuard&) = delete;
    ProgramFolderGuard& operator=(const ProgramFolderGuard&) = delete;

private:
    QString m_before;
};

// While it lives, no file of this process may grow beyond `bytes`: writing more fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
};
