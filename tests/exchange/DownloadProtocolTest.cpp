/*
 * Tests the download exchange: data type captions and codes, the firmware value, and how
 * ProcessReceivedText and TakeNextLines act on received text. A ReceiveCursor is carried from one
 * call to the next so that each call looks only at what was added. Answers, headers and end
 * markers are cut out of the text, and the result reports them. Most tests feed the same bytes cut
 * at every place, or cut at random, and require the same text and events as one whole read or one
 * line at a time. Reading queued bytes is tested against a pseudo-terminal peer.
 */
#include "exchange/DownloadProtocol.h"
#include "SerialPtyPeer.h"
#include "exchange/DataTypeCode.h"
#include "exchange/RecordFrame.h"
#include "platform/SerialPort.h"

#include <gtest/gtest.h>
#include <iterator>
#include <random>

using namespace kes;

TEST(DataTypeCode, CaptionIsTwoBlanksAndTheDescriptionOfTheCode)
{
    // Every code with no description falls back to the unknown caption: 18, which lies between
    // known codes, as well as zero and negative codes. Every caption starts with two blanks.
    const std::pair<int, const char*> cases[] = {
        { 10, "  Corvanta Application -> Fixed Point File" },
        { 13, "  Corvanta Application -> Cross Section File" },
        { 16, "  Corvanta Application -> Corss Section Survey" },
        { 17, "  Corvanta Application -> Stake Stakeout File" },
        { 20, "  Halvesk Application -> Fixed Point File" },
        { 21, "  Ostrelin  Application -> Format 1 File" },
        { 22, "  Ostrelin  Application -> Format 2 File" },
        { 33, "  Pavrique Application -> Stakeout File" },
        { 36, "  Zendrell Application -> Measurement File" },
        { 99, "  Unkonwn file type" },
        { 18, "  Unkonwn file type" },
        { 0, "  Unkonwn file type" },
        { -5, "  Unkonwn file type" },
    };
    for (const auto& [code, caption] : cases)
        EXPECT_EQ(DataTypeCaption(code), caption) << code;
    // The string ids of codes 10 to 17 are offset by 161, so code 13 gives 174.
    for (int code = 10; code <= 17; ++code)
        EXPECT_EQ(DataTypeStringId(code), 161 + code);
}

TEST(DataTypeCode, ReadsAtMostTwoCharactersLikeAtoi)
{
    // At most the first two characters are read, so "123" gives 12. Reading stops at the first
    // non-digit, so "x1" gives 0 and "1x" gives 1. A leading blank is skipped and a sign counts.
    const std::pair<const char*, int> cases[] = {
        { "13", 13 },
        { "99", 99 },
        { "1x", 1 },
        { "x1", 0 },
        { " 7", 7 },
        { "-1", -1 },
        { "", 0 },
        { "5", 5 },
        { "123", 12 },
        { "+4", 4 },
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ParseDataTypeCode(text), code) << text;
}

TEST(DownloadProtocol, FirmwareValueIsReadFromTheValueField)
{
    // Leading digits and sign are read, and what follows the first blank is ignored. Twenty digits
    // clamp to 2147483647 rather than wrapping.
    const std::pair<const char*, int> cases[] = {
        { "+011200", 11200 }, { "+011199 0", 11199 }, { "0011200", 11200 }, { " -11200", -11200 }, { "", 0 },
        { "x0", 0 }, { "99999999999999999990", 2147483647 }, // no overflow
    };
    for (const auto& [field, value] : cases)
        EXPECT_EQ(ParseFirmwareValue(field), value) << field;
}

