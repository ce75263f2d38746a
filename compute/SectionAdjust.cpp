#include "SectionAdjust.h"

#include "ComputeModel.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace compute {

namespace {

    double LeadingNumber(const std::string& text) { return plat::ParseLeadingDouble(text); }

    std::string Format4(double v)
    {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.4f", v + 0.0);
        return buffer;
    }

    // One point of the section with everything that must stay in step.
    struct SectionPoint {
        std::string name;
        double x = 0;
        double y = 0;
        PointRow row;
        bool onTrimLine = false; // placed on the bottom height by a trim
    };

    std::vector<SectionPoint> TakePoints(ComputeModel& m)
    {
        const std::size_t n = std::min(m.MeasuredX.size(), m.MeasuredY.size());
        std::vector<SectionPoint> points(n);
        for (std::size_t i = 0; i < n; ++i) {
            points[i].x = m.MeasuredX[i];
            points[i].y = m.MeasuredY[i];
            if (i < m.PointNames.size())
                points[i].name = std::move(m.PointNames[i]);
            if (i < m.PointRows.size())
                points[i].row = std::move(m.PointRows[i]);
            points[i].onTrimLine = i < m.OnTrimLine.size() && m.OnTrimLine[i] != 0;
        }
        return points;
    }

    void PutPoints(ComputeModel& m, std::vector<SectionPoint>& points)
    {
        m.PointNames.clear();
        m.MeasuredX.clear();
        m.MeasuredY.clear();
        m.PointRows.clear();
        m.OnTrimLine.clear();
        for (SectionPoint& p : points) {
            m.OnTrimLine.push_back(p.onTrimLine ? 1 : 0);
            m.PointNames.push_back(std::move(p.name));
            m.MeasuredX.push_back(p.x);
            m.MeasuredY.push_back(p.y);
            m.PointRows.push_back(std::move(p.row));
        }
    }

    SectionPoint OnCrossing(SectionPoint p, double x, double bottom)
    {
        p.x = x;
        p.y = bottom;
        p.onTrimLine = true;
        return p;
    }

    // x where the edge from a to b crosses the height.
    double CrossingX(const SectionPoint& a, const SectionPoint& b, double bottom)
    {
        return b.x + (bottom - b.y) / (a.y - b.y) * (a.x - b.x);
    }

    // The outline cut off at the bottom height, the list taken as a ring so
    // that point 0 is trimmed like any other. Points at or above stay; in
    // each run of points below, the first moves onto the crossing of the
    // edge into the run and the last onto the crossing of the edge out of
    // it; a run of one point takes the first and gets the second inserted
    // after it (no name); the points between are dropped. An edge from a
    // point exactly at the height makes no crossing. With every point
    // below, nothing is left.
    std::vector<SectionPoint> CutBelow(const std::vector<SectionPoint>& points, double bottom)
    {
        const std::size_t n = points.size();
        auto below = [&](std::size_t i) { return points[i].y < bottom; };
        std::size_t above = 0;
        while (above < n && below(above))
            ++above;
        if (above == n)
            return {};
        // What takes the place of each point, in list order.
        std::vector<std::vector<SectionPoint>> placed(n);
        for (std::size_t step = 1; step <= n;) {
            const std::size_t first = (above + step) % n;
            if (!below(first)) {
                placed[first].push_back(points[first]);
                ++step;
                continue;
            }
            std::size_t length = 0;
            while (below((above + step) % n)) {
                ++length;
                ++step;
            }
            const std::size_t last = (first + length - 1) % n;
            const SectionPoint& before = points[(first + n - 1) % n];
            const SectionPoint& after = points[(last + 1) % n];
            const bool entry = before.y > bottom;
            const bool exit = after.y > bottom;
            if (entry)
                placed[first].push_back(
                    OnCrossing(points[first], CrossingX(before, points[first], bottom), bottom));
            if (exit) {
                const double x = CrossingX(points[last], after, bottom);
                if (entry && first == last)
                    placed[first].push_back(OnCrossing(SectionPoint {}, x, bottom));
                else
                    placed[last].push_back(OnCrossing(points[last], x, bottom));
            }
        }
        std::vector<SectionPoint> out;
        out.reserve(n + 1);
        for (auto& p : placed)
            for (SectionPoint& q : p)
                out.push_back(std::move(q));
        return out;
    }

} // namespace

void ApplyOffsets(ComputeModel& model, double horizontal, double vertical)
{
    for (std::size_t i = 0; i < model.PointRows.size(); ++i) {
        PointRow& row = model.PointRows[i];
        row.x = Format4(LeadingNumber(row.x) + horizontal);
        row.y = Format4(LeadingNumber(row.y) + vertical);
        if (i < model.MeasuredX.size())
            model.MeasuredX[i] = LeadingNumber(row.x);
        if (i < model.MeasuredY.size())
            model.MeasuredY[i] = LeadingNumber(row.y);
    }
}

void TrimAtBottomHeight(ComputeModel& model, double bottomHeight)
{
    model.FootX.clear();
    model.FootY.clear();
    model.Deviations.clear();
    if (std::isinf(bottomHeight) || std::isnan(bottomHeight))
        return;
    std::vector<SectionPoint> points = CutBelow(TakePoints(model), bottomHeight);
    // Every row shows its point: the moved and inserted ones too.
    for (SectionPoint& p : points) {
        p.row.name = p.name;
        p.row.x = Format4(p.x);
        p.row.y = Format4(p.y);
    }
    PutPoints(model, points);
}

bool ParseBottomHeight(const std::string& text, double& value)
{
    if (text.find_first_not_of(" \t") == std::string::npos) {
        value = std::numeric_limits<double>::infinity();
        return true;
    }
    bool isNumber = false;
    const double v = plat::ParseLeadingDouble(text, &isNumber);
    if (!isNumber)
        return false;
    value = v;
    return true;
}

} // namespace compute
