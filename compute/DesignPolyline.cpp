#include "compute/DesignPolyline.h"

#include "common/Geometry.h"
#include "common/TextSplit.h"
#include "platform/Numbers.h"

#include <cmath>
#include <numbers>

namespace compute {

namespace {

    constexpr double kTwoPi = 2 * std::numbers::pi;
    // Directions closer than this (radians) are taken as equal.
    constexpr double kSameDirection = 1e-9;

    double Field(const std::vector<std::string>& fields, size_t i)
    {
        return i < fields.size() ? plat::ParseLeadingDouble(fields[i]) : 0.0;
    }

    // Bearing from (x1, y1) to (x2, y2): counted from +y towards +x, [0, 2*pi).
    double Bearing(double x1, double y1, double x2, double y2) { return common::CalcAzimuth(y1, x1, y2, x2); }

} // namespace

DesignElement ParseDesignElement(const std::string& record)
{
    std::vector<std::string> fields;
    common::SplitRecord(record, fields);
    DesignElement e;
    e.sx = Field(fields, 1);
    e.sy = Field(fields, 2);
    e.arc = !(fields.size() > 3 && fields[3] == "0");
    e.ex = Field(fields, 5);
    e.ey = Field(fields, 6);
    e.angle = Field(fields, 7);
    e.radius = Field(fields, 8);
    return e;
}

bool ArcOf(const DesignElement& e, ArcGeometry& arc)
{
    const double r = e.radius;
    if (!(r > 0) || !std::isfinite(r) || !std::isfinite(e.angle))
        return false;
    // The elements run clockwise, so for a central angle below half a turn
    // the centre lies right of the chord from start to end.
    double theta = Bearing(e.sx, e.sy, e.ex, e.ey) + (std::numbers::pi - e.angle) / 2;
    if (theta < 0)
        theta += kTwoPi;
    arc.cx = e.sx + r * std::sin(theta);
    arc.cy = e.sy + r * std::cos(theta);
    if (!std::isfinite(arc.cx) || !std::isfinite(arc.cy))
        return false;
    const double a1 = Bearing(arc.cx, arc.cy, e.sx, e.sy);
    const double a2 = Bearing(arc.cx, arc.cy, e.ex, e.ey);
    double span = std::fmod(a2 - a1, kTwoPi);
    if (span < 0)
        span += kTwoPi;
    if (span < kSameDirection || kTwoPi - span < kSameDirection)
        span = std::fabs(e.angle) > std::numbers::pi ? kTwoPi : 0;
    arc.startDirection = a1;
    arc.span = span;
    return true;
}

void BuildDesignPolyline(
    const std::vector<std::string>& records, std::vector<double>& x, std::vector<double>& y)
{
    x.clear();
    y.clear();
    // Every element first, with its arc and chord count, so that the counts
    // are kept within the outline's budget before any point is made.
    struct Piece {
        DesignElement e;
        ArcGeometry arc;
        int chords = -1; // -1: drawn as a line
    };
    std::vector<Piece> pieces;
    common::ArcChordBudget budget;
    for (const std::string& record : records) {
        if (record.empty())
            continue;
        Piece p { ParseDesignElement(record), {}, -1 };
        if (p.e.arc && ArcOf(p.e, p.arc)) {
            p.chords = common::GetArcSegmentCount(p.e.radius, p.arc.span);
            budget.Add(p.chords);
        }
        pieces.push_back(p);
    }
    if (pieces.empty())
        return;

    for (const Piece& p : pieces) {
        const DesignElement& e = p.e;
        if (p.chords < 0) {
            if (x.empty()) {
                x.push_back(e.sx);
                y.push_back(e.sy);
            }
            x.push_back(e.ex);
            y.push_back(e.ey);
            continue;
        }
        const ArcGeometry& arc = p.arc;
        const double r = e.radius;
        const int n = budget.Chords(p.chords);
        for (int k = 0; k < n; ++k) {
            const double t = arc.startDirection + k * arc.span / n;
            x.push_back(arc.cx + r * std::sin(t));
            y.push_back(arc.cy + r * std::cos(t));
        }
        const double end = arc.startDirection + arc.span;
        x.push_back(arc.cx + r * std::sin(end));
        y.push_back(arc.cy + r * std::cos(end));
    }
    // Close the outline even when the last element does not end at the start.
    x.push_back(pieces.back().e.ex);
    y.push_back(pieces.back().e.ey);
    x.push_back(pieces.front().e.sx);
    y.push_back(pieces.front().e.sy);
}

} // namespace compute
