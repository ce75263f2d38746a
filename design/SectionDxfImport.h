// Reading one design cross-section out of a DXF drawing: the LINE, ARC and
// POLYLINE entities of the drawing are joined into one clockwise outline
// whose points are named A, B, C ...
#pragma once

#include "design/SectionElement.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// Name of the one section a DXF import gives.
inline constexpr const char* kDxfSectionName = "Sect";

struct SectionDxfResult {
    // The elements found, in drawing order, each running the way its arc
    // turns clockwise (lines as drawn).
    std::vector<SectionElement> found;
    // The section's ElementRecords, joined into one outline (see
    // ChainOutline); empty when the drawing holds no usable element.
    std::vector<std::string> records;
    // Elements that could not be joined to the outline: the first of them
    // ends the records as it is, the others are left out.
    int unjoined = 0;
    // The file stopped making sense as DXF before its end; what came before
    // was read.
    bool malformed = false;
    // False when the file could not be opened or read; `error` names it.
    bool ok = true;
    QString error;
};

// Reads the drawing from the bytes of an ASCII DXF file (R12 and later).
// Entities of the ENTITIES section (and any outside a section) are read;
// block definitions are not part of the drawing and are skipped.
// - LINE: from its start (10, 20) to its end (11, 21).
// - ARC: centre (10, 20), radius 40, angles 50 to 51 in degrees counter-
//   clockwise; it becomes a clockwise curve from its end angle's point to its
//   start angle's point, central angle 51 - 50 brought into (0, 360].
// - POLYLINE with its VERTEX entities up to SEQEND: one element per segment;
//   a vertex's bulge (42) bends the segment that starts there (|bulge| below
//   1e-7 is straight), central angle 4*atan(|bulge|); a closed polyline
//   (70 bit 1) gets its closing segment. Spline frame points (vertex flag
//   16) are not on the line and are skipped, and so are polygon and polyface
//   meshes, which are no outlines.
// An extrusion direction pointing down (230 < 0) mirrors the x of ARC and
// POLYLINE, as CAD programs draw them. Zero-length segments and arcs without
// a positive radius are left out.
SectionDxfResult ReadSectionDxf(std::string_view text);

// The same for the named file; ok == false, with nothing found, when it
// cannot be opened or read.
SectionDxfResult ReadSectionDxfFile(const QString& path);

} // namespace design
