// A serial port over POSIX termios: what the data exchange tool needs of it.
//
// The port is opened exclusively (no second opener, also not another of our
// own processes), never becomes the controlling terminal and never blocks a
// read: Read() takes only bytes already queued. Write() waits for the line at
// most for its time-out, and gives up at once while writes are aborted or
// when the port is closed under it. All calls are safe from two threads at
// once (the dialog and the upload worker); after Close() every call fails
// harmlessly and writes nothing.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace plat {

struct SerialSettings {
    int baudRate = 19200;
    int dataBits = 8; // 5..8
    int parity = 0; // 0 none, 1 odd, 2 even
    int stopBits = 1; // 1 or 2
};

struct SerialTimeouts {
    // A write of n bytes may take n * writeMultiplierMs + writeConstantMs.
    int writeMultiplierMs = 50;
    int writeConstantMs = 3000;
};

class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the device for reading and writing. False when it does not exist,
    // is no terminal device, or another opener holds it. Closes a port that
    // was open before.
    bool Open(const std::string& path);
    bool IsOpen() const;
    void Close();

    // Applies the settings; false (port left as it was) when the driver
    // refuses one of them (an unknown baud rate, a byte size outside 5..8,
    // parity outside 0..2) or the port is closed. Whatever the parity, the
    // port never stands in a NUL for a received byte with a parity or
    // framing error (the byte comes as received) nor for a break (nothing
    // comes).
    bool SetSettings(const SerialSettings& settings);
    void SetTimeouts(const SerialTimeouts& timeouts);

    // Drops everything queued in both directions. False when closed.
    bool Purge();
    // Bytes waiting in the input queue; -1 when the port is closed or the
    // driver cannot say.
    int InputQueueSize() const;
    // Reads at most `max` bytes that are already queued; never waits.
    // The count read (0 when none), -1 on failure or when closed.
    int Read(char* buffer, std::size_t max);
    // Writes all bytes within the write time-out. False when closed, on an
    // error, or when the time-out passed first.
    bool Write(const char* data, std::size_t size);
    bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }
    // While set, every write (also one waiting for the line now) fails at
    // once without writing more: the port's owner sets it while it stops the
    // thread that writes.
    void AbortWrites(bool abort);

    // True when the device went away while open: it hung up (unplugged, the
    // other end of a pseudo-terminal closed) or a read or write failed with
    // an error of the device. False while it works, and when closed.
    bool LineLost() const;

    // The baud rates the driver takes (used to refuse others).
    static bool IsSupportedBaudRate(int baudRate);

private:
    bool Failed(int error); // records a device error; true when it is one

    mutable std::mutex mutex_;
    int fd_ = -1;
    bool writesAborted_ = false;
    bool lost_ = false;
    SerialTimeouts timeouts_;
};

// Names (not paths) of the serial devices under `devDir` that exist and can
// be opened now: ttyS*, ttyUSB*, ttyACM*, in natural order (ttyS2 before
// ttyS10). A port that another opener holds is left out.
std::vector<std::string> ListSerialPorts(const std::string& devDir = "/dev");

// The device path of a port name: a name with a '/' is taken as a path,
// any other is looked up under /dev ("" gives "/dev/", which never opens).
std::string SerialPortPath(const std::string& name);

} // namespace plat
