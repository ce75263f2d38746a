/*
 * Keeps the chart picture in an off-screen surface and draws it again only when some input differs
 * from the snapshot taken at the last redraw. Otherwise a Draw copies the kept pixels and paints
 * the hot point over them. Take records the snapshot after each redraw, and Matches compares it
 * with the live model without copying. The deviation labels are kept next to the snapshot and
 * remade only when the deviations change.
 */
#include "compute/ChartPicture.h"

#include "compute/ChartDrawing.h"
#include "compute/ComputeModel.h"
#include "platform/DeviceContext.h"
#include "platform/MemorySurface.h"

#include <algorithm>

namespace compute {

namespace {

    double ChainageOf(const ComputeModel& model, int measuredSelection)
    {
        // Without a valid section the chainage counts as 0. Only the selected slot's chainage is
        // compared, so a change to another slot does not redraw.
        return measuredSelection >= 0 && measuredSelection < ComputeModel::kSectionSlots
            ? model.MeasuredChainages[measuredSelection]
            : 0.0;
    }

} // namespace

ChartPicture::ChartPicture() = default;
ChartPicture::~ChartPicture() = default;

bool ChartPicture::Matches(const Shown& s, const PixelRect& rc, const ComputeModel& m, const ChartView& view,
    int measuredSelection, int designSelection)
{
    // Compared in place, without copying: a hover over a dense section costs
    // a pass over its numbers, far less than drawing them.
    return s.rc == rc && s.chartRect == view.ChartRect && s.viewXMin == m.ViewXMin && s.viewYMin == m.ViewYMin
        && s.viewXMax == m.ViewXMax && s.viewYMax == m.ViewYMax && s.measuredSelection == measuredSelection
        && s.designSelection == designSelection && s.chainage == ChainageOf(m, measuredSelection)
        && s.measuredX == m.MeasuredX && s.measuredY == m.MeasuredY && s.names == m.PointNames
        && s.designX == m.DesignX && s.designY == m.DesignY && s.footX == m.FootX && s.footY == m.FootY
        && s.deviations == m.Deviations;
}

ChartPicture::Shown ChartPicture::Take(const PixelRect& rc, const ComputeModel& m, const ChartView& view,
    int measuredSelection, int designSelection)
{
    Shown s;
    // The full copy is paid only after a redraw, never on a matching repaint.
    s.rc = rc;
    s.chartRect = view.ChartRect;
    s.viewXMin = m.ViewXMin;
    s.viewYMin = m.ViewYMin;
    s.viewXMax = m.ViewXMax;
    s.viewYMax = m.ViewYMax;
    s.measuredSelection = measuredSelection;
    s.designSelection = designSelection;
    s.chainage = ChainageOf(m, measuredSelection);
    s.names = m.PointNames;
    s.measuredX = m.MeasuredX;
    s.measuredY = m.MeasuredY;
    s.designX = m.DesignX;
    s.designY = m.DesignY;
    s.footX = m.FootX;
    s.footY = m.FootY;
    s.deviations = m.Deviations;
    return s;
}

void ChartPicture::Draw(plat::DeviceContext& dc, const PixelRect& rc, const ComputeModel& model,
    const ChartView& view, int measuredSelection, int designSelection)
{
    // An empty or inverted rectangle draws nothing and leaves the kept picture untouched.
    if (rc.Width() <= 0 || rc.Height() <= 0)
        return;
    // The surface must reach rc's absolute right and bottom, since the picture is drawn at rc's
    // own coordinates. It grows and never shrinks: 800x600 with rc right 700 and bottom 900
    // becomes 800x900. A new surface is blank, so the picture counts as invalid.
    if (!surface_ || surface_->width() < rc.right || surface_->height() < rc.bottom) {
        const int w = std::max(rc.right, surface_ ? surface_->width() : 0);
        const int h = std::max(rc.bottom, surface_ ? surface_->height() : 0);
        surface_ = std::make_unique<plat::MemorySurface>(w, h);
        valid_ = false;
    }
    if (!valid_ || !Matches(shown_, rc, model, view, measuredSelection, designSelection)) {
        // The labels are made again only when the deviations changed (a
        // Compute), not for a zoom or a pan.
        if (!valid_ || shown_.deviations != model.Deviations)
            deviationTexts_ = DeviationTexts(model.Deviations);
        DrawChartPicture(
            surface_->dc(), rc, model, view, measuredSelection, designSelection, &deviationTexts_);
        // The snapshot is taken after drawing, so it describes exactly what the surface now holds.
        shown_ = Take(rc, model, view, measuredSelection, designSelection);
        valid_ = true;
        ++redraws_;
    }
    // Copies the same rectangle, at the same coordinates, from the surface onto dc.
    dc.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), *surface_, rc.left, rc.top);
    // The hot point goes straight onto dc and never into the surface, so moving it needs no
    // redraw.
    DrawHotPoint(dc, model, view);
}

} // namespace compute
