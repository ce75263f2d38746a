/*
 * Maps a data type code to the id of its string resource and to the caption shown for it, and
 * reads a code from the first two characters of text, as a header gives it.
 */
#include "exchange/DataTypeCode.h"

#include "platform/Resources.h"

namespace kes {

// Any code not listed, zero included, gets id 170, so every code has a caption.
int DataTypeStringId(int code)
{
    switch (code) {
    case kTypeFixedPoint:
        return 171;
    case kTypeHorizontal:
        return 172;
    case kTypeVertical:
        return 173;
    case kTypeCrossSection:
        return 174;
    case kTypeSectionCheck:
        return 175;
    case kTypeSectionStakeout:
        return 176;
    case kTypeSectionSurvey:
        return 177;
    case kTypeStakeStakeout:
        return 178;
    case kTypeHalveskFixedPoint:
        return 179;
    case kTypeOstrelinFormat1:
        return 180;
    case kTypeOstrelinFormat2:
        return 181;
    case kTypePavriqueStakeout:
        return 182;
    case kTypePavriqueCheck:
        return 183;
    case kTypeZendrellDesign:
        return 184;
    case kTypeZendrellMeasure:
        return 185;
    default:
        return 170;
    }
}

std::string DataTypeCaption(int code) { return "  " + plat::LoadString(DataTypeStringId(code)); }

// Only the first two characters count: leading white space, an optional sign, then digits.
int ParseDataTypeCode(std::string_view twoChars)
{
    std::string_view s = twoChars.substr(0, 2);
    std::size_t i = 0;
    while (i < s.size()
        && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n' || s[i] == '\v' || s[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Digits stop at the first non-digit: " 7" gives 7, "-3" gives -3, and "ab" or empty text
    // gives 0. Two characters cannot overflow.
    int value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        value = value * 10 + (s[i] - '0');
    return negative ? -value : value;
}

} // namespace kes
