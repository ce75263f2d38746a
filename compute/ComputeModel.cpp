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

} // namespace compute
