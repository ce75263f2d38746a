// The outline of a design cross-section as drawn by the cross-section page:
// the element rows turned into one polyline, arcs broken into chords, with
// the point names to label. World coordinates, X to the right, Y up.
#pragma once

#include "design/ElementRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace design {

struct SectionPoint {
    double x = 0, y = 0;
    std::string name; // empty: no marker or label here
    int row = -1; // the element row the point came from
};

// Centre and angles of an arc element, angles as bearings (from +Y towards
// +X, clockwise), so a clockwise arc runs from `start` over `sweep`.
struct ArcShape {
    double cx = 0, cy = 0;
    double radius = 0;
    double start = 0; // bearing of the start point seen from the centre
    double sweep = 0; // in [0, 2*pi]
};

// The arc from (x1, y1) to (x2, y2) with radius r and central angle theta
// (radians), running clockwise with its centre to the right of the chord
// when theta is below pi. The sweep is the clockwise turn from the start to
// the end bearing, in (0, 2*pi]; when the two bearings coincide it is 2*pi
// for a central angle above pi and 0 otherwise. A negative radius counts by
// its size. False (no arc) for a radius of 0.
bool ArcFromElement(double x1, double y1, double x2, double y2, double r, double theta, ArcShape& arc);

// The points of the outline from the rows of the element list, in order:
// a "Line" row gives its start point (named) and its end point (named only
// on the last row); any other row is an arc whose chord points follow its
// start point, the last one named on the last row; the arcs' chord counts
// are kept within common::kMaxArcChords together. A row whose arc has no
// radius is drawn as its chord. When the last name equals the first, the
// last is cleared, so a closed outline labels its first point once.
std::vector<SectionPoint> BuildSectionPoints(const std::vector<ElementCells>& rows);

// The same for `count` rows handed out one at a time by `row`, so a long
// element list is never copied whole.
using ElementRowSource = std::function<ElementCells(int row)>;
std::vector<SectionPoint> BuildSectionPoints(int count, const ElementRowSource& row);

// The same points handed to `visit` one at a time, in order, so a long
// outline is never held whole.
using SectionPointVisitor = std::function<void(const SectionPoint&)>;
void VisitSectionPoints(int count, const ElementRowSource& row, const SectionPointVisitor& visit);

} // namespace design
