#include "PointOrdering.h"

#include "CutFillCompute.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace compute {

namespace {

    // Polar angle of (x, y) seen from the origin, in [0, 2pi).
    double PolarAngle(double x, double y)
    {
        double a = std::atan2(y, x);
        if (a < 0)
            a += 2 * std::numbers::pi;
        return a;
    }

    bool LeftOfAxis(double t) { return t > std::numbers::pi / 2 && t < 3 * std::numbers::pi / 2; }
    bool RightOfAxis(double t) { return t < std::numbers::pi / 2 || t > 3 * std::numbers::pi / 2; }

} // namespace

std::vector<std::size_t> ClockwiseOrder(const std::vector<double>& x, const std::vector<double>& y)
{
    const std::size_t n = std::min(x.size(), y.size());
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    if (n == 0)
        return order;

    double cx = 0, cy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        cx += x[i];
        cy += y[i];
    }
    cx /= static_cast<double>(n);
    cy /= static_cast<double>(n);

    std::vector<double> angle(n);
    for (std::size_t i = 0; i < n; ++i)
        angle[i] = VectorAngle(x[i] - cx, y[i] - cy);
    // A stable sort gives exactly the order of an exchange-when-smaller
    // bubble sort, without its quadratic time.
    std::stable_sort(
        order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return angle[a] < angle[b]; });

    std::size_t start = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const double t = PolarAngle(x[order[i]], y[order[i]]);
        const double before = PolarAngle(x[order[i - 1]], y[order[i - 1]]);
        if (LeftOfAxis(t) && RightOfAxis(before))
            start = i;
    }
    std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(start), order.end());
    return order;
}

} // namespace compute
