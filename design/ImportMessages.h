// What the design pages' imports tell the user, each message naming the file.
#pragma once

#include "common/Block.h"
#include "common/BlockFileKind.h"
#include "design/LeftOutElements.h"
#include "res/ImportIds.h"

#include <cstddef>
#include <string>
#include <vector>

namespace design {

// Nothing to import: message `stringId` with the file in place of "%s"
// (exclamation icon). The page is left as it was.
void TellNothingFound(int stringId, const std::string& path);

// Entries beyond the page's slots were left out: message `stringId` with the
// number the file held (kept + dropped) in place of "%d", and the file.
// Nothing when none was dropped.
void TellImportLeftOut(int stringId, const std::string& path, std::size_t kept, int dropped);

// Elements left out: message `stringId` (the file in place of "%s") and the
// named ones, one a line, with the number in all when not all are named.
// Nothing when there are none.
void TellElementsLeftOut(const std::string& path, const LeftOutElements& elements,
    int stringId = res::IDS_IMPORT_ELEMENTS_LEFT_OUT);

// A message of the import from the string table, with the file after it.
void TellAboutFile(int stringId, const std::string& path, bool stop);

// The file is of another page's kind: message IDS_IMPORT_OTHER_KIND naming
// `fileKind`, or IDS_IMPORT_NOT_PAGE_KIND when that is Unknown (stop icon).
void TellOtherKind(const std::string& path, common::BlockFileKind fileKind, common::BlockFileKind pageKind);

// How many record lines of the file were left out, and where the reading
// stopped with lines after it unread (exclamation icon); nothing when every
// line was read.
void TellLinesNotRead(const std::string& path, const common::LinesNotRead& notRead);

} // namespace design
