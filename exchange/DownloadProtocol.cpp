#include "exchange/DownloadProtocol.h"

#include "exchange/DataTypeCode.h"
#include "platform/SerialPort.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace kes {

namespace {

    // atoi over a piece of text: blanks, an optional sign, digits. Saturates
    // instead of overflowing on a very long run of digits.
    int LeadingInt(std::string_view s)
    {
        std::size_t i = 0;
        while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
            ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negative = s[i++] == '-';
        long long value = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            if (value < 1000000000000LL)
                value = value * 10 + (s[i] - '0');
        }
        if (value > 2147483647LL)
            value = 2147483647LL;
        return static_cast<int>(negative ? -value : value);
    }

} // namespace

bool ReadQueuedChunk(plat::SerialPort& port, std::string& chunk)
{
    chunk.clear();
    int queued = port.InputQueueSize();
    if (queued <= 0)
        return false;
    std::array<char, kMaxChunkBytes + 1> buffer {};
    std::size_t want = std::min<std::size_t>(static_cast<std::size_t>(queued), kMaxChunkBytes);
    int n = port.Read(buffer.data(), want);
    if (n < 0)
        return false;
    chunk.assign(buffer.data(), std::strlen(buffer.data()));
    return true;
}

int ParseFirmwareValue(std::string_view valueField) { return LeadingInt(valueField); }

namespace {

    constexpr std::string_view kAnswerMark = "*591..";
    constexpr std::string_view kFieldEnd = "0 ";
    constexpr std::string_view kHeaderMark = "DOWNLOAD";
    constexpr std::string_view kLineEnd = "\r\n";
    constexpr std::string_view kEndMarks[] = { "SENDFINISH", "Download Finish" };
    constexpr std::size_t kNone = std::string::npos;
    // How far before the end of its "0 " an answer may begin.
    constexpr std::size_t kAnswerReach = kAnswerMark.size() + kMaxFirmwareField + kFieldEnd.size();
    // How far before the text it waits for any mark may begin.
    constexpr std::size_t kMarkReach
        = std::max(kAnswerReach, kHeaderMark.size() + kMaxHeaderLine + kLineEnd.size());

    // The text and what is known of it, changed together.
    struct Received {
        std::string& text;
        ReceiveCursor& c;
        ReceiveResult& r;
        std::size_t awaitFrom = kNone; // the first thing still awaited starts here

        // Where a search for `mark` starts: what was searched before, less
        // the mark's length - 1, so that a mark cut across two ticks is found.
        std::size_t From(std::string_view mark) const { return Back(c.scanned, mark); }
        std::size_t FromMarker(std::string_view mark) const { return Back(c.markersScanned, mark); }
        static std::size_t Back(std::size_t scanned, std::string_view mark)
        {
            return scanned >= mark.size() - 1 ? scanned - (mark.size() - 1) : 0;
        }
        void Await(std::size_t at) { awaitFrom = std::min(awaitFrom, at); }
        void Erase(std::size_t at, std::size_t count)
        {
            text.erase(at, count);
            Touched(at);
        }
        void Cut(std::size_t at)
        {
            text.resize(at);
            Touched(at);
        }
        // The text changed at `at`: a mark passed over before it may be whole
        // now (or half again), so look at it once more.
        void Touched(std::size_t at)
        {
            r.changedFrom = std::min(r.changedFrom, at);
            const std::size_t again = at > kMarkReach ? at - kMarkReach : 0;
            c.scanned = std::min(c.scanned, again);
            c.markersScanned = std::min(c.markersScanned, again);
            Await(again);
        }

        // Removes a line end at `at` that followed a removed answer. When the
        // text ends there (or after a CR), the rest of it may still come.
        void DropLineEnd(std::size_t at)
        {
            std::size_t n = 0;
            if (at < text.size() && text[at] == '\r')
                ++n;
            if (at + n < text.size() && text[at + n] == '\n')
                ++n;
            const bool onlyCr = n == 1 && text[at] == '\r';
            if (n > 0)
                Erase(at, n);
            if (at == text.size() && (n == 0 || onlyCr))
                c.lineEndAt = at;
        }

