// The upload worker's link over the tool's serial port.
#pragma once

#include "exchange/UploadWorker.h"

namespace plat {
class SerialPort;
}

namespace kes {

class UploadPortLink : public UploadLink {
public:
    // `port` is not owned; it stays valid while the worker runs.
    explicit UploadPortLink(plat::SerialPort& port);

    int Available() override;
    int Read(char* buffer, int size) override;
    bool Write(const std::string& bytes) override;
    bool Lost() override;

private:
    plat::SerialPort& port_;
};

} // namespace kes
