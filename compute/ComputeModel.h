// The compute page's data without its window: the measured and design
// sections, the current measured section, the design outline and the results.
// The page, the chart, the printed pages and the exports all read this one
// object; the page's widgets only show it.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace compute {

// The record lines of one measured section as read, kept end to end in one
// buffer: a section of 10,000 points costs two allocations, not 10,000.
class SectionLines {
public:
    SectionLines() = default;
    SectionLines(std::initializer_list<std::string_view> lines)
    {
        for (std::string_view line : lines)
            push_back(line);
    }

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    void clear()
    {
        bytes_.clear();
        ends_.clear();
    }
    void push_back(std::string_view line)
    {
        bytes_.append(line);
        ends_.push_back(bytes_.size());
    }
    // Grows with copies of `line` or drops lines from the end.
    void resize(std::size_t count, std::string_view line = {})
    {
        if (count < ends_.size()) {
            ends_.resize(count);
            bytes_.resize(count == 0 ? 0 : ends_.back());
        }
        while (ends_.size() < count)
            push_back(line);
    }
    std::string_view operator[](std::size_t i) const
    {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(begin, ends_[i] - begin);
    }
    std::vector<std::string> Strings() const
    {
        std::vector<std::string> out;
        out.reserve(size());
        for (std::size_t i = 0; i < size(); ++i)
            out.emplace_back((*this)[i]);
        return out;
    }

private:
    std::string bytes_;
    std::vector<std::size_t> ends_;
};

// One row of the point list (control 1033): name, X and Y as shown.
struct PointRow {
    std::string name;
    std::string x;
    std::string y;
};

struct ComputeModel {
    static constexpr int kSectionSlots = 1000;

    // Measured sections, slots 0..999 indexed like combo 1034.
    std::array<std::string, kSectionSlots> MeasuredNames;
    std::array<double, kSectionSlots> MeasuredChainages {};
    std::array<SectionLines, kSectionSlots> MeasuredRows;
    int MeasuredCount = 0; // entries of combo 1034

    // Design sections, slots 0..999 indexed like combo 1035.
    std::array<std::vector<std::string>, kSectionSlots> DesignRows;
    int DesignCount = 0; // entries of combo 1035
    int SelectedDesign = -1; // current selection of combo 1035

    // World window of the chart, metres.
    double ViewXMin = 0, ViewYMin = 0, ViewXMax = 0, ViewYMax = 0;

    // The current measured section, display order.
    std::vector<std::string> PointNames;
    std::vector<double> MeasuredX, MeasuredY;
    std::vector<PointRow> PointRows; // texts of list 1033
    // Per point, non-zero when the trim at the bottom height put it on that
    // height (moved onto a crossing or inserted there): it bounds the area
    // above the height but is no measurement. Missing entries are 0.
    std::vector<char> OnTrimLine;

    // The current design outline as a polyline.
    std::vector<double> DesignX, DesignY;

    // Per measured point after Compute: foot on the outline, signed deviation.
    std::vector<double> FootX, FootY;
    std::vector<double> Deviations;

    int SelectedMeasured = -1;
    double HorizontalOffset = 0, VerticalOffset = 0;
    double BottomHeight = std::numeric_limits<double>::infinity();
    std::string SourceText;

    // The six results.
    double MeasureArea = 0, CutArea = 0, FillArea = 0, DesignArea = 0, MeanCut = 0, MeanFill = 0;

    // Rebuilds DesignX/DesignY from DesignRows[SelectedDesign]; empties them
    // when no design section is chosen. Call whenever the chosen design
    // section or its rows change, before anything reads the polyline.
    void RebuildDesignPolyline();

    // The deviations of the points that are measurements, in point order:
    // those the trim put on the bottom height count for neither mean.
    std::vector<double> MeasuredDeviations() const;
};

} // namespace compute