TEST(DownloadProtocol, ActsOnFirmwareAnswerHeaderAndEndMarker)
{
    // textAfter is what the text holds after one call. The three flags are what the result must
    // report. type and downloadName are checked only when a header is expected.
    struct Case {
        const char* name;
        std::string text;
        std::string textAfter;
        bool firmware, refused, header;
        int type;
        std::string downloadName;
        bool finished;
    };
    const Case cases[] = {
        { "firmware accepted", "*591..+011200 ", "", true, false, false, 0, "", false },
        { "firmware refused", "*591..0011199 0 ", "", true, true, false, 0, "", false },
        { "answer with its line end", "*591..+011200 \r\n", "", true, false, false, 0, "", false },
        { "answer after a download", "A,1\r\nB,2\r\n*591..+011200 \r\n", "A,1\r\nB,2\r\n", true, false, false,
            0, "", false },
        { "refused after a download", "A,1\r\n*591..+011199 0 \r\nB", "A,1\r\nB", true, true, false, 0, "",
            false },
        { "earlier \"0 \" is not the answer's", "10 20\r\n*591..+011200 \r\n", "10 20\r\n", true, false,
            false, 0, "", false },
        { "answer not complete yet", "*591..+0112", "*591..+0112", false, false, false, 0, "", false },
        { "no value field end", "*591..+01120100000000000000000000000000000 ",
            "*591..+01120100000000000000000000000000000 ", false, false, false, 0, "", false },
        { "header with data", "junkDOWNLOAD13 PROJ1\r\nA,1\r\nB,2\r\n", "A,1\r\nB,2\r\n", false, false, true,
            13, "PROJ1", false },
        { "header whose line end did not come", "DOWNLOAD11 ROAD", "DOWNLOAD11 ROAD", false, false, false, 0,
            "", false },
        { "header cut after a CR", "DOWNLOAD11 ROAD\r", "DOWNLOAD11 ROAD\r", false, false, false, 0, "",
            false },
        { "header cut after the code", "DOWNLOAD1", "DOWNLOAD1", false, false, false, 0, "", false },
        { "header line without a name", "DOWNLOAD12\r\nx\r\n", "x\r\n", false, false, true, 12, "", false },
        { "a long name", "DOWNLOAD11 " + std::string(700, 'N') + "\r\nx\r\n", "x\r\n", false, false, true, 11,
            std::string(700, 'N'), false },
        { "whole short download", "DOWNLOAD10 P\r\n1,2,3\r\nSENDFINISH\r\nrest", "1,2,3\r\n", false, false,
            true, 10, "P", true },
        { "second marker", "x\r\nDownload Finish\r\n", "x\r\n", false, false, false, 0, "", true },
        { "SENDFINISH wins over the earlier other marker", "Download Finish a SENDFINISH",
            "Download Finish a ", false, false, false, 0, "", true },
        { "plain data", "1,2\r\n", "1,2\r\n", false, false, false, 0, "", false },
        // Several headers in one read: the last one is the download.
        { "two headers", "DOWNLOAD13 A\r\nx\r\nDOWNLOAD16 B\r\ny\r\n", "y\r\n", false, false, true, 16, "B",
            false },
        { "headers back to back", "DOWNLOAD13 A\r\nDOWNLOAD11 B\r\nDOWNLOAD12 C\r\n", "", false, false, true,
            12, "C", false },
        { "the end of a download before the next header",
            "DOWNLOAD13 A\r\nx\r\nSENDFINISH\r\nDOWNLOAD16 B\r\ny\r\n", "x\r\n", false, false, true, 13, "A",
            true },
        { "a header after headers waits for its line end", "DOWNLOAD13 A\r\nx\r\nDOWNLOAD16 B",
            "x\r\nDOWNLOAD16 B", false, false, true, 13, "A", false },
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // A fresh cursor for each case, so no case starts from another case's scan position.
        ReceiveCursor cursor;
        const ReceiveResult r = ProcessReceivedText(text, cursor);
        EXPECT_EQ(text, c.textAfter) << c.name;
        EXPECT_EQ(r.firmwareAnswer, c.firmware) << c.name;
        EXPECT_EQ(r.firmwareRefused, c.refused) << c.name;
        EXPECT_EQ(r.header, c.header) << c.name;
        // downloadType and downloadName are compared only for a reported header; otherwise their
        // values are not required.
        if (c.header) {
            EXPECT_EQ(r.downloadType, c.type) << c.name;
            EXPECT_EQ(r.downloadName, c.downloadName) << c.name;
        }
        EXPECT_EQ(r.finished, c.finished) << c.name;
    }
}

