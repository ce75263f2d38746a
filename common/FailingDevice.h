// A device for tests that fails after a given number of bytes, to prove the
// failure path of every writer and reader.
#pragma once

#include <QIODevice>
#include <string>

namespace common {

// Writes are accepted until `limit` bytes have gone in (the write that
// crosses the limit is cut short), then every write fails. Reads give
// `content` up to `limit` bytes, then fail. Opened on construction
// (ReadWrite); `written()` holds what was accepted.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 limit, std::string content = {});

    const std::string& written() const { return m_written; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    qint64 m_limit;
    std::string m_content;
    qint64 m_readPos = 0;
    std::string m_written;
};

} // namespace common
