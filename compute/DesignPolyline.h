// The design outline of a cross-section as one closed polyline: lines as they
// are, arcs cut into chords. The computation, Zoom All, the chart, the printed
// pages and the exports all use this polyline.
#pragma once

#include <string>
#include <vector>

namespace compute {

// One element of a design section, read from its ElementRecord text
// (start name, start X, start Y, type, end name, end X, end Y, central angle
// in radians, radius). Numbers read like strtod; a missing or non-numeric
// field reads 0.
struct DesignElement {
    double sx = 0, sy = 0;
    double ex = 0, ey = 0;
    bool arc = false; // type text other than "0"
    double angle = 0; // central angle, radians
    double radius = 0;
};

DesignElement ParseDesignElement(const std::string& record);

// Centre and directions of a clockwise arc element. Directions are bearings
// (from +y towards +x, in [0, 2*pi)) from the centre; span is the clockwise
// sweep from start to end in (0, 2*pi]: directions that wrap through north
// are taken round, and equal directions mean a full circle when the central
// angle is over half a turn (else span is 0, a zero-length arc).
struct ArcGeometry {
    double cx = 0, cy = 0;
    double startDirection = 0;
    double span = 0;
};

// False when the element cannot be drawn as an arc (radius not positive, or
// a number that is not finite): it is then drawn as a straight line.
bool ArcOf(const DesignElement& e, ArcGeometry& arc);

// Builds the polyline of `records` (one section's ElementRecord lines, in
// order) into x and y, which are emptied first. A line gives its start (only
// as the first point) and its end; an arc gives its start, the points between
// its GetArcSegmentCount chords and its end, the counts of all arcs kept
// within common::kMaxArcChords together (see ArcChordBudget). After the last element its end
// is repeated and the first element's start is appended, so a non-empty
// polyline ends where it began. Empty records are passed over. No records
// give an empty polyline.
void BuildDesignPolyline(
    const std::vector<std::string>& records, std::vector<double>& x, std::vector<double>& y);

} // namespace compute
