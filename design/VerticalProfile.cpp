/*
 * Turns a list of profile rows into a drawing. BuildProfilePicture scales chainage and ten-times
 * height into the rectangle. For each inner row with a nonzero radius, it asks VerticalCurvePoints
 * for a sine-shaped poly-line built from that row and its two neighbours. PointAtDistance places
 * the tangent points along each leg.
 */
#include "design/VerticalProfile.h"

#include "common/Geometry.h"

#include <cmath>

namespace design {

namespace {

    // One degree in radians, with pi taken as 3.14159265358, as the curve
    // steps always were.
    constexpr double kDegreeStep = 0.017453292519888888;

    bool Finite(DrawPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

    double Distance(DrawPoint a, DrawPoint b) { return common::CalcDistance(a.x, a.y, b.x, b.y); }

} // namespace

void PointAtDistance(double x1, double y1, double x2, double y2, double d, double& x, double& y)
{
    const double length = common::CalcDistance(x1, y1, x2, y2);
    x = x1 + d * (x2 - x1) / length;
    y = y1 + d * (y2 - y1) / length;
}

std::vector<DrawPoint> VerticalCurvePoints(
    DrawPoint a, DrawPoint p, DrawPoint b, double chainageA, double chainageP, double tangentLength)
{
    const double chainageStep = std::fabs(chainageP - chainageA);
    const double backLeg = Distance(a, p);
    // Zero chainage steps and zero-length legs are refused here, because PointAtDistance and the
    // scale below would divide by them.
    if (!Finite(a) || !Finite(p) || !Finite(b) || !std::isfinite(tangentLength) || chainageStep == 0
        || !std::isfinite(chainageStep) || backLeg == 0 || Distance(p, b) == 0)
        return {};

    // Drawing length of the back leg per metre of chainage.
    const double ts = tangentLength / (chainageStep / backLeg);
    DrawPoint t1, t2;
    // ts scales metres of chainage to drawing units by the back leg, e.g. tangent 20 m, chainage
    // step 100 m, back leg 50 px gives ts = 20 / (100 / 50) = 10 px.
    PointAtDistance(p.x, p.y, a.x, a.y, ts, t1.x, t1.y);
    PointAtDistance(p.x, p.y, b.x, b.y, ts, t2.x, t2.y);
    const DrawPoint m { (t1.x + t2.x) / 2, (t1.y + t2.y) / 2 };
    const double az = common::CalcAzimuth(m.x, m.y, p.x, p.y);
    // The bulge direction az points from the chord's middle towards P, and h is that distance, so
    // the curve peaks at h/2 when k = 90.
    const double h = Distance(m, p);

    std::vector<DrawPoint> curve;
    curve.reserve(kCurveSteps + 1);
    curve.push_back(t1);
    for (int k = 0; k < kCurveSteps; ++k) {
        // k counts whole degrees from 0 to 179, so sin rises from 0 to 1 at mid-chord and falls
        // back near 0 just before T2.
        const double bulge = h / 2 * std::sin(k * kDegreeStep);
        curve.push_back({ t1.x + k * (t2.x - t1.x) / kCurveSteps + bulge * std::cos(az),
            t1.y + k * (t2.y - t1.y) / kCurveSteps + bulge * std::sin(az) });
    }
    return curve;
}

ProfilePicture BuildProfilePicture(
    const std::vector<ProfilePoint>& rows, int left, int top, int right, int bottom)
{
    ProfilePicture picture;
    std::vector<double> x, y;
    x.reserve(rows.size());
    y.reserve(rows.size());
    for (const ProfilePoint& row : rows) {
        x.push_back(row.chainage);
        y.push_back(kHeightExaggeration * row.height);
    }
    // x and y are adjusted in place, so index i still matches rows[i] when the points are copied
    // out.
    common::FitPointsToRect(x, y, left, top, right, bottom);
    picture.points.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        picture.points.push_back({ x[i], y[i] });

    for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
        // Written as a negated comparison so that a NaN radius is skipped as well as zero.
        if (!(std::fabs(rows[i].radius) > 0))
            continue;
        std::vector<DrawPoint> curve = VerticalCurvePoints(picture.points[i - 1], picture.points[i],
            picture.points[i + 1], rows[i - 1].chainage, rows[i].chainage, rows[i].tangentLength);
        if (!curve.empty())
            picture.curves.push_back(std::move(curve));
    }
    return picture;
}

} // namespace design