        void TakeFirmwareAnswers()
        {
            std::size_t s = text.find(kAnswerMark, From(kAnswerMark));
            while (s != kNone) {
                const std::size_t field = s + kAnswerMark.size();
                const std::size_t window
                    = std::min(text.size() - field, kMaxFirmwareField + kFieldEnd.size());
                const std::size_t end = std::string_view(text).substr(field, window).find(kFieldEnd);
                if (end != std::string_view::npos) {
                    r.firmwareAnswer = true;
                    r.firmwareValue = ParseFirmwareValue(std::string_view(text).substr(field, end + 1));
                    r.firmwareRefused = r.firmwareRefused || r.firmwareValue < kMinFirmwareVersion;
                    Erase(s, field + end + kFieldEnd.size() - s);
                    DropLineEnd(s);
                    // The text closing up may complete a mark passed over before.
                    s = text.find(kAnswerMark, s > kAnswerReach ? s - kAnswerReach : 0);
                    continue;
                }
                if (window < kMaxFirmwareField + kFieldEnd.size())
                    Await(s); // its value field is still coming
                s = text.find(kAnswerMark, s + 1);
            }
        }

        // The first header whose line is whole, with its line end; kNone
        // when there is none. A header still waiting for its line end is
        // marked as awaited and reported in `waiting`.
        std::size_t FindHeader(std::size_t& lineEnd, bool& waiting)
        {
            for (std::size_t d = text.find(kHeaderMark, From(kHeaderMark)); d != kNone;
                 d = text.find(kHeaderMark, d + 1)) {
                const std::size_t codeAt = d + kHeaderMark.size();
                const std::size_t window = std::min(text.size() - codeAt, kMaxHeaderLine + kLineEnd.size());
                const std::size_t n = std::string_view(text).substr(codeAt, window).find(kLineEnd);
                if (n != std::string_view::npos) {
                    lineEnd = codeAt + n;
                    return d;
                }
                if (window < kMaxHeaderLine + kLineEnd.size()) {
                    Await(d);
                    waiting = true;
                    return kNone;
                }
            }
            return kNone;
        }

        void CutAtEndMarker()
        {
            for (std::string_view mark : kEndMarks) {
                const std::size_t a = text.find(mark, FromMarker(mark));
                if (a != kNone) {
                    r.finished = true;
                    // The marker's own line end may come with the next tick:
                    // it goes with the marker, not onto the end of the data.
                    // So may the rest of its line: it goes too, as when the
                    // line comes in one read.
                    const std::string_view after = std::string_view(text).substr(a + mark.size());
                    if (after.find('\n') == std::string_view::npos) {
                        c.lineEndAt = a;
                        const bool restCame = !after.empty() && after.back() == '\r';
                        c.lineRestLeft
                            = restCame || after.size() >= kMaxHeaderLine ? 0 : kMaxHeaderLine - after.size();
                    }
                    Cut(a);
                    // A "Download Finish" left before a "SENDFINISH" ends
                    // the next tick's text.
                    const std::size_t other = text.find(kEndMarks[1], FromMarker(kEndMarks[1]));
                    if (other != kNone)
                        Await(other);
                    return;
                }
            }
        }
    };

} // namespace

