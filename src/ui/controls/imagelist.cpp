#include "ui/controls/imagelist.h"

QImage ImageList::picture(int position) const {
    if (position < 1 || position > count())
        return {};
    return m_pictures[position - 1];
}
