/*
 * Builds line and arc elements whose end points are rounded through the record's own formatting,
 * so ends compare equal exactly when Record writes them alike. Arc reuses Line for the rounding
 * and then adds the angle and radius text. Reverse swaps the ends and flips an arc's direction.
 */
#include "design/SectionElement.h"

#include "design/ImportNumbers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace design {

double RoundToRecord(double v)
{
    // For example, 1.23456 formats as "1.2346" and parses back as 1.2346.
    const std::string text = FormatDecimals(v, 4);
    double r = 0;
    // The text is a plain fixed-point number, or "inf"/"nan", which stay 0.
    std::from_chars(text.data(), text.data() + text.size(), r);
    // For example, -0.00001 formats as "-0.0000" and parses as -0, which compares equal to 0 and
    // comes back as 0.0.
    return r == 0 || !std::isfinite(r) ? 0.0 : r; // no negative zero: it would print as "-0.0000"
}

SectionElement SectionElement::Line(double x1, double y1, double x2, double y2)
{
    SectionElement e;
    e.startX = RoundToRecord(x1);
    e.startY = RoundToRecord(y1);
    e.endX = RoundToRecord(x2);
    e.endY = RoundToRecord(y2);
    return e;
}

SectionElement SectionElement::Arc(
    double x1, double y1, double x2, double y2, double angle, std::string radiusText)
{
    SectionElement e = Line(x1, y1, x2, y2);
    e.arc = true;
    e.angle = angle;
    e.radiusText = std::move(radiusText);
    return e;
}

void SectionElement::Reverse()
{
    std::swap(startX, endX);
    std::swap(startY, endY);
    // Lines have no direction flag to flip.
    if (arc)
        clockwise = !clockwise;
}

std::string SectionElement::Record(const std::string& startName, const std::string& endName) const
{
    std::string r = startName;
    r += ',' + FormatDecimals(startX, 4) + ',' + FormatDecimals(startY, 4);
    r += arc ? ",1," : ",0,";
    r += endName + ',' + FormatDecimals(endX, 4) + ',' + FormatDecimals(endY, 4) + ',';
    if (arc)
        r += FormatDecimals(angle, 6) + ',' + radiusText;
    else
        r += ',';
    return r;
}

} // namespace design
