// Reading the tunnel cross-sections of a LandXML file: every
// <TunnelCoordGeom name="..."> element becomes one section whose Curve and
// Line children become ElementRecords.
#pragma once

#include "common/Block.h"
#include "design/LeftOutElements.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace design {

struct SectionLandXmlResult {
    // The sections in file order, at most the caller's slot count.
    std::vector<common::Block> sections;
    // Sections found beyond the slot count, left out with their elements.
    int droppedSections = 0;
    // Children that were not read, named by section and place ("\"T1\",
    // element 3 (Spiral)", counting the section's children from 1): other
    // kinds (spirals), or curves and lines without the points they need as
    // two numbers each.
    LeftOutElements skippedElements;
    // Names of the sections that could not be made clockwise with all their
    // arcs (see RunsClockwise).
    std::vector<std::string> notClockwise;
    // False when the file could not be opened or read, is not well-formed
    // XML (the error gives the line and column), or was refused before it
    // was read (a document type of its own, a tag far beyond LandXML);
    // `error` says why.
    bool ok = true;
    QString error;
};

// Reads the text of a LandXML file with a streaming XML reader in one pass
// (any line ends, any layout of tags and attributes; a file that is not
// well-formed XML is not read at all). For each TunnelCoordGeom, named by its "name"
// attribute (commas and line breaks turned to blanks, so that the .TLN file
// keeps the name whole), its children:
// - <Curve rot="cw|ccw" radius="r"> with <Start>, <Center> and <End>, each
//   "northing easting" (any white space between) or given by the pntRef of
//   a CgPoint of the file: an arc with X = easting,
//   Y = northing, the central angle measured about the centre in the curve's
//   turning sense (start equal to end is a full circle), the radius text as
//   written (measured from the centre when missing or unfit for a record);
// - <Line> with <Start> and <End>: a line;
// - anything else, and a point that is missing or whose first two values
//   are not numbers, is left out and named in skippedElements.
// Each section is then turned round when its curves mostly run counter-
// clockwise (or, without curves, when it runs counter-clockwise), since a
// record describes clockwise arcs only. Point names run on through the whole
// file: element k of the file (counted from 0) goes from PointName(k) to
// PointName(k + 1). A file without TunnelCoordGeom gives no section.
SectionLandXmlResult ReadSectionLandXml(std::string_view text, int slotCount = 1000);

// The same for the named file; ok == false when it cannot be opened or read.
SectionLandXmlResult ReadSectionLandXmlFile(const QString& path, int slotCount = 1000);

} // namespace design
