// The design outline a section's element records draw, worked out here from
// the records alone, so that the tests of Compute compare with an outline the
// program did not build: lines from start to end, clockwise arcs cut into
// equal chords by the 0.1-degree rule, the outline closed by its last end
// and its first start. For small test sections (no chord budget applies).
#pragma once

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace drawn_outline {

struct Pt {
    double x = 0, y = 0;
};

// The comma-separated fields of a record, empty ones included.
inline std::vector<std::string> Fields(const std::string& record)
{
    std::vector<std::string> out(1);
    for (char c : record) {
        if (c == ',')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Chords of an arc of `angle` radians: step the angle down by 0.1 degree
// until a chord is shorter than its arc by less than 1/100000.
inline int Chords(double angle)
{
    const double step = std::numbers::pi / 1800;
    double a = angle;
    while (!(2 * std::sin(a / 2) / a > 0.99999))
        a -= step;
    return static_cast<int>(angle / a);
}

// Bearing of (dx, dy): from +y towards +x, in [0, 2 pi).
inline double Bearing(double dx, double dy)
{
    const double b = std::atan2(dx, dy);
    return b < 0 ? b + 2 * std::numbers::pi : b;
}

inline std::vector<Pt> Outline(const std::vector<std::string>& records)
{
    constexpr double pi = std::numbers::pi;
    std::vector<Pt> out;
    Pt first, last;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::vector<std::string> f = Fields(records[i]);
        auto number = [&](std::size_t k) { return k < f.size() ? std::atof(f[k].c_str()) : 0.0; };
        const Pt s { number(1), number(2) }, e { number(5), number(6) };
        if (i == 0)
            first = s;
        last = e;
        if (f.size() > 3 && f[3] == "0") {
            if (out.empty())
                out.push_back(s);
            out.push_back(e);
            continue;
        }
        const double angle = number(7), r = number(8);
        // Clockwise: below half a turn the centre lies right of the chord.
        double theta = Bearing(e.x - s.x, e.y - s.y) + (pi - angle) / 2;
        if (theta < 0)
            theta += 2 * pi;
        const Pt c { s.x + r * std::sin(theta), s.y + r * std::cos(theta) };
        const double a1 = Bearing(s.x - c.x, s.y - c.y);
        double span = Bearing(e.x - c.x, e.y - c.y) - a1;
        if (span < 0)
            span += 2 * pi;
        const int n = Chords(span);
        for (int k = 0; k <= n; ++k) {
            const double t = a1 + span * k / n;
            out.push_back({ c.x + r * std::sin(t), c.y + r * std::cos(t) });
        }
    }
    if (!records.empty()) {
        out.push_back(last);
        out.push_back(first);
    }
    return out;
}

} // namespace drawn_outline
