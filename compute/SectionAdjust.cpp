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
        }
        return points;
    }

    void PutPoints(ComputeModel& m, std::vector<SectionPoint>& points)
    {
        m.PointNames.clear();
        m.MeasuredX.clear();
        m.MeasuredY.clear();
        m.PointRows.clear();
        for (SectionPoint& p : points) {
            m.PointNames.push_back(std::move(p.name));
            m.MeasuredX.push_back(p.x);
            m.MeasuredY.push_back(p.y);
            m.PointRows.push_back(std::move(p.row));
        }
    }

    // Drops each point (but point 0) whose neighbours on both sides are also
    // below, visiting from the last point down, so the neighbour above a
    // point is the nearest one kept (point 0 past the end).
    std::vector<SectionPoint> DropBelowRuns(std::vector<SectionPoint> points, double bottom)
    {
        const std::size_t n = points.size();
        std::vector<bool> keep(n, true);
        std::size_t next = 0;
        for (std::size_t i = n; i-- > 1;) {
            if (points[next].y < bottom && points[i].y < bottom && points[i - 1].y < bottom)
                keep[i] = false;
            else
                next = i;
        }
        std::vector<SectionPoint> kept;
        kept.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (keep[i])
                kept.push_back(std::move(points[i]));
        }
        return kept;
    }

    // Walks the edges once: where an edge crosses the bottom height, the
    // point below moves onto the crossing, or, when that point already took
    // the crossing of its other edge, the crossing is inserted as a point of
    // its own (no name). Linear: the result is built, not edited in place.
    std::vector<SectionPoint> MoveOrInsertCrossings(const std::vector<SectionPoint>& points, double bottom)
    {
        std::vector<SectionPoint> out;
        if (points.empty())
            return out;
        out.reserve(points.size() + points.size() / 2 + 1);
        auto crossingPoint = [bottom](double d) {
            SectionPoint p;
            p.x = d;
            p.y = bottom;
            return p;
        };
        bool crossedBefore = false; // the edge into the previous point crossed
        bool insertedBefore = false; // ... and its crossing was inserted
        // The crossing on the edge from the last point back to point 0 is
        // applied after the walk: moved at once, the last point would no
        // longer show the crossing of its own first edge.
        bool wrapPending = false;
        double wrapX = 0;
        bool lastMoved = false;
        const std::size_t n = points.size();
        for (std::size_t k = 0; k < n; ++k) {
            const SectionPoint& cur = points[k];
            const SectionPoint& pred = points[k == 0 ? n - 1 : k - 1];
            const bool follows = crossedBefore && !insertedBefore;
            crossedBefore = false;
            insertedBefore = false;
            if ((bottom - cur.y) * (bottom - pred.y) >= 0) {
                out.push_back(cur);
                continue;
            }
            const double d = cur.x + (bottom - cur.y) / (pred.y - cur.y) * (pred.x - cur.x);
            crossedBefore = true;
            if (pred.y > cur.y) { // the edge goes down into this point
                if (follows) {
                    out.push_back(crossingPoint(d));
                    insertedBefore = true;
                    out.push_back(cur);
                } else {
                    out.push_back(cur);
                    out.back().x = d;
                    out.back().y = bottom;
                    lastMoved = k + 1 == n;
                }
            } else if (k == 0) {
                wrapPending = true;
                wrapX = d;
                out.push_back(cur);
            } else if (follows) {
                out.push_back(crossingPoint(d));
                insertedBefore = true;
                out.push_back(cur);
            } else {
                out.back().x = d; // the point below, before this one
                out.back().y = bottom;
                out.push_back(cur);
            }
        }
        if (wrapPending) {
            // A last point already on its first crossing gets the second
            // after it, as a single low point anywhere else does.
            if (lastMoved) {
                out.push_back(crossingPoint(wrapX));
            } else {
                out.back().x = wrapX;
                out.back().y = bottom;
            }
        }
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
    std::vector<SectionPoint> points
        = MoveOrInsertCrossings(DropBelowRuns(TakePoints(model), bottomHeight), bottomHeight);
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
