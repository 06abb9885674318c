#include "ui/controls/animationview.h"

#include <QImageReader>
#include <QMovie>
#include <QPainter>

AnimationView::AnimationView(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

AnimationView::AnimationView(const QString& name, QWidget* parent) : AnimationView(parent) {
    setObjectName(name);
}

void AnimationView::unload() {
    delete m_movie;
    m_movie = nullptr;
    m_waitingFile.clear();
    update();
}

bool AnimationView::loadFile(const QString& path) {
    unload();
    // A file counts as loaded once its first frame could be read, not when its header merely looks right.
    auto* movie = new QMovie(path, QByteArray(), this);
    // Every frame is kept after the first round, so that the file is not read again at every loop.
    movie->setCacheMode(QMovie::CacheAll);
    if (movie->isValid())
        movie->start();
    if (movie->currentPixmap().isNull()) {
        delete movie;
        return false;
    }
    m_movie = movie;
    connect(movie, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
    if (!isVisible())
        movie->setPaused(true);
    return true;
}

bool AnimationView::loadFileWhenShown(const QString& path) {
    if (isVisible())
        return loadFile(path);
    unload();
    if (!QImageReader(path).canRead())
        return false;
    m_waitingFile = path;
    return true;
}

QString AnimationView::fileName() const { return m_movie ? m_movie->fileName() : m_waitingFile; }

QColor AnimationView::backgroundColour() const { return palette().color(backgroundRole()); }

void AnimationView::setBackgroundColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(backgroundRole(), colour);
    setPalette(p);
}

QSize AnimationView::sizeHint() const {
    if (m_movie && !m_movie->currentPixmap().isNull())
        return m_movie->currentPixmap().deviceIndependentSize().toSize();
    return QSize(105, 49);
}

void AnimationView::paintEvent(QPaintEvent*) {
    if (!m_movie)
        return;
    const QPixmap frame = m_movie->currentPixmap();
    const QSize size = frame.deviceIndependentSize().toSize();
    QPainter painter(this);
    // On a screen of more than one device pixel per pixel the frame is drawn smoothly over its device pixels,
    // not as blocks of repeated pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() > frame.devicePixelRatioF());
    painter.drawPixmap(QRect(rect().center() - QPoint(size.width() / 2, size.height() / 2), size), frame);
}

void AnimationView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_waitingFile.isEmpty()) {
        const QString path = m_waitingFile; // loadFile clears the member
        loadFile(path);
    }
    if (m_movie && m_movie->state() == QMovie::Paused)
        m_movie->setPaused(false);
}

void AnimationView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_movie && m_movie->state() == QMovie::Running)
        m_movie->setPaused(true);
}
