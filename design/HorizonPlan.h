// The plan of a horizontal alignment as the page draws it: the element start
// points in row order, with each curve replaced by points along its arc.
#pragma once

#include <string>
#include <vector>

namespace design {

struct PlanPoint {
    double n = 0; // northing (m)
    double e = 0; // easting (m)
    bool numbered = false; // an element's start point: gets a marker and a number
    int row = -1; // the row whose element starts here
};

// The points of the rows (cells as the list shows them: chainage, type name,
// radius, N, E). "Line", "Clothoid" and "End Point" rows add their own point
// (a clothoid is thus drawn as its chord); any other row is a curve from its
// point to the next row's point, of the radius in its radius cell (positive
// turns clockwise):
// - a curve in the last row adds nothing;
// - a curve whose chord is longer than twice its radius ends the plan: it
//   and every later row add nothing;
// - a curve whose two points coincide adds its point alone;
// - otherwise the start point (numbered) and n further points on the arc,
//   n = GetArcSegmentCount(radius, sweep), each the projection from the
//   centre of an evenly spaced point of the chord; the counts of all curves
//   are kept within common::kMaxArcChords together (ArcChordBudget).
std::vector<PlanPoint> BuildPlanPoints(const std::vector<std::vector<std::string>>& rows);

// The centre of the arc from (n1, e1) to (n2, e2) of `radius` (positive:
// clockwise); false when the chord is longer than twice the radius.
bool ArcCentre(double n1, double e1, double n2, double e2, double radius, double& nc, double& ec);

} // namespace design
