// The vertical alignment page's file work without its window: reading the
// chosen import file whole before the page changes, and the name of the
// export's .VLN file.
#pragma once

#include "common/Block.h"
#include "design/AlignmentImport.h"

#include <QString>
#include <string>
#include <vector>

namespace design {

// Read whole before the page changes; see AlignmentImport.
using VerticalImport = AlignmentImport;

// Reads the named file with the reader the import dialog's filter index
// chooses (not the file's extension): 1 the .VLN RoadFile, any other the
// vertical profiles of a LandXML file.
VerticalImport ReadVerticalImport(const QString& path, int filterIndex, int slotCount = 100);

// The file the export writes for the name chosen in its save dialog: the
// name itself when its last four characters are exactly ".VLN", otherwise
// the name with ".VLN" appended ("a.vln" gives "a.vln.VLN").
std::string VlnExportPath(const std::string& chosen);

} // namespace design
