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

// Where a measured edge meets a design edge, as GetSegmentCross gives it.
// GetSegmentCross fills x, y and cut; the two edge indexes and the angle are
// the caller's to fill (the area computation itself needs no crossings).
struct CutFillCrossing {
    double x = 0;
    double y = 0;
    int designEdge = 0; // k: the design edge it lies on
    int measuredEdge = 0; // j: the measured edge it lies on
    bool cut = false; // the stretch that follows it is cut (else fill)
    double angle = 0; // for ordering crossings, if a caller does
};

class CMorqArea {
public:
    // Added to every measured vertex before anything else; nothing in the
    // program changes them, so the measured outline is used as given.
    double ShiftX = 0;
    double ShiftY = 0;

    // Shoelace area of the closed outline (edge n-1 -> 0 included); 0 for n < 3.
    static double GetPolygonArea(const double* x, const double* y, int n);

    // The area an outline encloses as CalcCutFillArea measures it (the same
    // ring, rule and grid), for an outline that has nothing to compare with.
    static double GetOutlineArea(const double* x, const double* y, int n);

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

    // Compares design outline A (nA points) with measured outline B (nB
    // points). Each outline is taken in the order given, as the page holds
    // and draws it (see ClockwiseRing): nothing is reordered. Writes all four
    // areas (m2) and returns true: the areas the two rings enclose, cut =
    // design - common and fill = measured - common, where common is the
    // overlap of the two by a polygon overlay, all four on one integer grid
    // of 1 nm about a point of the outlines. A ring that crosses itself is
    // read with the non-zero rule: each part it winds round counts once, and
    // parts that enclose nothing (a spike out and back) add nothing.
    // Vertices that are not finite numbers are left out; counts below 1 give
    // empty outlines.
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

    // The outline as CalcCutFillArea takes it: the points in the order
    // given, repeated consecutive points (and a closing copy of the first)
    // dropped, reversed when its signed area says it runs counter-clockwise.
    static std::vector<OutlinePoint> ClockwiseRing(std::vector<OutlinePoint> points);
};

} // namespace compute
