// String ids of the cross-section files and imports.
#pragma once

namespace res {

// Filter of the import dialog: .TLN, DXF, LandXML (index 1, 2, 3).
constexpr int IDS_SECTION_IMPORT_FILTER = 20402;
// Filter of the export's save dialog.
constexpr int IDS_SECTION_EXPORT_FILTER = 20404;
// The file chosen for an import cannot be opened.
constexpr int IDS_FILE_IN_USE = 20450;
// The DXF elements do not join into one outline.
constexpr int IDS_SECTION_NOT_CLOSED = 20451;
// The export could not write its file; %s is the reason, naming the file.
constexpr int IDS_SECTION_SAVE_FAILED = 20452;
// The file the export is about to write exists; %s is its path.
constexpr int IDS_SECTION_REPLACE_FILE = 20453;
// An import found more sections than the page has slots; %d is that count.
constexpr int IDS_SECTION_TOO_MANY = 20454;
// Sections whose outline could not be made clockwise; %s names them.
constexpr int IDS_SECTION_NOT_CLOCKWISE = 20455;
// A DXF import found no outline to read; the page stays as it was.
constexpr int IDS_SECTION_NO_OUTLINE = 20456;
// A DXF import left elements over that do not join the outline; %d is their
// number. The page stays as it was.
constexpr int IDS_SECTION_STRAY_ELEMENTS = 20457;
// A DXF section refused because an arc turns against the outline; %s names
// it. The page stays as it was.
constexpr int IDS_SECTION_NOT_CLOCKWISE_REFUSED = 20458;

} // namespace res
