// Drawing of a vertical alignment into a design page's drawing area, through
// the platform's device context (a widget and an image alike).
#pragma once

#include "design/VerticalRecord.h"

#include <QRect>
#include <vector>

namespace plat {
class DeviceContext;
}

namespace design {

// Draws the profile of `rows` inside `client` (left and top 0), over the
// frame and grid already drawn: the vertical curves in green first, then the
// circles of the points with their numbers ("1", "2", ... below and left of
// each point) and the segments between them in blue. The segment leaving
// the point of `selectedRow` is red; the circle is red only for the last
// row. Nothing is drawn without rows. Leaves the device context's pen as it
// found it.
void DrawProfile(
    plat::DeviceContext& dc, const QRect& client, const std::vector<ProfilePoint>& rows, int selectedRow);

} // namespace design
