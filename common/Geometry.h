// Plane geometry shared by the pages' drawings and computations.
// Angles are in radians, coordinates in the caller's units.
#pragma once

#include <cmath>
#include <vector>

namespace common {

// Direction from point 1 to point 2, atan2(y2 - y1, x2 - x1) brought into
// [0, 2*pi). Two equal points give 0. Works in the caller's axis order: for a
// bearing from +y towards +x pass the axes exchanged.
double CalcAzimuth(double x1, double y1, double x2, double y2);

// Distance between the two points.
double CalcDistance(double x1, double y1, double x2, double y2);

// The drawing step of an arc: 0.1 degree.
inline constexpr double kArcStep = 0.0017453292519943296;

// Number of equal chords used to draw an arc of radius `radius` and central
// angle `angle`: the angle is stepped down by 0.1 degree until a chord differs
// from its arc by less than 1/100000 (below about 0.8876 degree), and the
// count is angle / step, truncated. 10 degrees give 12, 90 degrees 112.
// The sign of the radius does not matter.
// Defined for every input and always returns quickly:
//   angle 0, negative, NaN or infinite -> 0 (nothing to draw);
//   radius 0, NaN or infinite (a degenerate or straight arc) -> 1 chord;
//   angles above kMaxArcAngle count as kMaxArcAngle.
inline constexpr double kMaxArcAngle = 64 * 3.14159265358979323846;
int GetArcSegmentCount(double radius, double angle);

// The most chords the arcs of one drawing (a section's outline, an
// alignment's plan) are drawn with, together: far more than a real section
// or alignment needs, so the chord rule alone decides for them.
inline constexpr long long kMaxArcChords = 50000;

// Chord counts of the arcs of one drawing, kept within kMaxArcChords in
// total, so that a file of many full circles cannot become millions of
// points: Add each arc's GetArcSegmentCount first, then Chords gives the
// count to draw an arc with. While the total stays within the bound that is
// the arc's own count; beyond it every count is scaled down by the same
// factor (an arc with chords keeps at least 1), so the drawing has at most
// kMaxArcChords plus one chord per arc.
class ArcChordBudget {
public:
    void Add(int chords);
    int Chords(int chords) const;

private:
    long long m_total = 0;
};

// Scales and centres n points into the integer rectangle (left, top, right,
// bottom), in place: 90 % of the tighter direction, aspect kept, centred on
// cx = (left + right) / 2, turned upside down (larger y drawn higher) with the
// middle of the y range at bottom - cy, cy = (top + bottom) / 2 (integer
// divisions). n <= 0 changes nothing. Points without extent in one direction
// are scaled by the other; points without any extent (one point, or all
// equal) are all placed at the centre (cx, bottom - cy). Non-finite
// coordinates are left out of the extent and stay non-finite.
void FitPointsToRect(double* x, double* y, int n, int left, int top, int right, int bottom);
// The same over two arrays; n is the smaller of their sizes.
void FitPointsToRect(
    std::vector<double>& x, std::vector<double>& y, int left, int top, int right, int bottom);

// FitPointsToRect one point at a time, for points made on the fly: Add every
// point, Fix the rectangle, then Map each point again (same results).
class RectFit {
public:
    void Add(double x, double y);
    void Fix(int left, int top, int right, int bottom);
    void Map(double& x, double& y) const;

private:
    double m_xmin = HUGE_VAL, m_xmax = -HUGE_VAL, m_ymin = HUGE_VAL, m_ymax = -HUGE_VAL;
    double m_scale = 0, m_xshift = 0, m_yshift = 0;
    int m_bottom = 0;
};

} // namespace common
