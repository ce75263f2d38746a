// The four areas of CMorqArea::CalcCutFillArea for two outlines given as
// points, for the tests of the section area computation.
#pragma once

#include "compute/CMorqArea.h"

#include <gtest/gtest.h>
#include <vector>

namespace outline_areas {

struct Areas {
    double design = -1, measured = -1, cut = -1, fill = -1;
};

inline Areas Compare(const std::vector<compute::OutlinePoint>& design,
    const std::vector<compute::OutlinePoint>& measured, const compute::CMorqArea& area = {})
{
    std::vector<double> ax, ay, bx, by;
    for (const auto& p : design) {
        ax.push_back(p.x);
        ay.push_back(p.y);
    }
    for (const auto& p : measured) {
        bx.push_back(p.x);
        by.push_back(p.y);
    }
    Areas r;
    EXPECT_TRUE(area.CalcCutFillArea(ax.data(), ay.data(), bx.data(), by.data(), int(ax.size()),
        int(bx.size()), r.design, r.measured, r.cut, r.fill));
    return r;
}

} // namespace outline_areas
