#include "SectionAdjust.h"

#include "ComputeModel.h"
#include "platform/Numbers.h"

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

    template <typename T> void EraseAt(std::vector<T>& v, std::size_t i)
    {
        if (i < v.size())
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
    }

    template <typename T> void InsertAt(std::vector<T>& v, std::size_t i, T value)
    {
        if (i <= v.size())
            v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), std::move(value));
    }

    void DropBelowRuns(ComputeModel& m, double bottom)
    {
        auto below = [&](std::size_t i) { return m.MeasuredY[i] < bottom; };
        // Downwards, so each removal leaves the indexes still to visit alone.
        for (std::size_t i = m.MeasuredY.size(); i-- > 1;) {
            const std::size_t n = m.MeasuredY.size();
            if (i >= n)
                continue;
            const std::size_t next = i + 1 == n ? 0 : i + 1;
            if (below(next) && below(i) && below(i - 1)) {
                EraseAt(m.PointNames, i);
                EraseAt(m.MeasuredX, i);
                EraseAt(m.MeasuredY, i);
                EraseAt(m.PointRows, i);
            }
        }
    }

    void MoveOrInsertCrossings(ComputeModel& m, double bottom)
    {
        auto& x = m.MeasuredX;
        auto& y = m.MeasuredY;
        if (y.empty())
            return;
        auto insert = [&](std::size_t at, double d) {
            InsertAt(x, at, d);
            InsertAt(y, at, bottom);
            InsertAt(m.PointNames, at, std::string());
            InsertAt(m.PointRows, at, PointRow {});
        };
        long last = -1;
        // The crossing on the edge from the last point back to point 0 is
        // applied after the walk: moved at once, the last point would no
        // longer show its own crossing when the walk reaches it.
        bool wrapPending = false;
        double wrapX = 0;
        bool lastMovedInItsStep = false;
        // The predecessor is the point examined in the step before, with the
        // coordinates it had then (a move in that step does not count).
        double predX = x.back(), predY = y.back();
        for (std::size_t j = 0; j < y.size(); ++j) {
            const double curX = x[j], curY = y[j];
            if ((bottom - curY) * (bottom - predY) < 0) {
                const double d = curX + (bottom - curY) / (predY - curY) * (predX - curX);
                const bool follows = last != -1 && static_cast<long>(j) == last + 1;
                if (predY > curY) {
                    if (follows) {
                        insert(j, d);
                    } else {
                        x[j] = d;
                        y[j] = bottom;
                        lastMovedInItsStep = j + 1 == y.size();
                    }
                } else if (j == 0) {
                    wrapPending = true;
                    wrapX = d;
                } else if (follows) {
                    insert(j, d);
                } else {
                    x[j - 1] = d;
                    y[j - 1] = bottom;
                }
                last = static_cast<long>(j);
            }
            predX = curX;
            predY = curY;
        }
        if (wrapPending) {
            // A last point already on its first crossing gets the second
            // after it, as a single low point anywhere else does.
            if (lastMovedInItsStep) {
                insert(x.size(), wrapX);
            } else {
                x.back() = wrapX;
                y.back() = bottom;
            }
        }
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
    // Arrays of unequal length (never after a section is chosen) are cut to
    // the shortest, so every index below is valid in all of them.
    const std::size_t n = std::min(model.MeasuredX.size(), model.MeasuredY.size());
    model.MeasuredX.resize(n);
    model.MeasuredY.resize(n);
    DropBelowRuns(model, bottomHeight);
    MoveOrInsertCrossings(model, bottomHeight);
    for (std::size_t j = 0; j < model.MeasuredX.size() && j < model.PointRows.size(); ++j) {
        model.PointRows[j].x = Format4(model.MeasuredX[j]);
        model.PointRows[j].y = Format4(model.MeasuredY[j]);
    }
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
