#include "common/Geometry.h"

#include <algorithm>
#include <cmath>

namespace common {

namespace {
    constexpr double kTwoPi = 2 * 3.14159265358979323846;
}

double CalcAzimuth(double x1, double y1, double x2, double y2)
{
    double r = std::atan2(y2 - y1, x2 - x1);
    if (r < 0)
        r += kTwoPi;
    return r;
}

double CalcDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

int GetArcSegmentCount(double radius, double angle)
{
    if (!std::isfinite(angle) || angle <= 0)
        return 0;
    if (!std::isfinite(radius) || radius == 0)
        return 1;
    angle = std::min(angle, kMaxArcAngle);

    // The chord/arc ratio only exceeds 0.99999 below about 0.8876 degree, so
    // large angles may skip whole steps at once; the last few steps are
    // taken one by one so that ordinary arcs count exactly as stepping does.
    double a = angle;
    const double far = a - 10 * kArcStep;
    if (far > 4 * 3.14159265358979323846) {
        const double skip = std::floor(far / kArcStep);
        a -= skip * kArcStep;
    }
    // The radius cancels out of chord / arc; leaving it out keeps tiny radii
    // from underflowing into 0 / 0. The bound only guards the loop: the ratio
    // passes within a few thousand steps.
    for (int guard = 0; guard < 100000; ++guard) {
        const double ratio = 2 * std::sin(a / 2) / a;
        if (ratio > 0.99999)
            break;
        a -= kArcStep;
    }
    return static_cast<int>(angle / a);
}

void FitPointsToRect(double* x, double* y, int n, int left, int top, int right, int bottom)
{
    if (n <= 0 || !x || !y)
        return;
    double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
    for (int i = 0; i < n; ++i) {
        if (std::isfinite(x[i])) {
            xmin = std::min(xmin, x[i]);
            xmax = std::max(xmax, x[i]);
        }
        if (std::isfinite(y[i])) {
            ymin = std::min(ymin, y[i]);
            ymax = std::max(ymax, y[i]);
        }
    }
    // A direction without extent gives no scale of its own; with no extent at
    // all the scale is 0 and every point lands on the centre.
    double scale = HUGE_VAL;
    if (xmax > xmin)
        scale = std::min(scale, (static_cast<double>(right) - left) / (xmax - xmin));
    if (ymax > ymin)
        scale = std::min(scale, (static_cast<double>(bottom) - top) / (ymax - ymin));
    const double s = scale == HUGE_VAL ? 0.0 : 0.9 * scale;
    const double xmid = xmax >= xmin ? (xmin + xmax) / 2 : 0.0;
    const double ymid = ymax >= ymin ? (ymin + ymax) / 2 : 0.0;

    const double cx = static_cast<int>((static_cast<long long>(left) + right) / 2);
    const double cy = static_cast<int>((static_cast<long long>(top) + bottom) / 2);
    for (int i = 0; i < n; ++i) {
        x[i] = s * x[i] - (s * xmid - cx);
        y[i] = bottom - s * y[i] + (s * ymid - cy);
    }
}

void FitPointsToRect(std::vector<double>& x, std::vector<double>& y, int left, int top, int right, int bottom)
{
    const auto n = static_cast<int>(std::min(x.size(), y.size()));
    FitPointsToRect(x.data(), y.data(), n, left, top, right, bottom);
}

} // namespace common
