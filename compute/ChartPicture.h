// The compute page's chart in two layers: the picture of the section (grid,
// axes, outlines, names, deviations), kept in an off-screen surface and drawn
// again only when the view or the data change, and the hot point over it,
// drawn at every repaint. A mouse move that only moves the hot point costs a
// copy of the kept picture.
#pragma once

#include "compute/ChartView.h"

#include <memory>
#include <string>
#include <vector>

namespace plat {
class DeviceContext;
class MemorySurface;
}

namespace compute {

struct ComputeModel;

class ChartPicture {
public:
    ChartPicture();
    ~ChartPicture();
    ChartPicture(const ChartPicture&) = delete;
    ChartPicture& operator=(const ChartPicture&) = delete;

    // Draws what DrawChart draws into `rc` of dc: the kept picture, brought
    // up to date first when anything it shows has changed, then the hot point.
    void Draw(plat::DeviceContext& dc, const PixelRect& rc, const ComputeModel& model, const ChartView& view,
        int measuredSelection, int designSelection);

    // How often the picture was drawn afresh.
    int Redraws() const { return redraws_; }

private:
    // Everything the kept picture shows; a change of any of it draws anew.
    struct Shown {
        PixelRect rc, chartRect;
        double viewXMin = 0, viewYMin = 0, viewXMax = 0, viewYMax = 0;
        int measuredSelection = -1, designSelection = -1;
        double chainage = 0;
        std::vector<std::string> names;
        std::vector<double> measuredX, measuredY, designX, designY, footX, footY, deviations;
        bool operator==(const Shown&) const = default;
    };
    static bool Matches(const Shown& shown, const PixelRect& rc, const ComputeModel& model,
        const ChartView& view, int measuredSelection, int designSelection);
    static Shown Take(const PixelRect& rc, const ComputeModel& model, const ChartView& view,
        int measuredSelection, int designSelection);

    std::unique_ptr<plat::MemorySurface> surface_;
    Shown shown_;
    std::vector<std::string> deviationTexts_; // of shown_.deviations
    bool valid_ = false;
    int redraws_ = 0;
};

} // namespace compute
