/*
 * Builds a 16 by 16 image list on the first call only, holding one resource image added with
 * magenta, and returns that same list afterwards.
 */
#include "AppImages.h"

#include "AppIds.h"

#include "platform/ImageList.h"

namespace res {

const plat::ImageList& SmallImageList()
{
    static const plat::ImageList list = [] {
        plat::ImageList images(16, 16);
        images.Add(QImage(QStringLiteral(":/res/bitmap_%1.png").arg(IDB_SMALL_IMAGE)), QColor(255, 0, 255));
        return images;
    }();
    return list;
}

} // namespace res
