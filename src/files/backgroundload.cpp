/*
 * Runs openCollection on a worker thread while recording every observer call as a closure. finish
 * joins the thread and replays the closures in order on the caller's thread. It then rethrows a
 * stored failure or returns the count the load produced. The thread writes only members of this
 * object and the Data it was given.
 */
#include "files/backgroundload.h"

#include "core/heap.h"
#include "files/opencollection.h"

#include <utility>

namespace {

using Told = std::vector<std::function<void(LoadObserver&)>>;

// Keeps each call, with its arguments, to be told to the real observer later. Both observer halves name the
// caption and the progress step; an observer of the whole load answers both alike.
class KeptCalls : public LoadObserver {
public:
    explicit KeptCalls(Told& told) : m_told(told) {}
    void inform(const QString& title, const QString& text) override {
        // Arguments are captured by value, because the replay happens after the load's own objects
        // are gone.
        m_told.emplace_back([title, text](LoadObserver& o) { o.inform(title, text); });
    }
    void setProgressCaption(const QString& caption) override {
        m_told.emplace_back([caption](LoadObserver& o) {
            // The replay reaches the caption and the progress step through CatalogueLoadObserver,
            // so the observer passed to finish must be one.
            static_cast<CatalogueLoadObserver&>(o).setProgressCaption(caption);
        });
    }
    void setMaxCountries(int n) override {
        m_told.emplace_back([n](LoadObserver& o) { o.setMaxCountries(n); });
    }
    void addCountry() override {
        m_told.emplace_back([](LoadObserver& o) { static_cast<CatalogueLoadObserver&>(o).addCountry(); });
    }
    void addFlagPicture(const QString& path) override {
        m_told.emplace_back([path](LoadObserver& o) { o.addFlagPicture(path); });
    }
    void setMap(const QString& path) override {
        m_told.emplace_back([path](LoadObserver& o) { o.setMap(path); });
    }
    void setMapNotice(const QString& notice) override {
        m_told.emplace_back([notice](LoadObserver& o) { o.setMapNotice(notice); });
    }
    void createFlagDisplay(int country) override {
        m_told.emplace_back([country](LoadObserver& o) { o.createFlagDisplay(country); });
    }
    void changeFont(const QString& fontName) override {
        m_told.emplace_back([fontName](LoadObserver& o) { o.changeFont(fontName); });
    }
    void keepsUnlistedCells(const QStringList& cells) override {
        m_told.emplace_back([cells](LoadObserver& o) { o.keepsUnlistedCells(cells); });
    }

private:
    Told& m_told;
};

} // namespace

BackgroundLoad::BackgroundLoad(Data& data, const QString& collectionPath)
    : m_reader([this, &data, collectionPath] {
          try {
              prepareThreadHeap();
              KeptCalls kept(m_told);
              m_knownCountries = openCollection(data, collectionPath, kept, Translations::AlreadyLoaded);
          } catch (...) {
              // An exception escaping a thread's function would end the program, so it is stored
              // here for finish to rethrow.
              m_failure = std::current_exception();
          }
      }) {}

// Joining keeps the thread from outliving the members it writes; destroying a joinable std::thread
// would end the program.
BackgroundLoad::~BackgroundLoad() { wait(); }

void BackgroundLoad::wait() {
    if (m_reader.joinable())
        m_reader.join();
}

qint16 BackgroundLoad::finish(LoadObserver& observer) {
    wait();
    // Taken out with exchange, so a second finish replays and rethrows nothing. The recorded calls
    // are replayed before a failure is rethrown, so the observer still hears what came before it.
    const Told told = std::exchange(m_told, Told());
    for (const auto& call : told)
        call(observer);
    if (const std::exception_ptr failure = std::exchange(m_failure, nullptr))
        std::rethrow_exception(failure);
    return m_knownCountries;
}
