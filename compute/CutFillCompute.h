// The arithmetic of "Compute(&C)": nearest points on the design outline,
// signed deviations, the run of Compute over the model (the four areas come
// from CMorqArea's overlay of the two outlines, see compute/README.md) and
// the truncation of the shown results; also the compute page's small
// geometry helpers. No window needed.
#pragma once

#include <vector>

namespace compute {

struct ComputeModel;

// Foot of point P on segment P1-P2 by clamped projection. When the
// perpendicular falls outside the segment (or the segment has no length) the
// nearer end point is taken (a tie takes P1) and 0 is returned; otherwise 1.
// fx, fy and distance are always written and finite for finite input.
int NearestPointOnSegment(double px, double py, double x1, double y1, double x2, double y2, double& fx,
    double& fy, double& distance);

// Cross product of P1->P2 and P1->P3: negative when P3 lies right of P1->P2.
double SideOfLine(double x1, double y1, double x2, double y2, double x3, double y3);

// Area of the closed polygon (shoelace formula, absolute value); 0 below 3 points.
double PolygonArea(const std::vector<double>& x, const std::vector<double>& y);

// Direction of (dx, dy) in [0, 2pi), counted from -x towards +y
// (atan2(dy, -dx)). The zero vector and non-finite input give 0.
double VectorAngle(double dx, double dy);

// v truncated toward zero to 4 decimals, without any integer conversion.
// Values within floating-point noise of a 4-decimal step are taken as that
// step, so 35.99999999999 reads 36 and not 35.9999.
double Truncate4(double v);

// Feet and signed deviations of every measured point on the design polyline:
// exactly one entry per measured point when the polyline has at least one
// point, none otherwise. The distance is to the nearest segment (the first
// of the nearest ones in polyline order); its sign says whether the point
// lies inside the closed outline (non-zero winding, the closing edge from the
// last point to the first included): negative inside (cut), positive outside
// (fill). A point within a small tolerance of the outline (scaled to the
// section) lies on it and gets exactly 0. The work is done relative to the
// design's first point, so a section gives the same deviations wherever it
// lies on the survey grid, and through a grid of the segments, so the cost
// hardly grows with the number of segments.
void ComputeDeviations(const std::vector<double>& designX, const std::vector<double>& designY,
    const std::vector<double>& measuredX, const std::vector<double>& measuredY, std::vector<double>& footX,
    std::vector<double>& footY, std::vector<double>& deviations);

// Mean of the positive deviations (fill) and of the negative ones (cut, as a
// positive number), both truncated; 0 when there is none. Zeros count for
// neither.
void MeanDeviations(const std::vector<double>& deviations, double& meanCut, double& meanFill);

// What Compute does once a design section is chosen: the six results,
// the feet and the deviations on the model, from its DesignX/DesignY (which
// the caller has built) and MeasuredX/MeasuredY. An empty design or measured
// section is compared like any other (no point: no deviation, means 0), so
// no result of an earlier section stays. The means leave out the points the
// trim put on the bottom height.
void RunCompute(ComputeModel& model);

} // namespace compute
