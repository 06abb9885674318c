#pragma once

#include <QObject>

// Tells the views of the main window what changed, so that each redraws what shows it. Data flows one
// way: a user's action changes the model, the one operation that made the change emits here, and the
// views that show it update themselves. No view refreshes another by hand.
class ChangeNotifier : public QObject {
    Q_OBJECT
public:
    explicit ChangeNotifier(QObject* parent = nullptr);

Q_SIGNALS:
    // The count of one coin changed: country by catalogue index, coin set, coin index.
    void coinCountChanged(int country, int coinset, int coin);
    // A window applied settings (on OK); the frame puts its tabs in line with them.
    void settingsChanged();
    // The program mode (Standard or Profi) changed; emitted before settingsChanged.
    void programModeChanged();
    // The shown countries or their order changed (display indexes); emitted before settingsChanged.
    void countriesChanged();
    // The UI language changed; emitted by frmMain::changeLanguage only. Every page re-captions itself.
    void languageChanged();
    // Many counts change at once (an import and its undo): coinCountChanged comes for each coin between these
    // two, and views that sum the whole collection count it once, at the second.
    void manyCountsChanging();
    void manyCountsChanged();
};
