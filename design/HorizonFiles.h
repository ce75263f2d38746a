// The horizontal alignment page's file work without its window: reading the
// chosen import file whole before the page changes, and the name and the
// writing of the export's .HLN file.
#pragma once

#include "common/Block.h"
#include "design/AlignmentImport.h"

#include <QString>
#include <string>
#include <vector>

namespace design {

// Read whole before the page changes; see AlignmentImport.
using HorizonImport = AlignmentImport;

// Reads the named file with the reader the import dialog's filter index
// chooses (not the file's extension): 1 the .HLN RoadFile, any other LandXML.
HorizonImport ReadHorizonImport(const QString& path, int filterIndex, int slotCount = 100);

// The file the export writes for the name chosen in its save dialog: the
// name itself when its last four characters are exactly ".HLN", otherwise
// the name with ".HLN" appended ("a.hln" gives "a.hln.HLN").
std::string HlnExportPath(const std::string& chosen);

// Writes the .HLN file of `alignments` (list order; all of them counted in
// "BeginRoad", those without records written without a block) through the
// safe save: true only when every byte reached the disk; otherwise an
// existing file keeps its old content and *error names the file.
bool SaveHorizonFile(
    const QString& path, const std::vector<common::Block>& alignments, QString* error = nullptr);

} // namespace design
