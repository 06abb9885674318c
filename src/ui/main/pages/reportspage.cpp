#include "ui/main/pages/reportspage.h"

#include "ui/controls/animationview.h"
#include "ui/controls/named.h"

ReportsPage::ReportsPage(QWidget* parent)
    : QWidget(parent), dxgEuropeFlag(named(new AnimationView(this), "dxgEuropeFlag")) {
    setObjectName(QStringLiteral("fraReports"));
}

bool ReportsPage::loadEuropeFlag(const QString& path) { return dxgEuropeFlag->loadFile(path); }
