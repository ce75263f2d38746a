// The compute page's cross-section chart as a DXF drawing in metres: a
// portrait frame with the title, the section's name and the project box, the
// axes with their arrows, the origin and design-top markers, the design
// outline, the measured polygon and a labelled line from every measured point
// to its foot on the outline.
#pragma once

#include "compute/ComputeModel.h"
#include "compute/ProjectProfile.h"

#include <QString>
#include <string>

class QIODevice;

namespace compute {

// The frame of the drawing: the data's extent centred in the upper square of
// a portrait rectangle 1.5 times the larger side of the extent wide.
struct DxfFrame {
    double minX = 0, maxX = 0, minY = 0, maxY = 0; // extent of design, then measured points
    bool hasDesign = false; // Ytop is defined
    double yTop = 0; // highest design y
    double left = 0, right = 0, top = 0, bottom = 0;
};

// The extent and frame for these points. Without any point the extent is the
// origin; an extent of no size is treated as 1 m, so the frame and the texts
// keep a size.
DxfFrame MakeDxfFrame(const std::vector<double>& designX, const std::vector<double>& designY,
    const std::vector<double>& measuredX, const std::vector<double>& measuredY);

// The drawing's bytes. `measuredSelection` is the selection of the measured
// combo (control 1034), -1 for none; it places the origin and design-top
// markers and gives the chainage label. Texts are the string table's.
std::string ChartDxfText(const ComputeModel& model, const ProjectProfile& project, int measuredSelection);

// Writes the drawing to `out`; false when a write failed.
bool WriteChartDxf(
    QIODevice& out, const ComputeModel& model, const ProjectProfile& project, int measuredSelection);

// The file form (`path` in the local 8-bit encoding), through the safe save:
// a failure leaves an existing file as it was and sets `error`.
bool SaveChartDxf(const std::string& path, const ComputeModel& model, const ProjectProfile& project,
    int measuredSelection, QString* error = nullptr);

// The save dialog's name rule: ".dxf" is appended unless the name already
// ends in exactly ".dxf" (case-sensitive: "a.DXF" becomes "a.DXF.dxf").
std::string WithDxfExtension(const std::string& path);

} // namespace compute
