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

// Whatever a download does to the text between two looks (appends cut
// anywhere, an end cut off, the whole replaced), the edit holds the bytes it
// was last given, in blocks no longer than the limit.
TEST(DataTextBox, AnyRunOfChangesLeavesTheEditHoldingTheLastBytes)
{
    const std::string alphabet[] = { "a", "1,", "\r\n", "\r", "\n", "\xE7\x82\xB9", "\xC3\xA9",
        "\xF0\x9F\x98\x80", "\xE7", "\x82", "\xFF", "\xEF\x9C\x80", "\xE2\x80\xA8", std::string(300, 'x') };
    std::mt19937 random(7);
    auto piece = [&](std::size_t bytes) {
        std::string s;
        while (s.size() < bytes)
            s += alphabet[random() % std::size(alphabet)];
        return s;
    };
    QPlainTextEdit edit;
    DataTextBox box(&edit);
    std::string bytes;
    for (int step = 0; step < 400; ++step) {
        const unsigned kind = random() % 10;
        std::size_t keep = bytes.size();
        if (kind < 6) { // a tick's bytes appended
            bytes += piece(random() % 1024);
        } else if (kind < 9) { // the end cut off (an answer, a marker), maybe more after it
            keep = bytes.empty() ? 0 : random() % (bytes.size() + 1);
            bytes.resize(keep);
            bytes += piece(random() % 64);
        } else { // a new download
            keep = 0;
            bytes = piece(random() % 8192);
        }
        box.Show(bytes, keep);
        if (random() % 8 == 0 && edit.document()->characterCount() > 1) {
            // The user edits somewhere: what the edit then holds is the text
            // the download goes on from.
            QTextDocument* doc = edit.document();
            QTextCursor cursor(doc);
            const int length = doc->characterCount() - 1;
            cursor.setPosition(static_cast<int>(random() % (length + 1)));
            cursor.setPosition(std::min(length, cursor.position() + static_cast<int>(random() % 5000)),
                QTextCursor::KeepAnchor);
            const QString typed[] = { "", "\u70b9", QString(QChar(0xF7E7)) + QChar(0xF782), "\n", "ab" };
            const QString& t = typed[random() % std::size(typed)];
            if (t == "\n")
                cursor.insertBlock();
            else
                cursor.insertText(t);
            bytes = box.Read();
            ASSERT_EQ(box.Read(), bytes) << "step " << step;
        }
        if (random() % 2 == 0 || step == 399) {
            ASSERT_EQ(box.Read(), bytes) << "step " << step;
            ASSERT_LE(LongestBlock(edit.document()), static_cast<int>(DataTextBox::kMaxBlockBytes) + 3)
                << "step " << step;
        }
        if (bytes.size() > 200000)
            bytes.clear(), box.Show(bytes, 0);
    }
}

