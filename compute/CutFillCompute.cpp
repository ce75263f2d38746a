#include "CutFillCompute.h"

#include "CMorqArea.h"
#include "ComputeModel.h"
#include "SegmentGrid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace compute {

int NearestPointOnSegment(double px, double py, double x1, double y1, double x2, double y2, double& fx,
    double& fy, double& distance)
{
    const double sx = x2 - x1;
    const double sy = y2 - y1;
    // Beyond either end (a zero-length segment included) the nearer end point
    // is the answer; the 1e-8 margin keeps a foot at an end point an end point.
    const double fromStart = (px - x1) * sx + (py - y1) * sy;
    const double fromEnd = (x2 - px) * sx + (y2 - py) * sy;
    if (fromStart < 1e-8 || fromEnd < 1e-8) {
        const double h = std::hypot(px - x1, py - y1);
        const double l = std::hypot(px - x2, py - y2);
        if (l < h) {
            fx = x2;
            fy = y2;
            distance = l;
        } else {
            fx = x1;
            fy = y1;
            distance = h;
        }
        return 0;
    }
    // Projection rather than the triangle's height: no square root of a
    // rounding-negative number for points on or next to the segment.
    const double t = fromStart / (sx * sx + sy * sy);
    fx = x1 + t * sx;
    fy = y1 + t * sy;
    distance = std::hypot(px - fx, py - fy);
    return 1;
}

double SideOfLine(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
}

double PolygonArea(const std::vector<double>& x, const std::vector<double>& y)
{
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 3)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = (i + 1) % n;
        sum += x[i] * y[k] - x[k] * y[i];
    }
    return std::fabs(sum) / 2.0;
}

double VectorAngle(double dx, double dy)
{
    constexpr double pi = std::numbers::pi;
    if (std::fabs(dy) < 1e-10 && dx < 0)
        return 0.0;
    if (std::fabs(dx) < 1e-10 && dy > 0)
        return pi / 2;
    if (std::fabs(dy) < 1e-10 && dx > 0)
        return pi;
    if (std::fabs(dx) < 1e-10 && dy < 0)
        return 3 * pi / 2;
    const double r = std::atan(std::fabs(dy / dx));
    if (dx < 0 && dy > 0)
        return r;
    if (dx > 0 && dy > 0)
        return pi - r;
    if (dx > 0 && dy < 0)
        return pi + r;
    if (dx < 0 && dy < 0)
        return 2 * pi - r;
    // The centroid itself, or NaN: a fixed direction keeps the ordering defined.
    return 0.0;
}

double Truncate4(double v)
{
    if (!std::isfinite(v))
        return v;
    const double scaled = v * 10000.0;
    const double nearest = std::round(scaled);
    const double noise = std::max(1e-6, std::fabs(scaled) * 1e-15);
    if (std::fabs(scaled - nearest) <= noise)
        return nearest / 10000.0;
    return std::trunc(scaled) / 10000.0;
}

namespace {

    // The design polyline moved so that its first point is the origin: the
    // feet, distances and sides are worked out there, so that survey-grid
    // coordinates (1e5 to 1e6 m) round as little as local ones do.
    struct LocalDesign {
        double originX = 0, originY = 0;
        std::vector<double> x, y;
        double onOutline = 0; // a point this near the outline lies on it (metres)
    };

    LocalDesign ToLocal(const std::vector<double>& designX, const std::vector<double>& designY, std::size_t n)
    {
        LocalDesign d;
        d.originX = std::isfinite(designX[0]) ? designX[0] : 0.0;
        d.originY = std::isfinite(designY[0]) ? designY[0] : 0.0;
        d.x.resize(n);
        d.y.resize(n);
        double extent = 0;
        for (std::size_t i = 0; i < n; ++i) {
            d.x[i] = designX[i] - d.originX;
            d.y[i] = designY[i] - d.originY;
            if (std::isfinite(d.x[i]) && std::isfinite(d.y[i]))
                extent = std::max({ extent, std::fabs(d.x[i]), std::fabs(d.y[i]) });
        }
        // Scaled to the section, and never finer than the rounding of the
        // coordinates the points came with.
        d.onOutline = 1e-9 * (1 + extent) + 1e-14 * (std::fabs(d.originX) + std::fabs(d.originY));
        return d;
    }

} // namespace

