// String ids of the design pages' imports: what an import found or left out.
#pragma once

namespace res {

// An alignment import found no alignment; %s is the file. The page stays.
constexpr int IDS_IMPORT_NO_ALIGNMENT = 41200;
// A cross-section import found no section; %s is the file. The page stays.
constexpr int IDS_IMPORT_NO_SECTION = 41201;
// The file is of another page's kind; the first %s is the file, the second
// the kind it holds (IDS_KIND_*), the third the page's kind. The page stays.
constexpr int IDS_IMPORT_OTHER_KIND = 41204;
// The file's records are not of the page's kind, and what they are is not
// plain; the first %s is the file, the second the page's kind. The page stays.
constexpr int IDS_IMPORT_NOT_PAGE_KIND = 41205;
// The chosen path is no regular file (a folder, a device, a FIFO); %s is
// the path. The page stays.
constexpr int IDS_IMPORT_NOT_A_FILE = 41210;
// The kinds of block file, as the two messages above name them.
constexpr int IDS_KIND_ALIGNMENT = 41206;
constexpr int IDS_KIND_PROFILE = 41207;
constexpr int IDS_KIND_SECTION = 41208;
constexpr int IDS_KIND_MEASUREMENT = 41209;
// Elements left out because their texts cannot be stored; %s is the file,
// the elements follow the text.
constexpr int IDS_IMPORT_ELEMENTS_LEFT_OUT = 41202;
// The cross-section file was opened but could not be read; %s is the reason,
// naming the file.
constexpr int IDS_SECTION_READ_FAILED = 41203;

// Why a LandXML file was not read at all, after the file's name (QString
// arguments %1, %2, ...).
// Not well-formed XML: %1 line, %2 column, %3 the XML reader's own words.
constexpr int IDS_LANDXML_NOT_WELL_FORMED = 41250;
// A document type with declarations of its own: %1 line, %2 column.
constexpr int IDS_LANDXML_INTERNAL_SUBSET = 41251;
// A tag beyond the attribute or namespace limit: %1 the limit.
constexpr int IDS_LANDXML_TAG_TOO_LARGE = 41252;
// Elements nested beyond the limit: %1 the limit, %2 line, %3 column.
constexpr int IDS_LANDXML_TOO_DEEP = 41253;
// Cross-section elements that could not be read; %s is the file, the
// elements follow the text.
constexpr int IDS_SECTION_ELEMENTS_LEFT_OUT = 41254;

} // namespace res
