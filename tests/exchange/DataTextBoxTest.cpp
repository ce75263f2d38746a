#include "exchange/DataTextBox.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

using kes::DataTextBox;

namespace {

std::string AllBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

std::string Local(const QString& text) { return text.toLocal8Bit().toStdString(); }

// Every change the edit's document reports: position, removed, added.
struct Changes {
    std::vector<std::tuple<int, int, int>> seen;
    QMetaObject::Connection link;
    explicit Changes(QTextDocument* doc)
    {
        link = QObject::connect(doc, &QTextDocument::contentsChange,
            [this](int at, int removed, int added) { seen.emplace_back(at, removed, added); });
    }
    ~Changes() { QObject::disconnect(link); }
};

int LongestBlock(const QTextDocument* doc)
{
    int longest = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        longest = std::max(longest, static_cast<int>(b.text().size()));
    return longest;
}

} // namespace

TEST(DataTextBox, EveryByteAndLineEndComesBackAsItWasShown)
{
    std::string reversed = AllBytes();
    std::reverse(reversed.begin(), reversed.end());
    const std::string cases[] = {
        AllBytes(),
        reversed,
        "a\r\nb\r\n",
        "lone\rCR and lone\nLF",
        "\r\r\n\n\r",
        "\xA0 no-break \xA0",
        "\xC2\xA0 no-break in UTF-8",
        // Text whose characters mean something to the edit or to the box.
        "\xE2\x80\xA8 \xE2\x80\xA9 \xE2\x90\x8D \xE2\x90\x8A \xEF\x9C\x80 \xEF\x9F\xBF \xEF\xB7\x90 "
        "\xEF\xBF\xBC",
        "\xEF\xBF\xBD is the replacement character itself",
        "\xE7\x82\xB9", // a whole character
        "\xE7\x82", // cut off
        "\xED\xA0\x80 a surrogate's bytes, \xC0\xAF overlong, \xF4\x90\x80\x80 beyond U+10FFFF",
        "",
    };
    QPlainTextEdit edit;
    DataTextBox box(&edit);
    for (const std::string& bytes : cases) {
        box.Show(bytes);
        EXPECT_FALSE(box.Edited());
        EXPECT_EQ(box.Read(), bytes) << testing::PrintToString(bytes);
        EXPECT_EQ(kes::BoxTextToBytes(kes::BytesToBoxText(bytes)), bytes) << testing::PrintToString(bytes);
    }
    // Any bytes at all, also shown after other bytes.
    std::mt19937 random(20);
    for (int round = 0; round < 300; ++round) {
        std::string bytes(random() % 64, '\0');
        for (char& c : bytes)
            c = static_cast<char>(
                round % 2 ? random() % 256 : "\r\n\xE7\x82\xB9\xC3\xA9\x80\xFF"[random() % 10]);
        box.Show(bytes);
        ASSERT_EQ(box.Read(), bytes) << testing::PrintToString(bytes);
        ASSERT_EQ(kes::BoxTextToBytes(edit.document()->toRawText()), bytes) << testing::PrintToString(bytes);
    }
    // CR LF is one line break of the edit.
    box.Show("a\r\nb\r\nc");
    EXPECT_EQ(edit.document()->blockCount(), 3);
}

// Text shows as the rest of the program shows it: in the local 8-bit
// encoding, the same as QString::fromLocal8Bit.
TEST(DataTextBox, TextShowsAsTheProgramShowsIt)
{
    const QString texts[] = {
        QStringLiteral("\u70b91,2.5,3.75"),
        QStringLiteral("\u96a7\u9053\u4e3b\u7ebf"),
        QStringLiteral("K0+100.00,\u00e9t\u00e9"),
        QString::fromUcs4(U"\U0001F600 beyond 16 bits"),
        QStringLiteral("plain ASCII, 1.5"),
    };
    QPlainTextEdit edit;
    DataTextBox box(&edit);
    for (const QString& text : texts) {
        const std::string bytes = Local(text);
        box.Show(bytes);
        EXPECT_EQ(
            edit.toPlainText(), QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size())))
            << bytes;
        box.Show(bytes + "\r\n" + bytes);
        EXPECT_EQ(edit.toPlainText(), text + "\n" + text) << bytes;
        EXPECT_EQ(box.Read(), bytes + "\r\n" + bytes);
    }
}

TEST(DataTextBox, TypedTextIsReadBackAroundTheBytesItHeld)
{
    QPlainTextEdit edit;
    DataTextBox box(&edit);
    box.Show("\xE9t\xE9\r\n\xE7\x82\xB9"
             "1\r\n");
    edit.moveCursor(QTextCursor::End);
    edit.insertPlainText(QStringLiteral("\u70b93,1,2,3\u20ac\u00e9\n"));
    EXPECT_TRUE(box.Edited());
    EXPECT_EQ(box.Read(),
        "\xE9t\xE9\r\n\xE7\x82\xB9"
        "1\r\n"
            + Local(QStringLiteral("\u70b93,1,2,3\u20ac\u00e9")) + "\r\n")
        << "bytes that are not text come back as they were; typed characters in the local encoding";
    EXPECT_FALSE(box.Edited());
    EXPECT_EQ(Local(QStringLiteral("\u70b9")), "\xE7\x82\xB9");
}

