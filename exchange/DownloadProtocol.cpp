#include "exchange/DownloadProtocol.h"

#include "exchange/DataTypeCode.h"
#include "platform/SerialPort.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace kes {

namespace {

    // atoi over a piece of text: blanks, an optional sign, digits. Saturates
    // instead of overflowing on a very long run of digits.
    int LeadingInt(const std::string& s)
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

int ParseFirmwareValue(const std::string& text, std::size_t zeroBlank)
{
    if (zeroBlank <= 6)
        return 0;
    std::size_t count = zeroBlank - 6;
    if (count >= text.size())
        return LeadingInt(text);
    return LeadingInt(text.substr(text.size() - count));
}

ReceiveResult ProcessReceivedText(std::string& dataText)
{
    ReceiveResult r;
    if (dataText.find("*591..") != std::string::npos) {
        std::size_t p = dataText.find("0 ");
        if (p != std::string::npos) {
            r.firmwareAnswer = true;
            r.firmwareValue = ParseFirmwareValue(dataText, p);
            r.firmwareRefused = r.firmwareValue < kMinFirmwareVersion;
            dataText.clear();
        }
    }

    std::size_t d = dataText.find("DOWNLOAD");
    if (d != std::string::npos) {
        r.header = true;
        r.downloadType
            = ParseDataTypeCode(d + 8 < dataText.size() ? std::string_view(dataText).substr(d + 8, 2) : "");
        r.downloadName = d + 11 < dataText.size() ? dataText.substr(d + 11) : std::string();
        dataText.clear();
        std::size_t n = r.downloadName.find("\r\n");
        if (n != std::string::npos) {
            dataText = r.downloadName.substr(n + 2);
            r.downloadName.resize(n);
        }
    }

    std::size_t a = dataText.find("SENDFINISH");
    if (a == std::string::npos)
        a = dataText.find("Download Finish");
    if (a != std::string::npos) {
        r.finished = true;
        dataText.resize(a);
    }
    return r;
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
