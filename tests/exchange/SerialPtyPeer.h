// The instrument's end of a pseudo-terminal pair, for tests of the serial
// link: our SerialPort opens slavePath(); the test reads and writes the
// master side. Every wait is bounded.
#pragma once

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

class SerialPtyPeer {
public:
    SerialPtyPeer()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return;
        const char* name = ::ptsname(master_);
        if (!name)
            return;
        slavePath_ = name;
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        // Raw from the start, so nothing is echoed back before the port
        // applies its own settings; the held slave keeps the pair alive.
        holder_ = ::open(name, O_RDWR | O_NOCTTY);
        termios tio {};
        if (holder_ >= 0 && ::tcgetattr(holder_, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(holder_, TCSANOW, &tio);
        }
    }
    ~SerialPtyPeer()
    {
        if (holder_ >= 0)
            ::close(holder_);
        if (master_ >= 0)
            ::close(master_);
    }
    SerialPtyPeer(const SerialPtyPeer&) = delete;
    SerialPtyPeer& operator=(const SerialPtyPeer&) = delete;

    bool ok() const { return master_ >= 0 && holder_ >= 0; }
    const std::string& slavePath() const { return slavePath_; }
    int masterFd() const { return master_; }

    // The instrument stops taking bytes (flow off) and takes them again.
    void StopTaking() { ::tcflow(holder_, TCOOFF); }
    void ResumeTaking() { ::tcflow(holder_, TCOON); }

    // The instrument goes away: its end of the line is closed, so the port
    // sees a hang-up.
    void HangUp()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

    // Writes all bytes (the instrument sending).
    bool Send(const std::string& bytes)
    {
        std::size_t done = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (done < bytes.size() && std::chrono::steady_clock::now() < deadline) {
            ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done == bytes.size();
    }

    // What the tool sent: reads until `count` bytes came or `ms` passed.
    std::string Receive(std::size_t count, int ms = 2000)
    {
        std::string got;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        char buffer[512];
        while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
            ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, static_cast<std::size_t>(n));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return got;
    }

private:
    int master_ = -1;
    int holder_ = -1;
    std::string slavePath_;
};
