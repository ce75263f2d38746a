#include "exchange/DataTextBox.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <gtest/gtest.h>

using kes::DataTextBox;

namespace {

std::string AllBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

} // namespace

TEST(DataTextBox, EveryByteAndLineEndComesBackAsItWasShown)
{
    const std::string cases[] = {
        AllBytes(),
        "a\r\nb\r\n",
        "lone\rCR and lone\nLF",
        "\r\r\n\n\r",
        "\xA0 no-break \xA0",
        "",
    };
    QPlainTextEdit edit;
    DataTextBox box(&edit);
    for (const std::string& bytes : cases) {
        box.Show(bytes);
        EXPECT_FALSE(box.Edited());
        EXPECT_EQ(box.Read(), bytes);
        EXPECT_EQ(kes::BoxTextToBytes(kes::BytesToBoxText(bytes)), bytes);
    }
    // CR LF is one line break of the edit.
    box.Show("a\r\nb\r\nc");
    EXPECT_EQ(edit.document()->blockCount(), 3);
}

TEST(DataTextBox, TypedTextIsReadBackAroundTheBytesItHeld)
{
    QPlainTextEdit edit;
    DataTextBox box(&edit);
    box.Show("\xE9t\xE9\r\n");
    edit.moveCursor(QTextCursor::End);
    edit.insertPlainText(QStringLiteral("\u00e9\u20ac\n"));
    EXPECT_TRUE(box.Edited());
    EXPECT_EQ(box.Read(), "\xE9t\xE9\r\n\xE9?\r\n") << "one byte per character; beyond 8 bits '?'";
    EXPECT_FALSE(box.Edited());
}

// A download appends to the text tick by tick, cutting line ends anywhere.
TEST(DataTextBox, ShowingAGrowingTextAppendsOnlyItsNewPart)
{
    const std::string stream = "ab\r\ncd\r\r\n\r\nef\rg\nh\r\n";
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        QPlainTextEdit edit;
        DataTextBox box(&edit);
        const std::string first = stream.substr(0, cut);
        box.Show(first, 0);
        box.Show(stream, first.size());
        EXPECT_EQ(box.Read(), stream) << cut;
        EXPECT_EQ(edit.toPlainText(), kes::BytesToBoxText(stream)) << cut;
    }
    // The end cut off, then more appended (an answer removed, a marker cut).
    QPlainTextEdit edit;
    DataTextBox box(&edit);
    box.Show("keep\r\nanswer\r");
    box.Show("keep\r\nmore\r\n", 6);
    EXPECT_EQ(box.Read(), "keep\r\nmore\r\n");
}
