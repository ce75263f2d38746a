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

void ArcChordBudget::Add(int chords) { m_total += std::max(chords, 0); }

int ArcChordBudget::Chords(int chords) const
{
    if (chords <= 0 || m_total <= kMaxArcChords)
        return chords;
    // chords <= m_total, so the product stays far inside 64 bits.
    return static_cast<int>(std::max<long long>(1, chords * kMaxArcChords / m_total));
}

void RectFit::Add(double x, double y)
{
    if (std::isfinite(x)) {
        m_xmin = std::min(m_xmin, x);
        m_xmax = std::max(m_xmax, x);
    }
    if (std::isfinite(y)) {
        m_ymin = std::min(m_ymin, y);
        m_ymax = std::max(m_ymax, y);
    }
}

void RectFit::Fix(int left, int top, int right, int bottom)
{
    // A direction without extent gives no scale of its own; with no extent at
    // all the scale is 0 and every point lands on the centre.
    double scale = HUGE_VAL;
    if (m_xmax > m_xmin)
        scale = std::min(scale, (static_cast<double>(right) - left) / (m_xmax - m_xmin));
    if (m_ymax > m_ymin)
        scale = std::min(scale, (static_cast<double>(bottom) - top) / (m_ymax - m_ymin));
    const double s = scale == HUGE_VAL ? 0.0 : 0.9 * scale;
    const double xmid = m_xmax >= m_xmin ? (m_xmin + m_xmax) / 2 : 0.0;
    const double ymid = m_ymax >= m_ymin ? (m_ymin + m_ymax) / 2 : 0.0;

    const double cx = static_cast<int>((static_cast<long long>(left) + right) / 2);
    const double cy = static_cast<int>((static_cast<long long>(top) + bottom) / 2);
    m_scale = s;
    m_xshift = s * xmid - cx;
    m_yshift = s * ymid - cy;
    m_bottom = bottom;
}

void RectFit::Map(double& x, double& y) const
{
    x = m_scale * x - m_xshift;
    y = m_bottom - m_scale * y + m_yshift;
}

void FitPointsToRect(double* x, double* y, int n, int left, int top, int right, int bottom)
{
    if (n <= 0 || !x || !y)
        return;
    RectFit fit;
    for (int i = 0; i < n; ++i)
        fit.Add(x[i], y[i]);
    fit.Fix(left, top, right, bottom);
    for (int i = 0; i < n; ++i)
        fit.Map(x[i], y[i]);
}

void FitPointsToRect(std::vector<double>& x, std::vector<double>& y, int left, int top, int right, int bottom)
{
    const auto n = static_cast<int>(std::min(x.size(), y.size()));
    FitPointsToRect(x.data(), y.data(), n, left, top, right, bottom);
}

} // namespace common
