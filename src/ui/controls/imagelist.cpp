/*
 * Two parallel lists, appended together so both keep count() entries.
 */
#include "ui/controls/imagelist.h"

void ImageList::add(const QImage& picture) {
    m_files.append(QString());
    m_pictures.append(picture);
}

void ImageList::addFile(const QString& path) {
    m_files.append(path);
    m_pictures.append(QImage());
}

void ImageList::clear() {
    m_files.clear();
    m_pictures.clear();
}

QImage ImageList::picture(int position) const {
    if (position < 1 || position > count())
        return {};
    QImage& picture = m_pictures[position - 1];
    const QString& file = m_files[position - 1];
    // The decoded file is kept in the mutable list; an unreadable file stays null and is read
    // again next time.
    if (picture.isNull() && !file.isEmpty())
        picture = QImage(file);
    return picture;
}
