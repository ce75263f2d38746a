// The application's shared small image list: one 16 x 16 image (bitmap 150,
// magenta transparent) that the horizontal alignment page's element list and
// the compute page's two list views show. Pages only read it:
//   listView(1005)->SetImageList(&res::SmallImageList());
#pragma once

namespace plat {
class ImageList;
}

namespace res {

// Built on first use; lives until the program ends. Needs the galvora
// resources (Q_INIT_RESOURCE) to hold its image.
const plat::ImageList& SmallImageList();

} // namespace res
