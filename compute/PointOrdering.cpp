#include "PointOrdering.h"

#include "CutFillCompute.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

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

    enum class Side { Left, Right, Neither };

    // On which side of the vertical axis through the origin (x, y) lies, as
    // its polar angle tells: strictly between pi/2 and 3pi/2 is left, below
    // pi/2 or above 3pi/2 right. Away from the axis the sign of x answers
    // that without the angle; only a point on the axis or so close to it
    // that the rounded angle might touch pi/2 or 3pi/2 takes the angle.
    Side SideOfAxis(double x, double y)
    {
        if (x != 0 && std::fabs(y) <= std::fabs(x) * 1e6)
            return x < 0 ? Side::Left : Side::Right;
        const double t = PolarAngle(x, y);
        if (t > std::numbers::pi / 2 && t < 3 * std::numbers::pi / 2)
            return Side::Left;
        if (t < std::numbers::pi / 2 || t > 3 * std::numbers::pi / 2)
            return Side::Right;
        return Side::Neither;
    }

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

    // Sorted as (angle, index) pairs, the angle beside its index: a stable
    // sort gives exactly the order of an exchange-when-smaller bubble sort,
    // without its quadratic time.
    std::vector<std::pair<double, std::size_t>> keyed(n);
    for (std::size_t i = 0; i < n; ++i)
        keyed[i] = { VectorAngle(x[i] - cx, y[i] - cy), i };
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < n; ++i)
        order[i] = keyed[i].second;

    std::size_t start = 0;
    Side before = SideOfAxis(x[order[0]], y[order[0]]);
    for (std::size_t i = 1; i < n; ++i) {
        const Side side = SideOfAxis(x[order[i]], y[order[i]]);
        if (side == Side::Left && before == Side::Right)
            start = i;
        before = side;
    }
    std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(start), order.end());
    return order;
}

} // namespace compute
