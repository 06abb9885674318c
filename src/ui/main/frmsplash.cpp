#include "ui/main/frmsplash.h"

#include "core/language.h"
#include "core/programpaths.h"
#include "files/collectionreader.h"
#include "ui/controls/animationview.h"
#include "ui/controls/named.h"
#include "ui/pictures/picturerenderer.h"
#include "ui/shell/messagebox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cmath>

namespace {
QLabel* centredLabel(const char* name, QWidget* parent) {
    auto* label = named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

QString programVersionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(COINBROOK_VERSION_MAJOR)
        .arg(COINBROOK_VERSION_MINOR)
        .arg(COINBROOK_VERSION_PATCH);
}

frmSplash::frmSplash(bool* shiftPressed, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint), animation(new AnimationView(this)),
      lblProductName(centredLabel("lblProductName", this)), lblWelcome(centredLabel("lblWelcome", this)),
      lblVersion(centredLabel("lblVersion", this)), lblCaption(centredLabel("lblCaption", this)),
      lblPercent(centredLabel("lblPercent", this)), progress(new QProgressBar(this)), m_shiftPressed(shiftPressed) {
    setObjectName(QStringLiteral("frmSplash"));
    animation->setObjectName(QStringLiteral("dxgSplash"));
    progress->setObjectName(QStringLiteral("progress"));
    progress->setTextVisible(false);
    progress->setRange(0, 1000);
    progress->setValue(0);
    animation->loadFile(programPath(QStringLiteral("pics/coinbrook.gif")));
    lblProductName->setText(QStringLiteral("Coinbrook"));
    QFont big = lblProductName->font();
    big.setPointSize(20);
    big.setBold(true);
    lblProductName->setFont(big);
    lblVersion->setText(programVersionText());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(animation, 0, Qt::AlignHCenter);
    for (QWidget* widget : {static_cast<QWidget*>(lblProductName), static_cast<QWidget*>(lblWelcome),
                            static_cast<QWidget*>(lblVersion), static_cast<QWidget*>(lblCaption),
                            static_cast<QWidget*>(progress), static_cast<QWidget*>(lblPercent)})
        layout->addWidget(widget);
    setFixedWidth(420);
}

void frmSplash::showWelcome() {
    lblWelcome->setText(translate(QStringLiteral("WELCOME")));
    setWelcomeFont(headingFontFor(language()));
    show();
}

void frmSplash::setWelcomeFont(const QString& family) {
    QFont font = lblWelcome->font();
    font.setFamily(family);
    lblWelcome->setFont(font);
}

void frmSplash::keepsUnlistedCells(const QStringList& cells) {
    inform(translate(QStringLiteral("INFORMATION_TITLE")), unlistedCellsText(cells));
}

void frmSplash::inform(const QString& title, const QString& text) {
    messageBox::show(title, text, messageBox::Buttons::Ok, messageBox::Answer::Ok, isVisible() ? this : nullptr);
}

// A new caption shows with the next throttled repaint, like the progress: most catalogue files are read in a few
// milliseconds, and painting the window for each of them cost the start more than reading them.
void frmSplash::setProgressCaption(const QString& caption) {
    lblCaption->setText(caption);
    repaintNow();
}

void frmSplash::setMaxCountries(int n) { m_maximum = double(n) * m_fileMultiplier; }

// The label changes at most a hundred times; the bar, which repaints itself on every step it shows, moves
// with the throttled repaint and at the end.
void frmSplash::addCountry() {
    m_value = std::min(m_value + 1, m_maximum);
    lblPercent->setText(QString::number(std::lround(share() * 100)) + QStringLiteral(" %"));
    repaintNow(m_value >= m_maximum);
}

double frmSplash::share() const { return m_maximum > 0 ? m_value / m_maximum : 0.0; }

void frmSplash::addFlagPicture(const QString& path) { flagPictures.append(path); }
// The intro page shows the map first; it is decoded while the rest loads.
void frmSplash::setMap(const QString& path) {
    map = path;
    preloadPicture(path);
}
void frmSplash::setMapNotice(const QString& notice) { mapNotice = notice; }
void frmSplash::createFlagDisplay(int country) { newCountries.append(country); }

void frmSplash::changeFont(const QString& fontName) {
    headingFont = fontName;
    setWelcomeFont(fontName);
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Shift && m_shiftPressed)
        *m_shiftPressed = true;
    close();
}

void frmSplash::mousePressEvent(QMouseEvent*) { close(); }

// The window is painted at most every 40 ms (and at every new caption): painting it at each of the hundreds of
// progress steps would cost the start more than the steps themselves.
void frmSplash::repaintNow(bool always) {
    if (!always && m_sincePaint.isValid() && m_sincePaint.elapsed() < 40)
        return;
    m_sincePaint.start();
    progress->setValue(static_cast<int>(std::lround(share() * 1000)));
    if (m_shiftPressed && (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier))
        *m_shiftPressed = true;
    if (isVisible())
        repaint();
    QApplication::processEvents();
}
