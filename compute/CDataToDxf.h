// A minimal DXF text writer: one ENTITIES section of LINE, closed 2D
// POLYLINE and TEXT entities, no HEADER, TABLES or BLOCKS. Layers and the
// text style are referenced by name only. Lines end in CR LF, group code and
// value alternating; handles are decimal and numbered from 1 in writing
// order, VERTEX and SEQEND included.
#pragma once

#include <string>
#include <vector>

namespace compute {

class CDataToDxf {
public:
    // The handle of the next entity; 1 after construction.
    int NextHandle = 1;

    // "0 SECTION 2 ENTITIES" and "0 ENDSEC 0 EOF".
    void WriteHeader();
    void WriteFooter();

    // One LINE from (x1, y1) to (x2, y2); coordinates "%.4f", colour an
    // AutoCAD colour index.
    void WriteLine(double x1, double y1, double x2, double y2, const std::string& layer, int colour);

    // One closed POLYLINE with a VERTEX per point (x[i], y[i]), then SEQEND,
    // all on `layer`. The shorter of x and y sets the vertex count.
    void WritePolyline(
        const std::vector<double>& x, const std::vector<double>& y, const std::string& layer, int colour);

    // One TEXT with its insertion point at (x, y); height "%.2f"; group 7
    // only for a non-empty style; `horizontal` goes to group 72, `vertical`
    // to group 73. `text` (local 8-bit encoding) is written as DxfTextValue.
    void WriteText(double x, double y, double height, const std::string& text, const std::string& layer,
        int colour, const std::string& style, int horizontal, int vertical);

    // Everything written so far.
    const std::string& Text() const { return text_; }

private:
    void Put(const char* code, const std::string& value);
    void PutHandle();

    std::string text_;
};

// A text (bytes in the local 8-bit encoding) as a DXF value that readers
// decode alike whatever code page they assume: ASCII as it is, every other
// character as \U+XXXX of its UTF-16 code units (upper-case hex), a
// backslash that would start such an escape as \U+005C, and line breaks as
// blanks, since a break would end the value.
std::string DxfTextValue(const std::string& text);

// The number of characters of a text in the local 8-bit encoding (not of its
// bytes): what a drawn text's width goes by.
std::size_t TextCharacterCount(const std::string& text);

} // namespace compute
