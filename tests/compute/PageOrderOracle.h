// The order in which the compute page lists measured points, written for the
// tests from its rule alone: by direction from the points' mean, counted from
// -x towards +y (clockwise with y up), equal directions in the order given.
// Where the list starts makes no difference to an area.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

template <class Point> std::vector<Point> PageOrder(const std::vector<Point>& points)
{
    double mx = 0, my = 0;
    for (const Point& p : points) {
        mx += p.x;
        my += p.y;
    }
    mx /= double(points.size());
    my /= double(points.size());
    std::vector<std::pair<double, Point>> keyed;
    for (const Point& p : points) {
        double a = std::atan2(p.y - my, -(p.x - mx));
        if (a < 0)
            a += 2 * std::numbers::pi;
        keyed.push_back({ a, p });
    }
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Point> out;
    for (const auto& k : keyed)
        out.push_back(k.second);
    return out;
}
