// The horizontal geometry of a LandXML file as AlignmentRecord lines: one
// alignment per Alignment element, one record per Line, Curve and Spiral of
// its CoordGeom, and a closing End Point record. Read with a streaming XML
// reader in one pass; missing attributes give empty fields, and a file that
// is not well-formed XML is not read at all.
#pragma once

#include "common/Block.h"
#include "design/LeftOutElements.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace design {

struct HorizonLandXmlResult {
    // The alignments in file order, at most the slot count.
    std::vector<common::Block> alignments;
    // Alignments found beyond the slot count and left out.
    int droppedAlignments = 0;
    // Elements left out because a text of their record would not read back
    // from the .HLN file or is no value a typed element could hold: the
    // alignment's name and which element ("\"Main\", element 2 (Curve)").
    LeftOutElements refusedElements;
    // False when the file could not be opened or read, is not well-formed
    // XML (the error gives the line and column), or was refused before it
    // was read (a document type of its own, a tag far beyond LandXML);
    // nothing else is set.
    bool ok = true;
    QString error;
};

// Reads the alignments of a LandXML text (any line ends, any layout of tags
// and attributes). Each Alignment element is one alignment (one inside
// another ends where the next begins), named by its name attribute (a comma
// or line break in it becomes a blank, as the .HLN file can hold it); the
// children of its first CoordGeom give its records:
//   Line    staStart,0,99999999.999,N,E
//   Curve   staStart,1,[-]radius,N,E         "-" when rot is "ccw" (any
//                                            sign the file wrote dropped)
//   Spiral  staStart,2,[-]radiusStart,N,E    the same; INF (any case, blanks
//                                            around it) gives 99999999.999
//   end     staStart + length "%.6f",3,99999999.999,N,E of the last End
// N,E being the first two values of the element's Start (its End for the end
// record), separated in the file by any white space, or of the CgPoint that
// its pntRef names. Values are copied as XML gives them; an element without
// staStart gets the chainage reached by the lengths before it ("%.6f"). A
// record that would not read back, or whose chainage, radius, N or E is no
// number, is left out and named in refusedElements. An alignment without
// elements gets no records.
HorizonLandXmlResult ReadHorizonLandXml(std::string_view bytes, int slotCount = 100);

// The same for a named file; ok is false with an error naming the file when
// it cannot be opened or read.
HorizonLandXmlResult ReadHorizonLandXmlFile(const QString& path, int slotCount = 100);

} // namespace design
