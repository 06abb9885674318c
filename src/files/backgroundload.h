#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

class Data;
class LoadObserver;

// Opens a collection (openCollection, with the translations already loaded) on another thread, so that the main
// window can be built meanwhile. What the load tells its observer is kept; finish() waits for the load, tells all
// of it in the same order to the real observer, and then returns the load's result or throws its failure on the
// caller's thread. Until finish() returns nothing else may use data; the load sets the collection's languages.
class BackgroundLoad {
public:
    BackgroundLoad(Data& data, const QString& collectionPath);
    ~BackgroundLoad();
    BackgroundLoad(const BackgroundLoad&) = delete;
    BackgroundLoad& operator=(const BackgroundLoad&) = delete;

    qint16 finish(LoadObserver& observer);

private:
    void wait();

    std::vector<std::function<void(LoadObserver&)>> m_told;
    qint16 m_knownCountries = 0;
    std::exception_ptr m_failure;
    std::thread m_reader;
};