// A download appends to the text tick by tick, cutting line ends and
// characters anywhere: each tick changes the edit only at its end.
TEST(DataTextBox, ShowingAGrowingTextAppendsOnlyItsNewPart)
{
    const std::string streams[] = {
        "ab\r\ncd\r\r\n\r\nef\rg\nh\r\n",
        "\xE7\x82\xB9"
        "1,\xC3\xA9\xF0\x9F\x98\x80\r\n\xE9\xFF"
        "x\r\n",
        "\xE7\x82\xB9 1,\xC3\xA9\r\n\xF0\x9F\x98\x80\r\n", // text alone
    };
    for (const std::string& stream : streams) {
        const bool textAlone = &stream == &streams[2];
        for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
            const std::string where = testing::PrintToString(stream) + " cut at " + std::to_string(cut);
            QPlainTextEdit edit;
            DataTextBox box(&edit);
            const std::string first = stream.substr(0, cut);
            box.Show(first, 0);
            const int shownBefore = edit.document()->characterCount() - 1;
            Changes changes(edit.document());
            box.Show(stream, first.size());
            EXPECT_EQ(box.Read(), stream) << where;
            EXPECT_EQ(edit.toPlainText(), kes::BytesToBoxText(stream)) << where;
            if (textAlone) {
                EXPECT_EQ(edit.toPlainText(),
                    QString::fromLocal8Bit(stream.data(), static_cast<qsizetype>(stream.size()))
                        .replace("\r\n", "\n"))
                    << where << ": a character cut between two ticks shows whole";
            }
            // One change, at the end: at most the last few characters shown
            // (half a line end, a character's first bytes) are redone.
            if (cut == stream.size()) {
                EXPECT_TRUE(changes.seen.empty()) << where;
                continue;
            }
            ASSERT_EQ(changes.seen.size(), 1u) << where;
            const auto [at, removed, added] = changes.seen[0];
            EXPECT_GE(at, shownBefore - 3) << where;
            EXPECT_LE(removed, 3) << where;
            EXPECT_EQ(at + added, edit.document()->characterCount() - 1) << where;
        }
    }
    // The end cut off, then more appended (an answer removed, a marker cut).
    QPlainTextEdit edit;
    DataTextBox box(&edit);
    box.Show("keep\r\nanswer\r");
    box.Show("keep\r\nmore\r\n", 6);
    EXPECT_EQ(box.Read(), "keep\r\nmore\r\n");
}

// Framed mode fed plain lines (or an instrument that never ends a line) makes
// one line that grows without end: each tick still lays out only a bounded
// part of the edit, and the bytes stay one line.
TEST(DataTextBox, AnEndlessLineIsShownInBoundedBlocks)
{
    std::string line;
    for (int i = 0; line.size() < 300 * 1024; ++i)
        line += "P" + std::to_string(i) + ",1.5,\xE7\x82\xB9,2.25;";
    line += "\xE9\xFF\xFE"; // bytes that are not text at the very end
    QPlainTextEdit edit;
    DataTextBox box(&edit);
    std::size_t shown = 0;
    int ticks = 0;
    int widestChange = 0;
    while (shown < line.size()) {
        const std::size_t next = std::min(line.size(), shown + 1023 - (ticks % 7)); // cuts characters too
        Changes changes(edit.document());
        box.Show(line.substr(0, next), shown);
        for (const auto& [at, removed, added] : changes.seen)
            widestChange = std::max({ widestChange, removed, added });
        shown = next;
        ++ticks;
    }
    EXPECT_EQ(box.Read(), line);
    EXPECT_LE(LongestBlock(edit.document()), static_cast<int>(DataTextBox::kMaxBlockBytes) + 3);
    EXPECT_LE(widestChange, 1023 + 3 + 1) << "a tick changes the edit only where it appended";
    EXPECT_GT(edit.document()->blockCount(), static_cast<int>(line.size() / DataTextBox::kMaxBlockBytes) - 1)
        << "the blocks of one line are joined without a line end when read";

    // The user presses Enter inside the line, and joins two of its blocks
    // again: only the typed line end changes the bytes.
    QTextCursor cursor(edit.document()->findBlockByNumber(2));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 5);
    const std::size_t at = kes::BoxTextToBytes(edit.toPlainText().left(cursor.position())).size()
        - 2 * 2; // two blocks before it start without a line end
    cursor.insertBlock();
    QTextCursor join(edit.document()->findBlockByNumber(1));
    join.deletePreviousChar();
    std::string expected = line;
    expected.insert(at, "\r\n");
    EXPECT_TRUE(box.Edited());
    EXPECT_EQ(box.Read(), expected);
    box.Show(expected + "tail");
    EXPECT_EQ(box.Read(), expected + "tail");
}
