/*
 * Checks the 16-bit BMP writer in several ways: the 54-byte header for chart sizes taken from a
 * dpi, pixel rows stored bottom-up with padding in 5-5-5 form, a round trip through Qt's own BMP
 * reader, refusal of empty or oversized images, failure on a device that stops taking bytes, and
 * the file save with its name rule. Local helpers read little-endian integers from the written
 * bytes and pass images through in-memory QBuffers. Most tests therefore check exact byte offsets
 * rather than files.
 */
#include "app/BmpWriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/FailingDevice.h"

using namespace app;

namespace {

// Reads a little-endian 32-bit value at byte offset `at`; bytes 36 00 00 00 give 54. The top byte
// is widened to uint32 before the 24-bit shift, so a byte of 0x80 or more does not shift into the
// sign bit of a promoted int.
std::uint32_t U32(const std::string& b, int at)
{
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8
        | static_cast<std::uint8_t>(b[at + 2]) << 16
        | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

// Reads a little-endian 16-bit value; bytes ff 7f give 0x7fff.
std::uint16_t U16(const std::string& b, int at)
{
    return static_cast<std::uint16_t>(
        static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Decodes the bytes with Qt's reader, with "bmp" named as the format. A failed decode is reported
// without stopping the test, along with the reader's error text, and the null image returned then
// makes the caller's size check fail as well.
QImage ReadBack(const std::string& bytes)
{
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    return image;
}

// Writes `image` into memory and returns the bytes.
std::string WriteToBytes(const QImage& image, bool* ok = nullptr)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const bool written = WriteBmp16(buffer, image);
    if (ok)
        *ok = written;
    // The bytes are returned even when the write failed, so a caller can check that a refused
    // image left the buffer empty.
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

} // namespace

TEST(BmpWriter, HeaderTable)
{
    struct Case {
        int dpi;
        int width, height;
        std::int64_t rowBytes;
        std::int64_t fileSize;
    };
    // Each row fixes the pixel size, padded row length and bfSize for one dpi. The row length is
    // width times two bytes, rounded up to a multiple of four: 766 gives 1532 with no padding, and
    // 1165 gives 2330, rounded to 2332. At 96 dpi, bfSize is 54 + 1532 * 1093 = 1674530.
    const Case cases[] = {
        { 96, 766, 1093, 1532, 1674530 },
        { 144, 1165, 1654, 2332, 54 + 2332 * 1654 }, // odd width: two padding bytes per row
        { 120, 966, 1374, 1932, 54 + 1932 * 1374 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const BmpSize size = ChartBitmapSize(c.dpi, c.dpi);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        EXPECT_EQ(BmpRowBytes(size.width), c.rowBytes);
        const std::string h = BmpHeader16(size.width, size.height);
        ASSERT_EQ(h.size(), 54u);
        EXPECT_EQ(h.substr(0, 2), "BM");
        EXPECT_EQ(U32(h, 2), c.fileSize); // bfSize
        EXPECT_EQ(U16(h, 6), 0); // bfReserved1
        EXPECT_EQ(U16(h, 8), 0); // bfReserved2
        EXPECT_EQ(U32(h, 10), 54u); // bfOffBits
        EXPECT_EQ(U32(h, 14), 40u); // biSize
        EXPECT_EQ(U32(h, 18), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(U32(h, 22), static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(U16(h, 26), 1); // biPlanes
        EXPECT_EQ(U16(h, 28), 16); // biBitCount
        // Offsets 30 to 50 hold biCompression, biSizeImage, both pixels-per-meter fields,
        // biClrUsed and biClrImportant. All must be zero, so the dpi affects only the pixel size
        // and is not stored as a resolution.
        for (int at = 30; at < 54; at += 4)
            EXPECT_EQ(U32(h, at), 0u) << "offset " << at;
    }
}

TEST(BmpWriter, RowsAreBottomUpPaddedAndFiveBitsPerChannel)
{
    QImage image(3, 2, QImage::Format_RGB32); // odd width: each row 6 bytes + 2 padding
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(2, 0, qRgb(0, 0, 255));
    image.setPixel(0, 1, qRgb(255, 255, 255));
    image.setPixel(1, 1, qRgb(0, 0, 0));
    image.setPixel(2, 1, qRgb(15, 130, 7)); // 1, 16, 0 after dropping three bits
    bool ok = false;
    const std::string b = WriteToBytes(image, &ok);
    ASSERT_TRUE(ok);
    // Three pixels at two bytes make 6, padded to 8 per row, so the file is 54 + 8 * 2 = 70 bytes,
    // and bfSize must equal that real length.
    ASSERT_EQ(b.size(), 54u + 8u * 2u);
    EXPECT_EQ(U32(b, 2), b.size());
    // First stored row is the image's last row.
    EXPECT_EQ(U16(b, 54), 0x7fff);
    EXPECT_EQ(U16(b, 56), 0x0000);
    // Red uses bits 10 to 14, green 5 to 9 and blue 0 to 4, and the top bit is clear. White is
    // therefore 0x7fff, and this pixel is (1 << 10) | (16 << 5) = 0x0600.
    EXPECT_EQ(U16(b, 58), (1 << 10) | (16 << 5) | 0);
    EXPECT_EQ(U16(b, 60), 0); // padding
    EXPECT_EQ(U16(b, 62), 0x7c00); // red
    EXPECT_EQ(U16(b, 64), 0x03e0); // green
    EXPECT_EQ(U16(b, 66), 0x001f); // blue
    EXPECT_EQ(U16(b, 68), 0); // padding
}

TEST(BmpWriter, QtReadsWhatWeWrite)
{
    // 101 pixels is an odd width, so each row carries two padding bytes that the reader must skip.
    // The green line on the last row becomes the first stored row, which tests the bottom-up
    // order.
    QImage image(101, 37, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.fillRect(10, 5, 20, 10, QColor(255, 0, 0));
        p.fillRect(60, 20, 30, 10, QColor(0, 0, 255));
        p.setPen(QColor(0, 128, 0));
        p.drawLine(0, 36, 100, 36);
    }
    bool ok = false;
    const QImage back = ReadBack(WriteToBytes(image, &ok));
    ASSERT_TRUE(ok);
    ASSERT_EQ(back.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(ToRgb555(back.pixel(x, y)), ToRgb555(image.pixel(x, y))) << x << "," << y;
    // A five-bit 31 reads back as at least 31 << 3 = 248.
    EXPECT_GE(qRed(back.pixel(15, 8)), 248); // full red stays (nearly) full
    EXPECT_EQ(qBlue(back.pixel(0, 0)), qBlue(back.pixel(100, 0)));
}

TEST(BmpWriter, RefusesWhatItCannotWrite)
{
    bool ok = true;
    // A null image writes nothing and reports false.
    EXPECT_TRUE(WriteToBytes(QImage(), &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(BmpHeader16(0, 10).empty());
    EXPECT_TRUE(BmpHeader16(10, -1).empty());
    // 40000 pixels make 80000-byte rows; 80000 * 60000 + 54 is about 4.8e9, which is more than the
    // 32-bit bfSize can hold.
    EXPECT_FALSE(BmpSizeIsWritable(40000, 60000)); // over 4 GiB
    EXPECT_TRUE(BmpSizeIsWritable(1, 1));
}

TEST(BmpWriter, ReportsAFailingDevice)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    // 20 pixels give 40-byte rows, already a multiple of four, so the complete file is 54 + 800 =
    // 854 bytes.
    const qint64 full = 54 + 40 * 20;
    // The limits cover no room, a cut inside the header, exactly the header, a cut inside the
    // pixels, and one byte short. Each one must make WriteBmp16 return false.
    for (qint64 limit : { qint64(0), qint64(30), qint64(54), qint64(100), full - 1 }) {
        common::FailingDevice device(limit);
        EXPECT_FALSE(WriteBmp16(device, image)) << "limit " << limit;
    }
    common::FailingDevice roomy(full);
    EXPECT_TRUE(WriteBmp16(roomy, image));
    // With exactly enough room the writer succeeds and emits the full size, no more.
    EXPECT_EQ(roomy.written().size(), static_cast<std::size_t>(full));
}

TEST(BmpWriter, FileFormKeepsAnExistingFileWhenItCannotWrite)
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/plot.bmp").toStdString();
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(SaveBmp16(path, image));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 5 pixels give 10 bytes, padded to 12; three rows plus the 54-byte header make 90.
    EXPECT_EQ(file.size(), 54 + 12 * 3);
    file.close();

    std::string error;
    EXPECT_FALSE(SaveBmp16(path, QImage(), &error)); // nothing writable: the old file stays
    // The error text must name the target file.
    EXPECT_NE(error.find("plot.bmp"), std::string::npos) << error;
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), 54 + 12 * 3);

    // A missing parent folder makes the save fail with a non-empty message.
    EXPECT_FALSE(SaveBmp16(dir.path().toStdString() + "/no/such/folder/x.bmp", image, &error));
    EXPECT_FALSE(error.empty());
}

TEST(BmpWriter, NameRule)
{
    struct Case {
        const char* typed;
        const char* used;
    };
    // Only an exact lowercase ".bmp" suffix is kept. "plot.BMP" still gets one appended, a dot in
    // a folder name does not count, and an empty name becomes ".bmp".
    const Case cases[] = {
        { "plot", "plot.bmp" },
        { "plot.bmp", "plot.bmp" },
        { "plot.BMP", "plot.BMP.bmp" },
        { "/tmp/a.b/plot", "/tmp/a.b/plot.bmp" },
        { ".bmp", ".bmp" },
        { "bmp", "bmp.bmp" },
        { "", ".bmp" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithBmpExtension(c.typed), c.used) << c.typed;
}
