// Ordering of a measured section's points into one clockwise outline, as the
// compute page lists and draws them. No window needed.
#pragma once

#include <cstddef>
#include <vector>

namespace compute {

// The display order of the points (x[i], y[i]): entry k is the index of the
// point shown at position k. The points are sorted by `VectorAngle` about
// their centroid (left, top, right, bottom: clockwise with y up; equal angles
// keep their input order), then rotated so that the outline starts at the
// last place where it passes from the right of the vertical axis through the
// origin to its left (at 0 when it never does). Linear-logarithmic in n.
std::vector<std::size_t> ClockwiseOrder(const std::vector<double>& x, const std::vector<double>& y);

} // namespace compute
