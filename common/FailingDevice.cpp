/*
 * A sequential QIODevice for tests: readData hands out m_content from m_readPos until the limit,
 * then returns -1, and writeData appends to m_written until it holds the limit, then returns -1.
 */
#include "common/FailingDevice.h"

#include <algorithm>

namespace common {

FailingDevice::FailingDevice(qint64 limit, std::string content)
    : m_limit(limit)
    , m_content(std::move(content))
{
    open(QIODevice::ReadWrite);
}

qint64 FailingDevice::readData(char* data, qint64 maxSize)
{
    const auto size = static_cast<qint64>(m_content.size());
    if (m_readPos >= size)
        return 0;
    // The end of the content is tested first, so content no longer than the limit reads to its end
    // and gives 0, never a failure.
    if (m_readPos >= m_limit) {
        setErrorString(QStringLiteral("Simulated read failure"));
        return -1;
    }
    const qint64 n = std::min({ maxSize, size - m_readPos, m_limit - m_readPos });
    std::copy_n(m_content.data() + m_readPos, n, data);
    m_readPos += n;
    return n;
}

qint64 FailingDevice::writeData(const char* data, qint64 size)
{
    const auto used = static_cast<qint64>(m_written.size());
    if (used >= m_limit) {
        setErrorString(QStringLiteral("Simulated write failure"));
        return -1;
    }
    const qint64 n = std::min(size, m_limit - used);
    m_written.append(data, static_cast<size_t>(n));
    return n;
}

} // namespace common
