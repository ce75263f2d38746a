// The segments of a polyline (point s to point s+1) sorted into a grid of
// square cells, so that the segment nearest to a point is found by looking
// only at the cells around it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace compute {

// What segment A->B adds to the winding number about P when it crosses a
// horizontal ray from P, towards +x or towards -x: +1 for a crossing that
// goes counter-clockwise round P, -1 for one that goes clockwise, else 0.
// The lower end of a segment counts and the upper does not, so a ray
// through a vertex counts once. Rays both ways give the same sum over a
// closed ring for a point off it.
int RayCrossing(double px, double py, double ax, double ay, double bx, double by, bool towardsPlusX);

// The grid's memory and the work of building it stay proportional to the
// number of segments, whatever their shape; a query looks at the cells near
// its point, so on an ordinary section it tries a handful of segments.
class SegmentGrid {
public:
    // The polyline must outlive the grid. Fewer than 2 points give no
    // segment.
    SegmentGrid(const std::vector<double>& x, const std::vector<double>& y);

    // The nearest segment to (px, py) with its foot and distance as
    // NearestPointOnSegment gives them: of equal distances the first in
    // polyline order, exactly as a pass over all segments in order finds it.
    // Returns the segment's index s, or -1 when there is no segment.
    long Nearest(double px, double py, double& fx, double& fy, double& distance) const;

    // How many times the polyline, closed by an edge from its last point to
    // its first, winds round (px, py), counter-clockwise positive, by the
    // crossings of a horizontal ray from the point. Where the grid holds the
    // segments (all coordinates usable numbers, see indexed_) a later copy
    // of a segment counts nothing, so a polyline that runs k times round one
    // loop winds as once. A point on the outline gets whatever the rounding
    // gives.
    long Winding(double px, double py) const;

    // The cell entries the grid holds (its memory beside the polyline); 0
    // when every query scans all segments.
    std::size_t Entries() const { return cellSegments_.size(); }

private:
    void Consider(std::size_t s, double px, double py, double margin, long& best, double& fx, double& fy,
        double& distance) const;
    long BruteForce(double px, double py, double& fx, double& fy, double& distance) const;
    // The least distance from (px, py) to any cell outside columns i0..i1
    // and rows j0..j1; infinity when those take the whole grid.
    double OutsideDistance(double px, double py, long i0, long i1, long j0, long j1) const;
    long Column(double x) const;
    // Calls `take` with the index of every cell segment s passes through,
    // row by row; a rounding margin wide, so that a point of the segment is
    // always listed in the cell Column and Row give it.
    template <class F> void ForEachCell(std::size_t s, F&& take) const;
    long Row(double y) const;
    void NextQuery() const;
    // Calls `f` with each segment of cell (i, j) this query has not seen yet.
    template <class F> void ForEachNewSegment(long i, long j, F&& f) const
    {
        const std::size_t c = static_cast<std::size_t>(j * columns_ + i);
        for (std::uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
            const std::uint32_t s = cellSegments_[k];
            if (seen_[s] == query_)
                continue;
            seen_[s] = query_;
            f(s);
        }
    }

    const std::vector<double>& x_;
    const std::vector<double>& y_;
    std::size_t segments_ = 0;
    // The grid holds the segments: all coordinates are usable numbers and
    // their cells stayed within bound. Otherwise every query tries all.
    bool indexed_ = false;
    double originX_ = 0, originY_ = 0, cell_ = 1;
    long columns_ = 1, rows_ = 1;
    // Segments of each cell, cell (i, j) at j * columns_ + i, ascending.
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellSegments_;
    // Per segment: the query that last looked at it, so none is tried twice.
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t query_ = 0;
};

} // namespace compute
