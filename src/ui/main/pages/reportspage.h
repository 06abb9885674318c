#pragma once

#include <QWidget>

class AnimationView;

// The reports page (fraReports).
class ReportsPage : public QWidget {
    Q_OBJECT
public:
    explicit ReportsPage(QWidget* parent = nullptr);

    // False when the picture does not load.
    bool loadEuropeFlag(const QString& path);

private:
    AnimationView* dxgEuropeFlag;
};