void ComputeDeviations(const std::vector<double>& designX, const std::vector<double>& designY,
    const std::vector<double>& measuredX, const std::vector<double>& measuredY, std::vector<double>& footX,
    std::vector<double>& footY, std::vector<double>& deviations)
{
    footX.clear();
    footY.clear();
    deviations.clear();
    const std::size_t nD = std::min(designX.size(), designY.size());
    const std::size_t nM = std::min(measuredX.size(), measuredY.size());
    if (nD == 0)
        return;
    footX.reserve(nM);
    footY.reserve(nM);
    deviations.reserve(nM);
    if (nD == 1) {
        // An outline of one point has no inside.
        for (std::size_t i = 0; i < nM; ++i) {
            footX.push_back(designX[0]);
            footY.push_back(designY[0]);
            deviations.push_back(std::hypot(measuredX[i] - designX[0], measuredY[i] - designY[0]));
        }
        return;
    }
    const LocalDesign d = ToLocal(designX, designY, nD);
    const SegmentGrid grid(d.x, d.y);
    for (std::size_t i = 0; i < nM; ++i) {
        const double px = measuredX[i] - d.originX;
        const double py = measuredY[i] - d.originY;
        // Every point gets a foot, however far away it lies; the first of
        // equal distances wins.
        double fx = 0, fy = 0, distance = 0;
        grid.Nearest(px, py, fx, fy, distance);
        footX.push_back(fx + d.originX);
        footY.push_back(fy + d.originY);
        if (!(distance > d.onOutline)) {
            // On the outline: neither cut nor fill, in whatever frame.
            deviations.push_back(0.0);
            continue;
        }
        // Inside the closed outline (the closing edge from the last point
        // back to the first included) is cut, whatever side of its nearest
        // segment the point lies on.
        deviations.push_back(grid.Winding(px, py) != 0 ? -distance : distance);
    }
}

void MeanDeviations(const std::vector<double>& deviations, double& meanCut, double& meanFill)
{
    double cutSum = 0, fillSum = 0;
    std::size_t cutCount = 0, fillCount = 0;
    for (double d : deviations) {
        if (d > 0) {
            fillSum += d;
            ++fillCount;
        } else if (d < 0) {
            cutSum += d;
            ++cutCount;
        }
    }
    meanFill = Truncate4(fillCount ? fillSum / static_cast<double>(fillCount) : 0.0);
    // Cut is shown as a positive number.
    meanCut = Truncate4(cutCount ? -cutSum / static_cast<double>(cutCount) : 0.0);
}

void RunCompute(ComputeModel& model)
{
    const auto& dx = model.DesignX;
    const auto& dy = model.DesignY;
    const auto& mx = model.MeasuredX;
    const auto& my = model.MeasuredY;
    const int nA = static_cast<int>(std::min(dx.size(), dy.size()));
    const int nB = static_cast<int>(std::min(mx.size(), my.size()));
    // With a bottom height only what lies above it is compared, so the cut
    // never counts design area that the measured outline could not reach.
    CMorqArea area;
    area.CalcCutFillAreaAbove(dx.data(), dy.data(), mx.data(), my.data(), nA, nB, model.BottomHeight,
        model.DesignArea, model.MeasureArea, model.CutArea, model.FillArea);
    model.CutArea = Truncate4(model.CutArea);
    model.FillArea = Truncate4(model.FillArea);
    if (model.FillArea < 0.001)
        model.FillArea = 0;
    model.MeasureArea = Truncate4(model.MeasureArea);
    model.DesignArea = Truncate4(model.DesignArea);

    ComputeDeviations(dx, dy, mx, my, model.FootX, model.FootY, model.Deviations);
    // Points the trim put on the bottom height are no measurements.
    MeanDeviations(model.MeasuredDeviations(), model.MeanCut, model.MeanFill);
}

} // namespace compute
