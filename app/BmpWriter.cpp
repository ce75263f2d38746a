/*
 * Turns a QImage into the bytes of an uncompressed 16-bit BMP and saves them. The size helpers
 * compute the row stride and the file size in 64-bit arithmetic, and BmpSizeIsWritable checks
 * those results before any byte goes out. BmpHeader16 emits the 54 header bytes through the
 * little-endian PutU16 and PutU32 helpers. WriteBmp16 then writes the rows as RGB555, bottom row
 * first. SaveBmp16 hands WriteBmp16 to the safe-save helper, which supplies the device it writes
 * to.
 */
#include "BmpWriter.h"

#include "platform/Prompter.h"
#include "platform/SafeSave.h"

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <limits>

namespace app {

namespace {

    constexpr int kHeaderBytes = 54; // 14-byte file header + 40-byte information header

    // Only the low 16 bits of v are written, least significant byte first: 0x1234 gives the bytes
    // 0x34, 0x12.
    void PutU16(std::string& out, std::uint32_t v)
    {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>((v >> 8) & 0xff));
    }

    void PutU32(std::string& out, std::uint32_t v)
    {
        // The low half goes first, so 54 becomes the bytes 36 00 00 00.
        PutU16(out, v & 0xffff);
        PutU16(out, v >> 16);
    }

} // namespace

BmpSize ChartBitmapSize(int dpiX, int dpiY)
{
    // The products are truncated before the margin is taken off.
    return { static_cast<int>(dpiX * 8.3) - 30, static_cast<int>(dpiY * 11.7) - 30 };
}

// The 64-bit cast keeps width * 2 from overflowing int. For width 766: (1532 + 3) / 4 * 4 = 1532,
// so there is no padding. For width 3: (6 + 3) / 4 * 4 = 8, so there are two padding bytes.
std::int64_t BmpRowBytes(int width) { return (static_cast<std::int64_t>(width) * 2 + 3) / 4 * 4; }

std::int64_t BmpFileSize(int width, int height) { return kHeaderBytes + BmpRowBytes(width) * height; }

bool BmpSizeIsWritable(int width, int height)
{
    // The 766 x 1093 chart gives 54 + 1532 * 1093 = 1,674,530 bytes. Comparing in 64 bits catches
    // sizes whose product would wrap a 32-bit field.
    return width > 0 && height > 0 && BmpFileSize(width, height) <= std::numeric_limits<std::uint32_t>::max();
}

std::string BmpHeader16(int width, int height)
{
    // Returning early keeps the uint32 casts below in range, because both sides are positive and
    // the file size fits 32 bits.
    if (!BmpSizeIsWritable(width, height))
        return {};
    std::string h;
    h.reserve(kHeaderBytes);
    h += "BM";
    PutU32(h, static_cast<std::uint32_t>(BmpFileSize(width, height))); // bfSize
    PutU16(h, 0); // bfReserved1
    PutU16(h, 0); // bfReserved2
    PutU32(h, kHeaderBytes); // bfOffBits
    PutU32(h, 40); // biSize
    PutU32(h, static_cast<std::uint32_t>(width));
    PutU32(h, static_cast<std::uint32_t>(height)); // positive: rows stored bottom-up
    PutU16(h, 1); // biPlanes
    PutU16(h, 16); // biBitCount
    PutU32(h, 0); // biCompression: uncompressed
    PutU32(h, 0); // biSizeImage
    PutU32(h, 0); // biXPelsPerMeter
    PutU32(h, 0); // biYPelsPerMeter
    PutU32(h, 0); // biClrUsed
    PutU32(h, 0); // biClrImportant
    return h;
}

std::uint16_t ToRgb555(QRgb colour)
{
    // Each channel keeps its top five bits and the top bit of the result stays zero. White (255,
    // 255, 255) gives 31 << 10 | 31 << 5 | 31 = 0x7FFF.
    return static_cast<std::uint16_t>(
        ((qRed(colour) >> 3) << 10) | ((qGreen(colour) >> 3) << 5) | (qBlue(colour) >> 3));
}

bool WriteBmp16(QIODevice& out, const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    const std::string header = BmpHeader16(width, height);
    if (header.empty() || !plat::WriteAll(out, header))
        return false;

    // The conversion lets every scanline be read as QRgb values, whatever the source format is.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Padding bytes stay zero; one buffer serves every row.
    std::string row(static_cast<std::size_t>(BmpRowBytes(width)), '\0');
    // The loop runs from the last image row to the first because the header's positive height
    // declares bottom-up storage.
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint16_t p = ToRgb555(line[x]);
            // Each pixel is stored low byte first, matching the header's little-endian numbers.
            row[2 * x] = static_cast<char>(p & 0xff);
            row[2 * x + 1] = static_cast<char>(p >> 8);
        }
        if (!plat::WriteAll(out, row))
            return false;
    }
    return true;
}

bool SaveBmp16(const std::string& path, const QImage& image, std::string* error)
{
    QString message;
    const bool ok = plat::SafeSave(
        QString::fromLocal8Bit(path), [&image](QIODevice& out) { return WriteBmp16(out, image); }, &message);
    // error is written only on failure and only when it is non-null; on success it keeps its old
    // content.
    if (!ok && error)
        *error = message.toLocal8Bit().toStdString();
    return ok;
}

std::string WithBmpExtension(const std::string& path) { return plat::WithExtension(path, ".bmp"); }

} // namespace app
