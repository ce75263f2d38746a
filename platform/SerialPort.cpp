/*
 * Drives a POSIX serial device through one file descriptor guarded by a mutex. Open obtains the
 * descriptor through OpenExclusive, SetSettings puts the line into raw mode with the requested
 * framing, Read and Write pass bytes without blocking, and Close releases it. Read and Write
 * record device errors through Failed, and LineLost reports those together with a hang-up seen by
 * poll. Write takes the lock per attempt, so a Close or AbortWrites from another thread stops it
 * between slices. ListSerialPorts probes candidate device names with the same exclusive open.
 */
#include "platform/SerialPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace plat {

namespace {

    struct BaudEntry {
        int rate;
        speed_t speed;
    };

    // Only these rates are accepted; a rate not listed, such as 14400, makes SpeedOf fail.
    const BaudEntry kBaudRates[] = {
        { 110, B110 },
        { 300, B300 },
        { 600, B600 },
        { 1200, B1200 },
        { 2400, B2400 },
        { 4800, B4800 },
        { 9600, B9600 },
        { 19200, B19200 },
        { 38400, B38400 },
        { 57600, B57600 },
        { 115200, B115200 },
        { 230400, B230400 },
    };

    bool SpeedOf(int rate, speed_t& speed)
    {
        for (const BaudEntry& e : kBaudRates) {
            if (e.rate == rate) {
                speed = e.speed;
                return true;
            }
        }
        return false;
    }

    int OpenExclusive(const std::string& path)
    {
        // O_NONBLOCK keeps the open and later reads from waiting on the line; O_NOCTTY stops the
        // device becoming the controlling terminal.
        int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return -1;
        termios tio {};
        // A lock held by another opener means the port is in use; a device
        // without terminal attributes is no serial port.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::tcgetattr(fd, &tio) != 0) {
            ::close(fd);
            return -1;
        }
        ::ioctl(fd, TIOCEXCL);
        return fd;
    }

    bool IsPortName(const std::string& name)
    {
        for (const char* prefix : { "ttyS", "ttyUSB", "ttyACM" }) {
            std::size_t n = std::strlen(prefix);
            // The name needs at least one digit after the prefix and nothing else: "ttyUSB0"
            // passes, while "ttyS" and "ttyS1a" do not.
            if (name.size() > n && name.compare(0, n, prefix) == 0
                && std::all_of(name.begin() + n, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return true;
        }
        return false;
    }

    // ttyS2 before ttyS10: prefix first, then the number.
    bool NaturalLess(const std::string& a, const std::string& b)
    {
        // Splits "ttyS10" into ("ttyS", 10); pairs compare by prefix text and then number, so
        // ttyS2 precedes ttyS10. A name without digits gets 0.
        auto split = [](const std::string& s) {
            std::size_t i = s.find_first_of("0123456789");
            return std::make_pair(
                s.substr(0, i), i == std::string::npos ? 0L : std::strtol(s.c_str() + i, nullptr, 10));
        };
        return split(a) < split(b);
    }

} // namespace

SerialPort::~SerialPort() { Close(); }

bool SerialPort::Open(const std::string& path)
{
    // The new descriptor is obtained outside the lock; lost_ is cleared so a failure of the
    // earlier port does not carry over.
    Close();
    int fd = OpenExclusive(path);
    std::lock_guard lock(mutex_);
    fd_ = fd;
    lost_ = false;
    return fd_ >= 0;
}

bool SerialPort::IsOpen() const
{
    std::lock_guard lock(mutex_);
    return fd_ >= 0;
}

void SerialPort::Close()
{
    std::lock_guard lock(mutex_);
    if (fd_ >= 0) {
        ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);
    }
    fd_ = -1;
}

bool SerialPort::IsSupportedBaudRate(int baudRate)
{
    speed_t speed;
    return SpeedOf(baudRate, speed);
}

