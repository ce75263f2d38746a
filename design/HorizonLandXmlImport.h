// The horizontal geometry of a LandXML file as AlignmentRecord lines: one
// alignment per Alignment element, one record per Line, Curve and Spiral of
// its CoordGeom, and a closing End Point record. Read with a streaming XML
// reader in one pass; missing attributes give empty fields, and a file that
// stops being XML gives what came before.
#pragma once

#include "common/Block.h"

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
    // False when the file could not be opened or read; nothing else is set.
    bool ok = true;
    QString error;
};

// Reads the alignments of a LandXML text (any line ends, any layout of tags
// and attributes). Each Alignment element is one alignment (an unclosed one
// ends where the next begins), named by its name attribute; the children of
// its first CoordGeom give its records:
//   Line    staStart,0,99999999.999,N,E
//   Curve   staStart,1,[-]radius,N,E         "-" when rot is "ccw"
//   Spiral  staStart,2,[-]radiusStart,N,E    "-" when rot is "ccw"; INF gives
//                                            99999999.999
//   end     staStart + length "%.6f",3,99999999.999,N,E of the last End
// N,E being the first two values of the element's Start (its End for the end
// record), separated in the file by any white space. Values are copied as
// written, entity references included; an element without staStart gets the
// chainage reached by the lengths before it ("%.6f"). An alignment without
// elements gets no records.
HorizonLandXmlResult ReadHorizonLandXml(std::string_view bytes, int slotCount = 100);

// The same for a named file; ok is false with an error naming the file when
// it cannot be opened or read.
HorizonLandXmlResult ReadHorizonLandXmlFile(const QString& path, int slotCount = 100);

} // namespace design
