// Comparison of two closed cross-section outlines: the design outline and the
// measured one. Gives the area of each, the cut area (design area that the
// measured outline does not reach) and the fill area (measured area outside the
// design). Works on plain arrays of metres; knows nothing of pages or files.
#pragma once

#include <vector>

namespace compute {

// A point of an outline, metres.
struct OutlinePoint {
    double x = 0;
    double y = 0;
};

// One place where the measured outline meets the design outline.
struct CutFillCrossing {
    double x = 0;
    double y = 0;
    int designEdge = 0; // k: the design edge it lies on
    int measuredEdge = 0; // j: the measured edge it lies on
    bool cut = false; // the stretch that follows it is cut (else fill)
    double angle = 0; // polar angle about the measured mean, for sorting
};

class CMorqArea {
public:
    // Added to every measured vertex before anything else; nothing in the
    // program changes them, so the measured outline is used as given.
    double ShiftX = 0;
    double ShiftY = 0;

    // Shoelace area of the closed outline (edge n-1 -> 0 included); 0 for n < 3.
    static double GetPolygonArea(const double* x, const double* y, int n);

    // True when P lies strictly inside segment AB: A and B are seen from P in
    // opposite directions (within 1e-6 rad). A P that coincides with A or B is
    // an end point, never inside.
    static bool IsPointBetween(const double& ax, const double& ay, const double& px, const double& py,
        const double& bx, const double& by);

    // Whether measured edge P1->P2 meets design edge P3->P4. Only the start
    // points P1 and P3 are tested for touching: an end point is the start of the
    // next edge of its outline and is found there, so each touching vertex gives
    // one crossing. Cases, in order: P1 and P3 are the same point; P1 inside the
    // design edge; P3 inside the measured edge; a proper crossing.
    static bool IsSegmentCross(
        double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

    // As IsSegmentCross; on a hit fills out.x, out.y and out.cut and returns
    // true, otherwise leaves out untouched and returns false. cut is set when
    // the measured edge turns right of the design edge (both outlines run
    // clockwise): the measured outline enters the design there.
    static bool GetSegmentCross(CutFillCrossing& out, double x1, double y1, double x2, double y2, double x3,
        double y3, double x4, double y4);

    // Compares design outline A (nA points) with measured outline B (nB points),
    // each given in any order: both are reordered clockwise about their vertex
    // mean first (SortClockwise). Writes all four areas (m2) and returns true:
    // the shoelace areas of the two reordered rings, cut = design - common and
    // fill = measured - common, where common is the overlap of the two rings
    // by a polygon overlay; all four on one grid of 1 nm. A reordered ring that is not simple (ties in angle giving a
    // run out and back along one ray, a spike) is read with the non-zero
    // rule: its degenerate parts enclose nothing and add nothing. Vertices
    // that are not finite numbers are left out; counts below 1 give empty
    // outlines.
    bool CalcCutFillArea(const double* designX, const double* designY, const double* measuredX,
        const double* measuredY, int nA, int nB, double& designArea, double& measuredArea, double& cutArea,
        double& fillArea) const;

    // As CalcCutFillArea, except that cut and fill compare only what lies at
    // or above `height`: the design ring above it against the measured ring
    // above it. The design and measured areas are still those of the whole
    // rings. A height that is not a finite number (+infinity is "no bottom
    // height") compares the whole rings.
    bool CalcCutFillAreaAbove(const double* designX, const double* designY, const double* measuredX,
        const double* measuredY, int nA, int nB, double height, double& designArea, double& measuredArea,
        double& cutArea, double& fillArea) const;

    // The outline as CalcCutFillArea orders it: clockwise about its vertex
    // mean (descending polar angle, equal angles keep their order), with
    // repeated consecutive vertices dropped.
    static std::vector<OutlinePoint> SortClockwise(std::vector<OutlinePoint> points);
};

} // namespace compute
