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
    // The distinct elements found in the drawing (exact repeats read once).
    int found = 0;
    // The section's ElementRecords, joined into one outline (see
    // ChainOutline); empty when the drawing holds no usable element.
    std::vector<std::string> records;
    // Elements that could not be joined to the outline: the first of them
    // ends the records as it is, the others are left out.
    int unjoined = 0;
    // False when no direction makes the joined outline and all its arcs
    // clockwise (an arc turns against the others): the records then hold
    // an arc the wrong way round.
    bool clockwise = true;
    // All elements joined, but the outline does not end where it began (a
    // section without its invert, say). False when elements were left
    // unjoined: `unjoined` tells that.
    bool open = false;
    // The drawing's units, the header's $INSUNITS (0 when it has none);
    // unitsKnown when they are a length this reader knows, and the records
    // then hold metres. Otherwise the numbers are kept as drawn.
    int units = 0;
    bool unitsKnown = false;
    // LINE, ARC and POLYLINE entities left out because an integer group
    // held no integer of its range (a bad VERTEX spoils its polyline).
    int unusableEntities = 0;
    // The file stopped making sense as DXF before its end; what came before
    // was read.
    bool malformed = false;
    // False when the file could not be opened or read; `error` names it.
    bool ok = true;
    QString error;
};

// Reads the drawing from the bytes of an ASCII DXF file (R12 and later).
// Entities of the ENTITIES section (and any outside a section) are read;
// block definitions are not part of the drawing and are skipped, and so are
// the entities of paper-space layouts (group 67 = 1: sheet frames, title
// blocks). Lengths are read in metres from the units the header's $INSUNITS
// declares (millimetres, centimetres, metres, inches, feet ...); a drawing
// without units, or with units unknown here, keeps its numbers.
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
// a positive radius are left out, and so is an element that repeats an
// earlier one exactly. Every integer group (flags 70 among them) must hold
// an integer within its type's range, or its entity is left out whole.
// Coordinates, radii and angles are read as leading decimal numbers.
// The pairs are read one at a time and only the elements are kept, so memory
// grows with the elements found; time is linear in the text and n log n in
// the elements, whatever their coordinates.
SectionDxfResult ReadSectionDxf(std::string_view text);

// The same for the named file; ok == false, with nothing found, when it
// cannot be opened or read. The file's bytes are let go before the outline
// is built.
SectionDxfResult ReadSectionDxfFile(const QString& path);

} // namespace design
