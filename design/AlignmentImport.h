// What the import of an alignment page (horizontal or vertical) has read,
// before the page changes.
#pragma once

#include "common/Block.h"
#include "design/ImportKind.h"
#include "design/ImportedEntries.h"
#include "design/LeftOutElements.h"

#include <QString>
#include <string>
#include <vector>

namespace design {

struct AlignmentImport {
    // False when the file could not be opened or read: nothing else is set,
    // and the page must stay as it was.
    bool ok = true;
    QString error;
    // What the page is to hold, in list order; at most the slot count.
    ImportedEntries alignments;
    // Alignments found beyond the slot count and left out.
    int droppedAlignments = 0;
    // Lines of a RoadFile that were not read: the page tells the user.
    common::LinesNotRead notRead;
    // LandXML: elements left out because their texts cannot be stored or
    // are no numbers, named by their alignment and place.
    LeftOutElements refusedElements;
    // The file is of another page's kind (by its name or its records): not
    // read, and the page must stay as it was.
    OtherKind otherKind;
};

// A reader's result as an import. A file that failed part-way is not
// imported at all: on failure only the error is kept.
AlignmentImport MakeAlignmentImport(
    bool ok, const QString& error, std::vector<common::Block> alignments, int droppedAlignments);

// The import of a RoadFile (.HLN, .VLN) of at most `slotCount` alignments
// for the page of `pageKind` (Alignment or Profile), read in place: a file
// whose records are of another kind is refused (otherKind).
AlignmentImport ReadRoadFileImport(const QString& path, int slotCount, common::BlockFileKind pageKind);

} // namespace design