// The user edits where a long line goes on in a further block: only what the
// user removed or typed changes in the bytes, wherever the edit starts and ends.
TEST(DataTextBox, EditsAcrossTheBlocksOfALongLineChangeOnlyWhatTheyTouch)
{
    constexpr std::size_t K = DataTextBox::kMaxBlockBytes;
    std::string line;
    for (std::size_t i = 0; i < 2 * K + 900; ++i)
        line += static_cast<char>('a' + i % 26);
    const std::string bytes = "head\r\n" + line + "\r\nnext\r\n";
    // Blocks: head | line[0, K) | line[K, 2K) | line[2K, ...) | next | "".
    struct Edit {
        const char* name;
        int fromBlock, fromChar, toBlock, toChar; // the selection removed
        QString typed; // then typed ("\n": Enter)
        std::string expected;
    };
    const Edit edits[] = {
        { "backspace joining the second and third block", 2, -1, 2, 0, "", bytes },
        { "delete joining them from the end of the second", 1, static_cast<int>(K), 2, 0, "", bytes },
        { "removed across three blocks", 1, 10, 3, 5, "",
            "head\r\n" + line.substr(0, 10) + line.substr(2 * K + 5) + "\r\nnext\r\n" },
        { "typed over a selection across blocks", 1, 2, 3, 3, "Z",
            "head\r\n" + line.substr(0, 2) + "Z" + line.substr(2 * K + 3) + "\r\nnext\r\n" },
        { "from the first line into the long one", 0, 2, 2, 3, "",
            "he" + line.substr(K + 3) + "\r\nnext\r\n" },
        { "Enter inside a further block", 2, 7, 2, 7, "\n",
            "head\r\n" + line.substr(0, K + 7) + "\r\n" + line.substr(K + 7) + "\r\nnext\r\n" },
        { "Enter at the start of a further block", 2, 0, 2, 0, "\n",
            "head\r\n" + line.substr(0, K) + "\r\n" + line.substr(K) + "\r\nnext\r\n" },
        { "from the long line into the next", 3, 4, 4, 2, "",
            "head\r\n" + line.substr(0, 2 * K + 4) + "xt\r\n" },
    };
    for (const Edit& e : edits) {
        QPlainTextEdit edit;
        DataTextBox box(&edit);
        box.Show(bytes);
        ASSERT_EQ(edit.document()->blockCount(), 6) << e.name;
        QTextDocument* doc = edit.document();
        QTextCursor cursor(doc);
        cursor.setPosition(doc->findBlockByNumber(e.fromBlock).position() + e.fromChar);
        cursor.setPosition(doc->findBlockByNumber(e.toBlock).position() + e.toChar, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (e.typed == "\n")
            cursor.insertBlock();
        else if (!e.typed.isEmpty())
            cursor.insertText(e.typed);
        EXPECT_EQ(box.Read(), e.expected) << e.name;
        // Going on from the edited text works as from any other.
        box.Show(e.expected + "more");
        EXPECT_EQ(box.Read(), e.expected + "more") << e.name;
    }
}

// A character's bytes that the user's edit brings together across two blocks
// of a long line are read as they were shown (byte by byte), also when the
// download then goes on right after them; the next look shows the character.
TEST(DataTextBox, BytesJoinedAcrossBlocksByAnEditStayAsTheyWere)
{
    constexpr std::size_t K = DataTextBox::kMaxBlockBytes;
    const std::string head(K - 1, 'x');
    QPlainTextEdit edit;
    DataTextBox box(&edit);
    box.Show(head + "\xE7\x82" + "Q\xB9");
    ASSERT_EQ(edit.document()->blockCount(), 2);
    ASSERT_EQ(edit.document()->findBlockByNumber(1).text().at(0), QChar('Q'));
    QTextCursor cursor(edit.document()->findBlockByNumber(1));
    cursor.deleteChar(); // the Q
    const std::string joined = head + "\xE7\x82\xB9";
    ASSERT_EQ(box.Read(), joined);
    box.Show(joined + "z", joined.size());
    EXPECT_EQ(box.Read(), joined + "z");
    EXPECT_TRUE(edit.toPlainText().endsWith(QStringLiteral("\u70b9z")));
}

// Several edits of the user between two reads, anywhere in a text of many
// blocks (typed text, line breaks, removals across blocks and block ends):
// what the box takes back, changing only the part the user touched, is what
// a box reading the whole edit afresh finds.
TEST(DataTextBox, EditsTakenBackInPlaceGiveWhatAFreshReadGives)
{
    const std::string alphabet[]
        = { "a", "1,", "\r\n", "\r", "\n", "\xE7\x82\xB9", "\xE7", "\xFF", std::string(2500, 'x') };
    const QString typed[] = { "", "Z", "\u70b9", "\n", "ab\ncd", QString(QChar(0xF7E7)) };
    std::mt19937 random(99);
    for (int round = 0; round < 150; ++round) {
        std::string bytes;
        while (bytes.size() < 6000)
            bytes += alphabet[random() % std::size(alphabet)];
        QPlainTextEdit edit;
        DataTextBox box(&edit);
        box.Show(bytes, 0);
        std::string taken = bytes;
        for (int read = 0; read < 3; ++read) {
            QTextDocument* doc = edit.document();
            const int edits = 1 + static_cast<int>(random() % 3);
            for (int e = 0; e < edits; ++e) {
                QTextCursor cursor(doc);
                const int length = doc->characterCount() - 1;
                cursor.setPosition(static_cast<int>(random() % (length + 1)));
                cursor.setPosition(std::min(length, cursor.position() + static_cast<int>(random() % 40)),
                    QTextCursor::KeepAnchor);
                const QString& t = typed[random() % std::size(typed)];
                if (t == "\n")
                    cursor.insertBlock();
                else
                    cursor.insertText(t);
            }
            const std::string before = taken;
            const std::size_t at = box.ApplyEdits(taken);
            ASSERT_EQ(taken, box.shown()) << "round " << round << ", read " << read;
            if (at != std::string::npos) {
                ASSERT_EQ(taken.compare(0, at, before, 0, at), 0) << "round " << round;
            }
        }
        const DataTextBox fresh(&edit);
        ASSERT_EQ(taken, fresh.shown()) << "round " << round;
    }
}
