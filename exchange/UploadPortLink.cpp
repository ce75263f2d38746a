/*
 * Adapts plat::SerialPort to the UploadLink interface of the upload worker, forwarding each call
 * to the referenced port.
 */
#include "exchange/UploadPortLink.h"

#include "platform/SerialPort.h"

namespace kes {

UploadPortLink::UploadPortLink(plat::SerialPort& port)
    : port_(port)
{
}

int UploadPortLink::Available() { return port_.InputQueueSize(); }

int UploadPortLink::Read(char* buffer, int size)
{
    // A non-positive size reads nothing.
    return size > 0 ? port_.Read(buffer, static_cast<std::size_t>(size)) : 0;
}

bool UploadPortLink::Write(const std::string& bytes) { return port_.Write(bytes); }

bool UploadPortLink::Lost() { return port_.LineLost(); }

} // namespace kes
