/*
 * Builds a DXF drawing as text in memory. Each Write call appends group code and value pairs
 * through Put to one string, and PutHandle gives each entity, vertex and SEQEND the next decimal
 * handle. Callers write the header, then the entities, then the footer, and then read Text().
 * DxfTextValue turns local 8-bit text into an ASCII value with escapes, and TextCharacterCount
 * counts characters for text widths.
 */
#include "CDataToDxf.h"

#include "platform/Numbers.h"
#include "platform/TextBytes.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace compute {

namespace {

    // Always four decimals, so 12.5 becomes "12.5000".
    std::string Coord(double v) { return plat::Format("%.4f", v); }

} // namespace

// Each pair takes two lines, so Put("0", "LINE") appends "0\r\nLINE\r\n".
void CDataToDxf::Put(const char* code, const std::string& value)
{
    text_ += code;
    text_ += "\r\n";
    text_ += value;
    text_ += "\r\n";
}

void CDataToDxf::PutHandle()
{
    // An int, not the 16-bit counter of old: a drawing of many points would
    // otherwise wrap to negative, repeated handles.
    Put("5", plat::Format("%d", NextHandle));
    // Post-increment: the first entity after construction gets handle 1 and leaves NextHandle at
    // 2.
    ++NextHandle;
}

void CDataToDxf::WriteHeader()
{
    Put("0", "SECTION");
    Put("2", "ENTITIES");
}

void CDataToDxf::WriteFooter()
{
    Put("0", "ENDSEC");
    Put("0", "EOF");
}

void CDataToDxf::WriteLine(double x1, double y1, double x2, double y2, const std::string& layer, int colour)
{
    Put("0", "LINE");
    PutHandle();
    Put("100", "AcDbEntity");
    Put("8", layer);
    Put("62", plat::Format("%d", colour));
    Put("100", "AcDbLine");
    Put("10", Coord(x1));
    Put("20", Coord(y1));
    Put("30", "0.0");
    Put("11", Coord(x2));
    Put("21", Coord(y2));
    Put("31", "0.0");
}

void CDataToDxf::WritePolyline(
    const std::vector<double>& x, const std::vector<double>& y, const std::string& layer, int colour)
{
    Put("0", "POLYLINE");
    PutHandle();
    Put("100", "AcDbEntity");
    Put("8", layer);
    Put("62", plat::Format("%d", colour));
    Put("100", "AcDb2dPolyline");
    Put("66", "1");
    Put("10", "0.0");
    Put("20", "0.0");
    Put("30", "0.0");
    // Flag 1 marks the polyline as closed, so the last vertex joins the first without being
    // repeated.
    Put("70", "1");
    // With four x and three y values, three VERTEX entries are written and the extra x is ignored.
    const std::size_t count = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < count; ++i) {
        Put("0", "VERTEX");
        PutHandle();
        Put("100", "AcDbEntity");
        Put("8", layer);
        Put("100", "AcDbVertex");
        Put("100", "AcDb2dVertex");
        Put("10", Coord(x[i]));
        Put("20", Coord(y[i]));
        Put("30", "0.0");
    }
    Put("0", "SEQEND");
    PutHandle();
    Put("100", "AcDbEntity");
    Put("8", layer);
}

void CDataToDxf::WriteText(double x, double y, double height, const std::string& text,
    const std::string& layer, int colour, const std::string& style, int horizontal, int vertical)
{
    Put("0", "TEXT");
    PutHandle();
    Put("100", "AcDbEntity");
    Put("8", layer);
    Put("62", plat::Format("%d", colour));
    if (!style.empty())
        Put("7", style);
    Put("73", plat::Format("%d", vertical));
    Put("72", plat::Format("%d", horizontal));
    Put("100", "AcDbText");
    Put("10", Coord(x));
    Put("20", Coord(y));
    Put("30", "0.0");
    Put("40", plat::Format("%.2f", height));
    Put("1", DxfTextValue(text));
}

std::string DxfTextValue(const std::string& text)
{
    const QString chars = plat::ToDisplay(text);
    std::string value;
    value.reserve(text.size());
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char16_t c = chars[i].unicode();
        // \U+ and \M+ are the escapes readers decode in a text value.
        const bool escapeStarts = c == u'\\' && i + 2 < chars.size()
            && QStringLiteral("UuMm").contains(chars[i + 1]) && chars[i + 2] == u'+';
        // For example, é becomes \U+00E9, and a backslash followed by M+ becomes \U+005C then M+,
        // so readers do not decode it as an escape.
        if (c == u'\r' || c == u'\n')
            value += ' ';
        else if (c < 0x80 && !escapeStarts)
            value += static_cast<char>(c);
        else
            value += plat::Format("\\U+%04X", static_cast<unsigned>(c));
    }
    return value;
}

std::size_t TextCharacterCount(const std::string& text)
{
    // toUcs4 joins a surrogate pair into one value, so a character outside the BMP counts once,
    // not twice.
    return static_cast<std::size_t>(plat::ToDisplay(text).toUcs4().size());
}

} // namespace compute
