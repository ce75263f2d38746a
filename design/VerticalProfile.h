// The picture of a vertical alignment in drawing coordinates, without a
// window: the points of intersection fitted into the drawing area (heights
// ten times exaggerated) and the vertical curves as half sine waves.
#pragma once

#include "design/VerticalRecord.h"

#include <vector>

namespace design {

// A point in drawing coordinates (pixels, y downwards), not yet truncated.
struct DrawPoint {
    double x = 0;
    double y = 0;
};

// The point at distance d from (x1, y1) towards (x2, y2). The two points
// must differ (the direction is divided by their distance).
void PointAtDistance(double x1, double y1, double x2, double y2, double d, double& x, double& y);

// Heights are drawn this many times larger than chainages.
inline constexpr double kHeightExaggeration = 10.0;

// Steps of a vertical curve's drawing: the curve is drawn from its first
// tangent point through kCurveSteps points, one step short of the second.
inline constexpr int kCurveSteps = 180;

struct ProfilePicture {
    // One point per row, in row order: x the chainage, y ten times the
    // height, fitted into the rectangle with larger heights higher up.
    std::vector<DrawPoint> points;
    // One poly-line per drawn vertical curve: the first tangent point, then
    // the kCurveSteps points of the curve.
    std::vector<std::vector<DrawPoint>> curves;
};

// The vertical curve at P (a row with a radius of either sign) between its
// neighbours A (the row before) and B (the row after), all in drawing
// coordinates. The tangent length (metres of chainage) is turned into
// drawing units with the scale of the leg from A to P; the tangent points T1
// and T2 lie that far from P on both legs, and the curve is half a sine wave
// over the chord T1 T2 bulging towards P, reaching halfway from the chord's
// middle to P. Empty when the curve cannot be drawn: the two rows share a
// chainage, P coincides with A or B, or a value is not finite.
std::vector<DrawPoint> VerticalCurvePoints(
    DrawPoint a, DrawPoint p, DrawPoint b, double chainageA, double chainageP, double tangentLength);

// The picture of the rows inside the rectangle (left, top, right, bottom).
// The first and the last row have no curve (they lack a neighbour).
ProfilePicture BuildProfilePicture(
    const std::vector<ProfilePoint>& rows, int left, int top, int right, int bottom);

} // namespace design
