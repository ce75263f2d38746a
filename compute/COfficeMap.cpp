/*
 * Binds the chart's drawing area to a paint callback and passes size queries and repaint requests
 * on to it, doing nothing while unbound.
 */
#include "compute/COfficeMap.h"

#include "platform/DrawArea.h"

void COfficeMap::Attach(plat::DrawArea* area, std::function<void(plat::DeviceContext&)> paint)
{
    area_ = area;
    if (!area_)
        return;
    area_->SetEraseBackground(false);
    area_->SetPaintHandler(std::move(paint));
}

QSize COfficeMap::ClientSize() const { return area_ ? area_->size() : QSize(); }

void COfficeMap::Invalidate()
{
    if (area_)
        area_->Invalidate();
}