// Every way of cutting an answer or a header between two ticks gives what
// the whole text in one tick gives.
TEST(DownloadProtocol, AnswerOrHeaderCutBetweenTwoTicksIsReadWhole)
{
    // before is processed on its own first, then stream is fed in two ticks. firmware and type
    // hold -1 when no answer or header is expected.
    struct Case {
        const char* name;
        std::string before, stream;
        std::string textAfter;
        int firmware; // -1: no answer
        int type; // -1: no header
        std::string downloadName;
    };
    const Case cases[] = {
        { "framed answer", "", "*591..+011200 \r\n", "", 11200, -1, "" },
        { "plain answer after a CR", "old\r\n", "*591..+011200 \r\n", "old\r\n", 11200, -1, "" },
        { "answer without a line end", "old\r\n", "*591..+011199 0 ", "old\r\n", 11199, -1, "" },
        { "answer followed by data", "", "*591..+011200 \r\nA,1\r\n", "A,1\r\n", 11200, -1, "" },
        { "header", "old\r\n", "DOWNLOAD13 PROJ1\r\nS1,1\r\n", "S1,1\r\n", -1, 13, "PROJ1" },
        { "survey header", "", "DOWNLOAD16 JOB7\r\n", "", -1, 16, "JOB7" },
    };
    for (const Case& c : cases) {
        // The cut runs from 0 to the full size, so an empty first tick and an empty second tick
        // are both tried.
        for (std::size_t cut = 0; cut <= c.stream.size(); ++cut) {
            const std::string where = std::string(c.name) + " cut at " + std::to_string(cut);
            std::string text = c.before;
            ReceiveCursor cursor;
            // The cursor has already scanned before when the answer arrives. For example,
            // "old\r\n" puts the answer right after a line end that an earlier call saw.
            ProcessReceivedText(text, cursor);
            text += c.stream.substr(0, cut);
            const ReceiveResult first = ProcessReceivedText(text, cursor);
            text += c.stream.substr(cut);
            const ReceiveResult second = ProcessReceivedText(text, cursor);
            // The item is taken from whichever tick reported it. The next check requires that only
            // one tick reports it, so a cut answer or header is never acted on twice.
            const ReceiveResult& found = first.firmwareAnswer || first.header ? first : second;
            EXPECT_FALSE((first.firmwareAnswer || first.header) && (second.firmwareAnswer || second.header))
                << where;
            EXPECT_EQ(text, c.textAfter) << where;
            EXPECT_EQ(found.firmwareAnswer ? found.firmwareValue : -1, c.firmware) << where;
            EXPECT_EQ(found.header ? found.downloadType : -1, c.type) << where;
            EXPECT_EQ(found.downloadName, c.downloadName) << where;
        }
    }
}

TEST(DownloadProtocol, EndMarkerTakesItsLineEndWhicheverTickBringsIt)
{
    // Each stream is cut at every place between two calls. A third call then appends more data,
    // which must stay, so the cursor owes at most the marker's own line end. The bare LF case
    // shows that LF alone ends the marker's line.
    struct Case {
        const char* name;
        std::string stream, textAfter;
    };
    const Case cases[] = {
        { "SENDFINISH", "A,1\r\nSENDFINISH\r\n", "A,1\r\n" },
        { "Download Finish", "A,1\r\nDownload Finish\r\n", "A,1\r\n" },
        { "marker with a bare LF", "A,1\r\nSENDFINISH\n", "A,1\r\n" },
    };
    for (const Case& c : cases) {
        for (std::size_t cut = 0; cut <= c.stream.size(); ++cut) {
            const std::string where = std::string(c.name) + " cut at " + std::to_string(cut);
            std::string text;
            ReceiveCursor cursor;
            text += c.stream.substr(0, cut);
            ProcessReceivedText(text, cursor);
            text += c.stream.substr(cut);
            ProcessReceivedText(text, cursor);
            EXPECT_EQ(text, c.textAfter) << where;
            // Only the marker's line end is taken: what comes later stays.
            text += "B,2\r\n";
            ProcessReceivedText(text, cursor);
            EXPECT_EQ(text, c.textAfter + "B,2\r\n") << where;
        }
    }
}

