// String ids of the design pages' imports: what an import found or left out.
#pragma once

namespace res {

// An alignment import found no alignment; %s is the file. The page stays.
constexpr int IDS_IMPORT_NO_ALIGNMENT = 41200;
// A cross-section import found no section; %s is the file. The page stays.
constexpr int IDS_IMPORT_NO_SECTION = 41201;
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
