// What "Setting(&T)" does to the current measured section once the dialog
// ends with OK: the offsets and the trimming at the bottom compute height.
// No window needed: the page shows the model's point rows afterwards.
#pragma once

#include <string>

namespace compute {

struct ComputeModel;

// Adds the offsets to the shown coordinates of every point row ("%.4f"), and
// MeasuredX/MeasuredY take the new texts' values. Each call adds them again.
void ApplyOffsets(ComputeModel& model, double horizontal, double vertical);

// Trims the current measured section at `bottomHeight`, the points taken as
// a closed ring (point 0 like any other): afterwards no point lies below it.
// Points whose neighbours on both sides also lie below are dropped, the
// points next to a crossing move onto it, and a crossing with no point to
// move is inserted; a section wholly below is emptied. PointNames,
// MeasuredX/MeasuredY and PointRows stay in step (an inserted point has an
// empty name and a row of its own). Every point moved onto a crossing or
// inserted there is marked in OnTrimLine, also on later trims. The feet and
// deviations are emptied.
// +infinity trims nothing but still empties them.
void TrimAtBottomHeight(ComputeModel& model, double bottomHeight);

// The bottom height typed in the settings dialog: empty (or blanks) is
// +infinity (none); a text that begins with a number is that number, as in
// every number field ("12 m" is 12); anything else (that a plain conversion
// would read as 0 m) returns false and leaves `value` unchanged.
bool ParseBottomHeight(const std::string& text, double& value);

} // namespace compute