TEST(DownloadProtocol, StatusLogLinesAndItsLimit)
{
    std::string log;
    // A line is "[HH:MM:SS]: ", twelve characters, then the message and CR LF, with each field in
    // two digits.
    EXPECT_EQ(
        AppendStatusLine(log, "Data upload finished!", 7, 5, 9), "[07:05:09]: Data upload finished!\r\n");
    EXPECT_EQ(log, "[07:05:09]: Data upload finished!\r\n");

    log.assign(kMaxStatusLogChars - 20, 'x');
    const std::string shown = AppendStatusLine(log, "passes the limit", 23, 59, 59);
    // 20 below the limit, plus 12 for the stamp, 16 for "passes the limit" and 2 for CR LF, gives
    // 10 past the limit. The returned text still holds all of it, but the log is emptied.
    EXPECT_EQ(shown.size(), kMaxStatusLogChars - 20 + 12 + 16 + 2);
    EXPECT_TRUE(log.empty()) << "emptied once longer than the limit";
    EXPECT_EQ(AppendStatusLine(log, "next", 0, 0, 0), "[00:00:00]: next\r\n");

    // kMaxStatusLogChars - 14 + 12 + 0 + 2 ends exactly at the limit, and a log of that size is
    // kept.
    log.assign(kMaxStatusLogChars - 14, 'x'); // ends exactly at the limit: kept
    AppendStatusLine(log, "", 1, 2, 3);
    EXPECT_EQ(log.size(), kMaxStatusLogChars);
}