ReceiveResult ProcessReceivedText(std::string& dataText, ReceiveCursor& cursor)
{
    ReceiveResult r;
    Received in { dataText, cursor, r };

    if (cursor.lineEndAt != kNone) {
        const std::size_t at = cursor.lineEndAt;
        std::size_t rest = cursor.lineRestLeft;
        cursor.lineEndAt = kNone;
        cursor.lineRestLeft = 0;
        if (at <= dataText.size()) {
            std::size_t end = dataText.find_first_of("\r\n", at);
            if (end == kNone)
                end = dataText.size();
            const std::size_t drop = std::min(end - at, rest);
            if (drop > 0)
                in.Erase(at, drop);
            rest -= drop;
            // Past the longest line the rest is data again.
            if (drop == end - at) {
                if (at == dataText.size() && rest > 0) {
                    cursor.lineEndAt = at;
                    cursor.lineRestLeft = rest;
                } else {
                    in.DropLineEnd(at);
                }
            }
        }
    }
    in.TakeFirmwareAnswers();

    std::size_t lineEnd = kNone;
    std::size_t d = in.FindHeader(lineEnd, r.headerAwaited);
    if (d != kNone) {
        bool markerFree = false; // what follows the last header holds no end marker
        while (d != kNone) {
            const std::size_t codeAt = d + kHeaderMark.size();
            r.header = true;
            r.downloadType = ParseDataTypeCode(
                std::string_view(dataText).substr(codeAt, std::min<std::size_t>(2, lineEnd - codeAt)));
            const std::size_t nameAt = codeAt + 3;
            r.downloadName = nameAt < lineEnd ? dataText.substr(nameAt, lineEnd - nameAt) : std::string();
            dataText.erase(0, lineEnd + kLineEnd.size());
            r.changedFrom = 0;
            // What follows the header is looked at whole, now and in the next tick.
            cursor = ReceiveCursor {};
            in.awaitFrom = kNone;
            r.headerAwaited = false;
            // The end of a download before the next header ends it there. A
            // part of a text without a marker has none either: look once.
            if (!markerFree) {
                in.CutAtEndMarker();
                if (r.finished)
                    return r;
                markerFree = true;
            }
            lineEnd = kNone;
            d = in.FindHeader(lineEnd, r.headerAwaited);
        }
        cursor = ReceiveCursor {};
        return r;
    }
    if (r.headerAwaited) {
        // Nothing after half a header is acted on until its line is whole,
        // so the end of a download before it cannot cut it off. What comes
        // before the first awaited thing is settled for answers and headers;
        // end markers are looked for once the header is whole or is data.
        cursor.scanned = std::min(dataText.size(), in.awaitFrom);
        return r;
    }
    in.CutAtEndMarker();
    cursor.scanned = std::min(dataText.size(), in.awaitFrom);
    cursor.markersScanned = cursor.scanned;
    return r;
}

void PendingLines::Append(std::string_view text)
{
    text_.erase(0, at_);
    at_ = 0;
    text_ += text;
}

std::string_view PendingLines::Next()
{
    std::size_t next;
    if (afterCr_ && text_[at_] == '\n') {
        next = at_ + 1; // the end of the line handed out last
    } else {
        const std::size_t end = text_.find(kLineEnd, at_);
        next = end == kNone ? text_.size() : end + kLineEnd.size();
    }
    const std::string_view line = std::string_view(text_).substr(at_, next - at_);
    at_ = next;
    afterCr_ = line.back() == '\r';
    return line;
}

void PendingLines::Clear()
{
    text_.clear();
    at_ = 0;
    afterCr_ = false;
}

ReceiveResult TakeNextLines(std::string& dataText, ReceiveCursor& cursor, PendingLines& pending)
{
    ReceiveResult taken;
    while (!pending.empty()) {
        dataText += pending.Next();
        ReceiveResult r = ProcessReceivedText(dataText, cursor);
        r.changedFrom = std::min(r.changedFrom, taken.changedFrom);
        taken = std::move(r);
        if (taken.firmwareAnswer || taken.header || taken.finished)
            break;
    }
    return taken;
}

void TextChangedAt(ReceiveCursor& cursor, std::size_t at)
{
    const std::size_t again = at > kMarkReach ? at - kMarkReach : 0;
    cursor.scanned = std::min(cursor.scanned, again);
    cursor.markersScanned = std::min(cursor.markersScanned, again);
    // The line end still owed to a removed answer or marker moved with the
    // edit; it is kept as the user left it.
    if (cursor.lineEndAt != kNone && at <= cursor.lineEndAt) {
        cursor.lineEndAt = kNone;
        cursor.lineRestLeft = 0;
    }
}

std::string AppendStatusLine(std::string& log, const std::string& text, int hour, int minute, int second)
{
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "[%02d:%02d:%02d]: ", hour, minute, second);
    log += stamp;
    log += text;
    log += "\r\n";
    std::string shown = log;
    if (log.size() > kMaxStatusLogChars)
        log.clear();
    return shown;
}

} // namespace kes
