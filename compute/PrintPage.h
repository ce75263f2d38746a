// The printed pages of the compute page's current measured section: the
// cross-section chart page and the data sheets. Draws through the layer's
// device context, so the print preview, the printer or PDF and the BMP
// export get the same page.
#pragma once

#include "compute/PrintLayout.h"
#include "compute/ProjectProfile.h"

#include <string>

namespace plat {
class DeviceContext;
}

namespace compute {

struct ComputeModel;

class PrintPage {
public:
    // Draws from `model` (read only, not kept beyond the object's life), the
    // `Project` texts and scale of `project` and the ComputeSet `markPoint`
    // entry. `fontDpi` is the screen's vertical resolution, at which the
    // page's point-size fonts are made.
    PrintPage(const ComputeModel& model, const ProjectProfile& project, int markPoint, int fontDpi = 96);

    // printMode 0: the chart page; otherwise data sheet `page` (from 1).
    // `drawRect` is in the context's logical units. The context's pen, brush,
    // font and background mode are as before when it returns.
    void Draw(plat::DeviceContext& dc, const PageRect& drawRect, int printMode, int page) const;

    void DrawChartPage(plat::DeviceContext& dc, const PageRect& drawRect) const;
    void DrawDataSheet(plat::DeviceContext& dc, const PageRect& drawRect, int page) const;

private:
    // The current measured section's slot, or -1 when there is none.
    int CurrentSection() const;
    void DrawChart(plat::DeviceContext& dc, const PageRect& frame) const;
    void DrawProjectBox(plat::DeviceContext& dc, const PageRect& frame) const;
    void DrawDataRows(plat::DeviceContext& dc, const PageRect& frame, int page) const;

    const ComputeModel& model_;
    ProjectProfile project_;
    int markPoint_;
    int fontDpi_;
};

} // namespace compute