TEST(DownloadProtocol, ReadsQueuedBytesInChunksCutAtNul)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    plat::SerialPort port;
    ASSERT_TRUE(port.Open(peer.slavePath()));
    std::string chunk;
    EXPECT_FALSE(ReadQueuedChunk(port, chunk)) << "nothing queued";

    // The NUL is at byte 2. The first read gives "ab", and "cd" and "ef" are gone, since the
    // following read finds nothing queued.
    ASSERT_TRUE(peer.Send(std::string("ab\0cd", 5) + "ef"));
    auto waitQueued = [&](int n) {
        // Waits up to 400 times 5 ms for at least n bytes to be queued before reading.
        for (int i = 0; i < 400 && port.InputQueueSize() < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    waitQueued(7);
    ASSERT_TRUE(ReadQueuedChunk(port, chunk));
    EXPECT_EQ(chunk, "ab") << "the bytes after a NUL in the same read are lost";
    EXPECT_FALSE(ReadQueuedChunk(port, chunk));

    ASSERT_TRUE(peer.Send(std::string(1500, 'z')));
    waitQueued(1500);
    ASSERT_TRUE(ReadQueuedChunk(port, chunk));
    // 1500 bytes come out as one chunk of kMaxChunkBytes and then the rest, one chunk per call.
    EXPECT_EQ(chunk.size(), kMaxChunkBytes);
    ASSERT_TRUE(ReadQueuedChunk(port, chunk));
    EXPECT_EQ(chunk.size(), 1500 - kMaxChunkBytes) << "the next tick takes the rest";

    // After Close a read reports nothing and leaves the chunk empty.
    port.Close();
    EXPECT_FALSE(ReadQueuedChunk(port, chunk));
    EXPECT_EQ(chunk, "");
}

// The poll looks only at what each tick added; on any stream of bytes that
// must act exactly as searching the whole text every tick.
TEST(DownloadProtocol, LookingOnlyAtNewTextActsAsSearchingItAll)
{
    // Pieces are fragments and whole forms of headers, markers and answers, line end halves, a NUL
    // and the bytes 0x1A to 0x1D, which framed decoding must never pass through.
    const std::string pieces[]
        = { "DOWNLOAD", "DOWNLOAD16 N\r\n", "SENDFINISH", "Download Finish", "*591..", "0 ", "13", "\r", "\n",
              "\r\n", std::string(1, '\0'), "\x1A", "\x1B", "\x1C", "\x1D", "\xFF", "ab", "9", "+011200 " };
    std::mt19937 random(1234);
    // Both decoding modes are tried; afterCr carries DecodeChunk's state from one tick to the
    // next.
    for (const bool plain : { false, true }) {
        std::string incremental, whole;
        ReceiveCursor cursor, wholeCursor;
        bool afterCr = false;
        for (int tick = 0; tick < 3000; ++tick) {
            std::string bytes;
            const int count = static_cast<int>(random() % 40);
            for (int i = 0; i < count; ++i)
                bytes += pieces[random() % std::size(pieces)];
            // Each tick is capped at kMaxChunkBytes and cut at its first NUL, as ReadQueuedChunk
            // gives it.
            bytes = bytes.substr(0, kMaxChunkBytes);
            const std::string chunk(bytes.c_str()); // cut at the first NUL, as a tick does
            const std::string decoded = DecodeChunk(chunk, plain, afterCr);
            if (!plain) {
                ASSERT_EQ(decoded.find_first_of("\x1A\x1B\x1C\x1D"), std::string::npos);
            }
            const std::string prior = incremental;
            incremental += decoded;
            whole += decoded;
            const ReceiveResult a = ProcessReceivedText(incremental, cursor);
            // Only the line end still owed to a removed answer is carried over.
            wholeCursor.scanned = wholeCursor.markersScanned = 0;
            const ReceiveResult b = ProcessReceivedText(whole, wholeCursor);
            ASSERT_EQ(incremental, whole) << "tick " << tick;
            ASSERT_EQ(a.firmwareAnswer, b.firmwareAnswer) << "tick " << tick;
            ASSERT_EQ(a.firmwareValue, b.firmwareValue) << "tick " << tick;
            ASSERT_EQ(a.header, b.header) << "tick " << tick;
            ASSERT_EQ(a.downloadType, b.downloadType) << "tick " << tick;
            ASSERT_EQ(a.downloadName, b.downloadName) << "tick " << tick;
            ASSERT_EQ(a.finished, b.finished) << "tick " << tick;
            // The poll shows only what changed: the text before changedFrom is kept.
            const std::size_t keep = std::min(prior.size(), a.changedFrom);
            ASSERT_EQ(incremental.compare(0, keep, prior, 0, keep), 0) << "tick " << tick;
            // While no header is awaited, no SENDFINISH may remain anywhere in the text.
            if (!a.headerAwaited) {
                ASSERT_EQ(incremental.find("SENDFINISH"), std::string::npos);
            }
            // Clearing both texts and cursors at 100000 bytes stops the whole-text search of every
            // tick from growing without end.
            if (incremental.size() > 100000) {
                incremental.clear();
                whole.clear();
                cursor = wholeCursor = ReceiveCursor {};
            }
        }
    }
}

namespace {

// What the poll does with reads of received text: each read's lines are
// taken until a download ends, the rest in the following ticks. Gives the
// events in order and the text left at the end.
std::vector<std::string> EventsOfReads(const std::vector<std::string>& reads)
{
    // Each read is queued in pending, and TakeNextLines is called until pending is empty. A call
    // can stop at a download's end, so the events of one read come out in stream order, and
    // "finished" records the text as it stood when that download ended.
    std::vector<std::string> events;
    std::string text;
    ReceiveCursor cursor;
    PendingLines pending;
    for (const std::string& read : reads) {
        pending.Append(read);
        while (!pending.empty()) {
            const ReceiveResult r = TakeNextLines(text, cursor, pending);
            if (r.firmwareAnswer)
                events.push_back("answer " + std::to_string(r.firmwareValue));
            if (r.header)
                events.push_back("header " + std::to_string(r.downloadType) + " " + r.downloadName);
            if (r.finished)
                events.push_back("finished [" + text + "]");
        }
    }
    events.push_back("text [" + text + "]");
    return events;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        // Each piece ends after its CR LF, and a last piece without one is taken whole. For
        // "ab\r\nc", the first piece ends at 2 + 2 = 4, giving "ab\r\n". The next find fails, so
        // the end is min(npos, 3) + 2 = 5, giving "c".
        const std::size_t end = std::min(text.find("\r\n", at), text.size() - 2) + 2;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

} // namespace

// Several headers, jobs and end markers in one read act as the same lines
// read one at a time: every job ends with its text before the next begins.
TEST(DownloadProtocol, EveryCutOfTheReadsGivesTheEventsOfOneLineAtATime)
{
    const std::string longName(300, 'L');
    struct Case {
        const char* name;
        std::string stream;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        { "two headers, then data and a marker", "DOWNLOAD10 X\r\nDOWNLOAD12 Y\r\n0,100,0\r\nSENDFINISH\r\n",
            { "header 10 X", "header 12 Y", "finished [0,100,0\r\n]", "text [0,100,0\r\n]" } },
        { "two whole jobs",
            "DOWNLOAD10 A\r\nP1,1,2\r\nSENDFINISH\r\nDOWNLOAD12 B\r\n0,100,0\r\nSENDFINISH\r\n",
            { "header 10 A", "finished [P1,1,2\r\n]", "header 12 B", "finished [0,100,0\r\n]",
                "text [0,100,0\r\n]" } },
        { "a marker, then the next job's header", "P0\r\nDownload Finish\r\nDOWNLOAD12 B\r\n0,100,0\r\n",
            { "finished [P0\r\n]", "header 12 B", "text [0,100,0\r\n]" } },
        { "a name of 300 characters",
            "DOWNLOAD10 A\r\nP1\r\nSENDFINISH\r\nDOWNLOAD11 " + longName + "\r\n1,2\r\nSENDFINISH\r\n",
            { "header 10 A", "finished [P1\r\n]", "header 11 " + longName, "finished [1,2\r\n]",
                "text [1,2\r\n]" } },
        { "a firmware answer before a job", "*591..+011200 \r\nDOWNLOAD10 A\r\nP1\r\nSENDFINISH\r\n",
            { "answer 11200", "header 10 A", "finished [P1\r\n]", "text [P1\r\n]" } },
    };
    // Each stream must give the expected events whether it is fed a line at a time, in one read,
    // or split in two at every cut.
    for (const Case& c : cases) {
        EXPECT_EQ(EventsOfReads(LinesOf(c.stream)), c.events) << c.name << ", a line at a time";
        EXPECT_EQ(EventsOfReads({ c.stream }), c.events) << c.name << ", in one read";
        for (std::size_t cut = 1; cut < c.stream.size(); ++cut)
            ASSERT_EQ(EventsOfReads({ c.stream.substr(0, cut), c.stream.substr(cut) }), c.events)
                << c.name << ", cut at " << cut;
    }
}

// The same on random jobs, answers and stray text in random reads.
TEST(DownloadProtocol, RandomReadsGiveTheEventsOfOneLineAtATime)
{
    // These include a marker inside a longer line, an empty line, a header without a name, and a
    // trailing "DOWNLOAD1" with no line end, which must stay text.
    const std::string lines[] = { "DOWNLOAD10 A\r\n", "DOWNLOAD16 " + std::string(400, 'n') + "\r\n",
        "DOWNLOAD12\r\n", "SENDFINISH\r\n", "Download Finish\r\n", "P1,1,2\r\n", "K0+10,1,2,3\r\n",
        "*591..+011200 \r\n", "x SENDFINISH y\r\n", "\r\n", "DOWNLOAD1" };
    std::mt19937 random(4711);
    for (int round = 0; round < 300; ++round) {
        std::string stream;
        const int count = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i)
            stream += lines[random() % std::size(lines)];
        std::vector<std::string> reads;
        // The stream is split into reads of 1 to 120 bytes, cutting lines, CR LF pairs and markers
        // anywhere.
        for (std::size_t at = 0; at < stream.size();) {
            const std::size_t n = std::min<std::size_t>(stream.size() - at, 1 + random() % 120);
            reads.push_back(stream.substr(at, n));
            at += n;
        }
        // The reference is the same stream fed one CR LF line per read.
        ASSERT_EQ(EventsOfReads(reads), EventsOfReads(LinesOf(stream)))
            << "round " << round << ": " << stream;
    }
}
