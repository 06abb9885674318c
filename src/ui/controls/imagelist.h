#pragma once

#include <QImage>
#include <QVector>

// A list of pictures addressed by 1-based position, attached to tab strips for their tab icons.
class ImageList {
public:
    void add(const QImage& picture) { m_pictures.append(picture); }
    void clear() { m_pictures.clear(); }
    int count() const { return static_cast<int>(m_pictures.size()); }

    // The picture at position 1 … count(); a null image for any other position.
    QImage picture(int position) const;

private:
    QVector<QImage> m_pictures;
};
