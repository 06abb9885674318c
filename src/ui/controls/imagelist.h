#pragma once

#include <QImage>
#include <QVector>

// A list of pictures addressed by 1-based position, attached to tab strips for their tab icons. A picture
// given by its file is read when a tab first shows it.
class ImageList {
public:
    void add(const QImage& picture);
    void addFile(const QString& path);
    void clear();
    int count() const { return static_cast<int>(m_files.size()); }

    // The picture at position 1 … count(); a null image for any other position.
    QImage picture(int position) const;

private:
    QVector<QString> m_files;           // empty where the picture was given as an image
    mutable QVector<QImage> m_pictures; // decoded so far
};
