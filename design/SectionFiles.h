// The cross-section page's file work without its window: which reader an
// import uses, reading the chosen file whole before the page changes, and
// the name and the writing of the export's file.
#pragma once

#include "common/Block.h"
#include "design/ImportKind.h"
#include "design/ImportedEntries.h"
#include "design/LeftOutElements.h"

#include <QString>
#include <string>
#include <vector>

namespace design {

enum class SectionFileKind { Tln, Dxf, LandXml };

// The reader of a filter index: 1 .TLN, 2 DXF, any other LandXML. The page
// lets a file's extension name the index first (ImportFilterOfFile).
SectionFileKind SectionFileKindOfFilter(int filterIndex);

struct SectionImport {
    // False when the file could not be opened or read: nothing else is set,
    // and the page must stay as it was.
    bool ok = true;
    QString error;
    // What the page is to hold, in list order; at most the slot count.
    ImportedEntries sections;
    // Sections found beyond the slot count and left out.
    int droppedSections = 0;
    // .TLN: lines that were not read; the page tells the user.
    common::LinesNotRead notRead;
    // DXF: elements that could not be joined into the outline; the section
    // is then refused (no section).
    int unjoinedElements = 0;
    // DXF: every element joined, but the outline does not close; the page
    // says so as it does for unjoined elements.
    bool outlineOpen = false;
    // DXF: the section refused because its outline could not be made
    // clockwise with all its arcs (there is then no section). LandXML: the
    // sections imported whose records hold an arc turned round.
    std::vector<std::string> notClockwise;
    // LandXML: elements that could not be read, named by section and place.
    LeftOutElements unreadElements;
    // The file is of another page's kind (by its name, or .TLN records that
    // are none of them an element): not read, the page must stay as it was.
    OtherKind otherKind;
};

// Reads the named file with the reader of `kind`:
// - .TLN: the CrossSectionFile blocks; records that are no element are left
//   out and told in notRead;
// - DXF: one section "Sect" holding the joined outline, none when the
//   drawing holds no usable LINE, POLYLINE or ARC, when elements are left
//   over (unjoinedElements) or when an arc turns against the outline
//   (notClockwise);
// - LandXML: one section per TunnelCoordGeom.
SectionImport ReadSectionImport(const QString& path, SectionFileKind kind, int slotCount = 1000);

// The file the export writes for the name chosen in its save dialog: the
// name itself when its last four characters are exactly ".TLN", otherwise
// the name with ".TLN" appended ("a.tln" gives "a.tln.TLN").
std::string TlnExportPath(const std::string& chosen);

// Writes the .TLN file of `sections` (list order; sections without records
// are left out) through the safe save: true only when every byte reached the
// disk; otherwise an existing file keeps its old content and *error names
// the file and the reason.
bool SaveSectionFile(
    const QString& path, const std::vector<common::Block>& sections, QString* error = nullptr);

} // namespace design
