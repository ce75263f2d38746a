// The two-digit data type code that names the kind of file exchanged with
// the instrument, and its description (string table of the tool).
#pragma once

#include <string>
#include <string_view>

namespace kes {

// Codes that have a meaning of their own; any other value is "unknown".
enum DataTypeCode : int {
    kTypeFixedPoint = 10, // .CPT
    kTypeHorizontal = 11, // .HLN
    kTypeVertical = 12, // .VLN
    kTypeCrossSection = 13, // .TLN
    kTypeSectionCheck = 14,
    kTypeSectionStakeout = 15,
    kTypeSectionSurvey = 16, // .OBS
    kTypeStakeStakeout = 17,
    kTypeHalveskFixedPoint = 20, // .UPT
    kTypeOstrelinFormat1 = 21,
    kTypeOstrelinFormat2 = 22,
    kTypePavriqueStakeout = 33, // .HSC / .csv
    kTypePavriqueCheck = 34, // .csv
    kTypeZendrellDesign = 35, // .DES / .des
    kTypeZendrellMeasure = 36, // .mes
    kTypeUnknown = 99,
};

// String id of the code's description: 171..185 for the listed codes,
// 170 ("Unkonwn file type") for 99 and every other value.
int DataTypeStringId(int code);

// The text shown for a code in the type field: two blanks, then the
// description from the string table.
std::string DataTypeCaption(int code);

// The code carried by the two characters after "DOWNLOAD" or "UPLOAD":
// read like atoi (leading blanks, optional sign, digits up to the first other
// character; 0 when there is none). Looks at no more than the two characters
// given; fewer than two give what they hold.
int ParseDataTypeCode(std::string_view twoChars);

} // namespace kes
