/*
 * Rebuilds the chosen design section's polyline, emptying it when no valid section is selected.
 * Also keeps only the deviations of points that are real measurements.
 */
#include "ComputeModel.h"

#include "compute/DesignPolyline.h"

namespace compute {

void ComputeModel::RebuildDesignPolyline()
{
    if (SelectedDesign < 0 || SelectedDesign >= kSectionSlots) {
        DesignX.clear();
        DesignY.clear();
        return;
    }
    BuildDesignPolyline(DesignRows[SelectedDesign], DesignX, DesignY);
}

std::vector<double> ComputeModel::MeasuredDeviations() const
{
    std::vector<double> out;
    out.reserve(Deviations.size());
    for (std::size_t i = 0; i < Deviations.size(); ++i)
        if (i >= OnTrimLine.size() || OnTrimLine[i] == 0)
            out.push_back(Deviations[i]);
    return out;
}

} // namespace compute
