// Writer of the chart image: an uncompressed 16-bit Windows bitmap (5-5-5,
// no colour table, rows bottom-up). Qt writes no 16-bit BMP, so the bytes are
// laid out here.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

class QIODevice;

namespace app {

struct BmpSize {
    int width = 0;
    int height = 0;
};

// The bitmap of an A4 portrait page at the screen's resolution, less a
// 30-pixel margin: (int)(dpiX * 8.3) - 30 by (int)(dpiY * 11.7) - 30.
// 96 dpi gives 766 x 1093.
BmpSize ChartBitmapSize(int dpiX, int dpiY);

// Bytes of one stored pixel row: width * 2 rounded up to a multiple of 4.
std::int64_t BmpRowBytes(int width);

// Whole file: the 54 header bytes plus RowBytes * height.
std::int64_t BmpFileSize(int width, int height);

// Whether a bitmap of this size can be written (both sides positive and the
// file size fits the header's 32-bit field).
bool BmpSizeIsWritable(int width, int height);

// The 14-byte file header followed by the 40-byte information header, all
// numbers little-endian. Empty when the size is not writable.
std::string BmpHeader16(int width, int height);

// A colour as a 16-bit pixel: bits 0-4 blue, 5-9 green, 10-14 red, the low
// three bits of each channel dropped.
std::uint16_t ToRgb555(QRgb colour);

// Writes `image` as a 16-bit BMP to `out`. Returns false, having written
// nothing, when the image size is not writable; false when a write fails.
bool WriteBmp16(QIODevice& out, const QImage& image);

// The file-name form (`path` in the local 8-bit encoding): writes through the
// safe-save helper, so a failed write leaves an existing file untouched. On
// failure returns false and puts a text naming the file into `error` when
// given.
bool SaveBmp16(const std::string& path, const QImage& image, std::string* error = nullptr);

// The save dialog's name rule: ".bmp" is appended unless the name already
// ends in exactly ".bmp" (case-sensitive: "plot.BMP" becomes "plot.BMP.bmp").
std::string WithBmpExtension(const std::string& path);

} // namespace app
