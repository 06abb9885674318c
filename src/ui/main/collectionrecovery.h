#pragma once

#include "files/recoveryfile.h"

#include <QObject>
#include <QTimer>

class ChangeNotifier;
class Data;
class QWidget;

// The recovery file of the open collection (files/recoveryfile.h). It is written a moment after the last change,
// so that a crash loses at most that moment, and goes when the collection is saved or its changes are discarded.
// At the next start after a run that ended otherwise, the collector is offered its changes back.
class CollectionRecovery : public QObject {
    Q_OBJECT
public:
    // How long after the last change the recovery file is written, in milliseconds.
    static constexpr int kDelay = 1500;

    CollectionRecovery(Data& data, ChangeNotifier& notifier, QObject* parent = nullptr);

    // The collection at `collectionPath` as its file holds it now: later changes are measured against it. Called
    // once the collection has been read, before anything is restored; nothing is written before.
    void begin(const QString& collectionPath);
    // Offers the changes of a recovery file made against the collection file as it is now. Yes applies them (they
    // are then unsaved changes of this run), No moves the file into backups/; a recovery file made against
    // another state of the collection file, or unreadable, goes there without a question. True when changes were
    // applied.
    bool offer(QWidget* parent);
    // Something in the collection changed: the recovery file is written kDelay after the last such call.
    void changed();
    // The collection was saved: the recovery file goes, and later changes are measured against the saved file.
    void saved();
    // The collector discarded the changes: the recovery file goes and nothing more is written.
    void discard();
    // Writes the recovery file now, as the timer does: the changes since the collection was read or saved, or no
    // file at all when there are none. False when the file could not be written.
    bool writeNow();

    // The collection file was changed elsewhere and merged (files/collectionmerge.h): later changes are measured
    // against `fileNow`, what the file holds now, and the recovery file is written anew against it.
    void rebase(CollectionBaseline fileNow);

    const QString& path() const { return m_path; }
    // What the changes are measured against; empty before begin().
    const CollectionBaseline& baseline() const { return m_baseline; }
    bool active() const { return m_active; }

private:
    Data& m_data;
    QString m_path;
    CollectionBaseline m_baseline;
    QTimer m_timer;
    bool m_active = false;
};
