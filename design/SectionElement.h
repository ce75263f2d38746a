// One element of a design cross-section as the imports build it, before it
// gets its point names: a straight line or a circular arc between two points.
#pragma once

#include <string>

namespace design {

struct SectionElement {
    // End points in metres, already rounded to the 4 decimals that the record
    // writes, so that two ends written alike also compare equal.
    double startX = 0, startY = 0;
    double endX = 0, endY = 0;

    bool arc = false;
    // Arcs only: the central angle in radians, the radius text as the record
    // writes it, and whether the arc really turns clockwise from start to
    // end. A record can only describe a clockwise arc, so an arc with
    // clockwise == false would be written as its own mirror image.
    double angle = 0;
    std::string radiusText;
    bool clockwise = true;

    // A line from (x1, y1) to (x2, y2).
    static SectionElement Line(double x1, double y1, double x2, double y2);
    // An arc turning clockwise from (x1, y1) to (x2, y2).
    static SectionElement Arc(
        double x1, double y1, double x2, double y2, double angle, std::string radiusText);

    // Runs the element the other way: swaps the end points; an arc then
    // turns the other way round.
    void Reverse();

    // The ElementRecord "start,x,y,type,end,x,y,angle,radius" with "%.4f"
    // coordinates and a "%.6f" angle; a line leaves the last two fields empty.
    std::string Record(const std::string& startName, const std::string& endName) const;
};

// Rounds a coordinate to the 4 decimals of a record ("-0.0000" becomes 0).
double RoundToRecord(double v);

} // namespace design
