#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QMovie;

// Plays an animated picture (GIF and the other formats Qt's image plugins animate), centred at its own
// size on the view's background colour. A hidden view pauses its animation.
class AnimationView : public QWidget {
    Q_OBJECT

public:
    explicit AnimationView(QWidget* parent = nullptr);
    AnimationView(const QString& name, QWidget* parent = nullptr);

    // Loads the file and plays it. True when it is loaded; a file that is missing or not a picture
    // leaves the view empty.
    bool loadFile(const QString& path);
    // Checks that the file holds a picture Qt can read and loads it when the view is first shown, so that
    // views that are never shown decode nothing. False, leaving the view empty, when the file cannot be read.
    bool loadFileWhenShown(const QString& path);
    bool isLoaded() const { return m_movie != nullptr; }
    // The file loaded last or waiting to be loaded; empty when there is none.
    QString fileName() const;

    QColor backgroundColour() const;
    void setBackgroundColour(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void unload();

    QMovie* m_movie = nullptr;
    QString m_waitingFile;
};
