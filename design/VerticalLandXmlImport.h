// Reading the vertical profiles of a LandXML file: every <ProfAlign name="...">
// becomes one vertical alignment whose PVI, ParaCurve and CircCurve elements
// become ProfileRecords. Read with a streaming XML reader in one pass: what it
// does not recognise is passed over, and a file that is not well-formed XML
// is not read at all.
#pragma once

#include "common/Block.h"
#include "design/LeftOutElements.h"

#include <QString>
#include <string_view>

namespace design {

struct VerticalLandXmlResult {
    // The profiles in file order, at most the caller's slot count.
    std::vector<common::Block> profiles;
    // Profiles found beyond the slot count, left out with their records.
    int droppedProfiles = 0;
    // PVI, ParaCurve and CircCurve elements left out because their text is
    // not two numbers: the profile's name and which element ("\"P1\",
    // element 3 (PVI)", counting those three kinds from 1).
    LeftOutElements refusedElements;
    // False when the file could not be opened or read, is not well-formed
    // XML (the error gives the line and column), or was refused before it
    // was read (a document type of its own, a tag far beyond LandXML);
    // `error` says why.
    bool ok = true;
    QString error;
};

// Reads the text of a LandXML file (any line ends, any layout of tags and
// attributes). Each profile is named by the name attribute of its start tag
// (a comma or line break in it becomes a blank, since the .VLN file cannot
// hold one). Each element's text holds the station and elevation of its
// point, separated by any white space (an element whose first two values
// are not numbers is left out and named in refusedElements); records are,
// in order:
// - the first point, its station and elevation texts as written;
// - each further PVI, the same way, except the one just before a ParaCurve
//   with a radius in its desc attribute (it is that curve's start and
//   reference) and the one just after such a curve (it ends the curve);
// - a ParaCurve with a radius d in its desc attribute and its length L: the
//   point at the reference station plus the tangent length T = R tan(θ/2)
//   (R = |d|, θ = L/R), its elevation corrected towards the chord to the
//   elevation of the element that follows, radius -d, tangent length T;
// - a CircCurve with its radius d and length L: its station and elevation,
//   radius -d, tangent length R tan(θ/2);
// - a ParaCurve or CircCurve without a radius (a standard LandXML parabola):
//   its station and elevation, the radius L / (g1 - g2) from the grades to
//   the points before and after it (0 when they do not change or a
//   neighbour is missing), tangent length L / 2; a crest is positive, as
//   the same curve with its radius in desc (negative there) gives it;
// - the last point of the profile, texts as written.
// Computed fields are "%.6f"; the fixed fields of plain points "0.0000".
// A profile without any point gets its name and no records.
VerticalLandXmlResult ReadVerticalLandXml(std::string_view bytes, int slotCount = 100);

// The same for the named file; ok == false when it cannot be opened or read.
VerticalLandXmlResult ReadVerticalLandXmlFile(const QString& path, int slotCount = 100);

} // namespace design