bool SerialPort::SetSettings(const SerialSettings& s)
{
    speed_t speed;
    // Parameters are checked before the lock is taken, and a rejection leaves the port untouched.
    if (!SpeedOf(s.baudRate, speed) || s.dataBits < 5 || s.dataBits > 8 || s.parity < 0 || s.parity > 2
        || (s.stopBits != 1 && s.stopBits != 2))
        return false;
    std::lock_guard lock(mutex_);
    if (fd_ < 0)
        return false;
    termios tio {};
    if (::tcgetattr(fd_, &tio) != 0)
        return false;
    // Raw bytes: the link carries control bytes (the record frames) that a
    // terminal line discipline would act on.
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
    static const tcflag_t kSizes[] = { CS5, CS6, CS7, CS8 };
    // dataBits 5..8 indexes 0..3, so 7 selects CS7.
    tio.c_cflag |= kSizes[s.dataBits - 5];
    if (s.parity != 0)
        tio.c_cflag |= PARENB | (s.parity == 1 ? PARODD : 0);
    if (s.stopBits == 2)
        tio.c_cflag |= CSTOPB;
    // A byte that arrives with a parity or framing error is passed on as it
    // came, and a break gives no byte at all: the driver must never put a
    // NUL (or a PARMRK mark) in their place, since a NUL ends what a read
    // takes and the data after it would be lost.
    tio.c_iflag &= ~(INPCK | PARMRK | IGNPAR | BRKINT | ISTRIP);
    tio.c_iflag |= IGNBRK;
    // VMIN and VTIME of 0, together with the non-blocking descriptor, make a read return at once
    // with whatever is queued.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
        return false;
    // TCSANOW applies the settings immediately, without waiting for output to drain.
    return ::tcsetattr(fd_, TCSANOW, &tio) == 0;
}

void SerialPort::SetTimeouts(const SerialTimeouts& timeouts)
{
    std::lock_guard lock(mutex_);
    timeouts_ = timeouts;
}

bool SerialPort::Purge()
{
    std::lock_guard lock(mutex_);
    return fd_ >= 0 && ::tcflush(fd_, TCIOFLUSH) == 0;
}

int SerialPort::InputQueueSize() const
{
    std::lock_guard lock(mutex_);
    int queued = 0;
    if (fd_ < 0 || ::ioctl(fd_, FIONREAD, &queued) != 0)
        return -1;
    return queued;
}

int SerialPort::Read(char* buffer, std::size_t max)
{
    std::lock_guard lock(mutex_);
    if (fd_ < 0)
        return -1;
    if (max == 0)
        return 0;
    ssize_t n = ::read(fd_, buffer, max);
    if (n < 0)
        return Failed(errno) ? -1 : 0;
    return static_cast<int>(n);
}

void SerialPort::AbortWrites(bool abort)
{
    std::lock_guard lock(mutex_);
    writesAborted_ = abort;
}

// Called by Read and Write with mutex_ already held, so it takes no lock itself.
bool SerialPort::Failed(int error)
{
    if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR)
        return false;
    lost_ = true;
    return true;
}

bool SerialPort::LineLost() const
{
    std::lock_guard lock(mutex_);
    if (fd_ < 0)
        return false;
    if (lost_)
        return true;
    pollfd p { fd_, 0, 0 };
    // poll with no requested events still reports hang-up and error conditions in revents, so an
    // unplugged device shows here before any read fails.
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool SerialPort::Write(const char* data, std::size_t size)
{
    using Clock = std::chrono::steady_clock;
    long long budgetMs;
    {
        std::lock_guard lock(mutex_);
        if (fd_ < 0 || writesAborted_)
            return false;
        // The budget is computed in long long: 100 bytes at the default 50 ms per byte plus 3000
        // ms gives 8000 ms.
        budgetMs = static_cast<long long>(timeouts_.writeMultiplierMs) * static_cast<long long>(size)
            + timeouts_.writeConstantMs;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(budgetMs);
    std::size_t done = 0;
    while (done < size) {
        {
            // The lock is taken per slice, so a Close() from the other
            // thread never waits for a slow line.
            std::lock_guard lock(mutex_);
            if (fd_ < 0 || writesAborted_)
                return false;
            ssize_t n = ::write(fd_, data + done, size - done);
            // A short write advances done and the rest is retried after a pause; a zero count or
            // EAGAIN only waits.
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (n < 0 && Failed(errno))
                return false;
        }
        if (done == size)
            break;
        if (Clock::now() >= deadline)
            return false;
        // The pause runs without the lock, leaving it free for the other thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::vector<std::string> ListSerialPorts(const std::string& devDir)
{
    std::vector<std::string> names;
    // A missing or unreadable directory yields an empty list.
    if (DIR* dir = ::opendir(devDir.c_str())) {
        while (dirent* e = ::readdir(dir)) {
            std::string name = e->d_name;
            if (IsPortName(name))
                names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    std::vector<std::string> usable;
    for (const std::string& name : names) {
        // A port another opener holds fails the flock and is left out; the probe descriptor is
        // closed at once.
        int fd = OpenExclusive(devDir + "/" + name);
        if (fd >= 0) {
            ::close(fd);
            usable.push_back(name);
        }
    }
    return usable;
}

std::string SerialPortPath(const std::string& name)
{
    // A name containing a slash is used as given, e.g. "/dev/pts/3"; "ttyUSB0" becomes
    // "/dev/ttyUSB0".
    if (name.find('/') != std::string::npos)
        return name;
    return "/dev/" + name;
}

} // namespace plat
