/*
 * Checks the POSIX serial port wrapper against a pseudo-terminal whose master end plays the
 * device. The tests cover opening only unheld terminal devices, mapping names to paths, which line
 * settings are accepted, the input flags that keep bad bytes and breaks from arriving as NUL, raw
 * transfer both ways, purging, calls after Close, bounded writes and listing ports. Each test
 * builds its own SerialPtyPeer and SerialPort and calls Open before SetSettings, Read or Write.
 * WaitQueued polls the input queue because bytes written on the master reach the slave side
 * asynchronously.
 */
#include "platform/SerialPort.h"
#include "SerialPtyPeer.h"

#include <QTemporaryDir>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <termios.h>

using plat::SerialPort;

namespace {

// Polls InputQueueSize up to 400 times, 5 ms apart, so it gives up after about two seconds and
// returns true as soon as at least n bytes are queued. A closed port reports -1, which never
// reaches a positive n.
bool WaitQueued(SerialPort& port, int n)
{
    for (int i = 0; i < 400; ++i) {
        if (port.InputQueueSize() >= n)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

} // namespace

TEST(SerialPort, OpensOnlyTerminalDevicesThatNobodyHolds)
{
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/plain";
    std::ofstream(file) << "x";
    SerialPort port;
    // A missing device, a directory, a regular file and an empty path are all refused, and the
    // port stays closed through all four.
    for (const std::string& path :
        { std::string("/dev/ttyNoSuchPort9"), std::string("/dev/"), file, std::string() })
        EXPECT_FALSE(port.Open(path)) << path;
    EXPECT_FALSE(port.IsOpen());

    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    ASSERT_TRUE(port.Open(peer.slavePath()));
    SerialPort second;
    // While the first SerialPort holds the slave, a second one cannot open it; Close releases the
    // hold, as the next two lines show.
    EXPECT_FALSE(second.Open(peer.slavePath())) << "held by the first opener";
    port.Close();
    EXPECT_TRUE(second.Open(peer.slavePath())) << "free again after Close";
}

TEST(SerialPort, PortNamesBecomePaths)
{
    EXPECT_EQ(plat::SerialPortPath("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(plat::SerialPortPath("/dev/pts/3"), "/dev/pts/3");
    // An empty name yields only the directory, which Open then refuses, as the first test shows.
    EXPECT_EQ(plat::SerialPortPath(""), "/dev/");
}

TEST(SerialPort, RefusesSettingsTheDriverCannotTake)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    SerialPort port;
    // Even default settings are refused while no device is open.
    EXPECT_FALSE(port.SetSettings({})) << "closed";
    ASSERT_TRUE(port.Open(peer.slavePath()));
    struct Case {
        int baud, bits, parity, stop;
        bool accepted;
    };
    // Accepted rows use parity codes 0 to 2, 7 or 8 data bits and 1 or 2 stop bits. Each refused
    // row moves one field out of those ranges: a baud of zero or 12345, 9 or 4 data bits, parity 3
    // or -1, or 3 stop bits.
    const Case cases[] = {
        { 19200, 8, 0, 1, true },
        { 1200, 7, 2, 1, true },
        { 115200, 8, 1, 2, true },
        { 0, 8, 0, 1, false },
        { 12345, 8, 0, 1, false },
        { 9600, 9, 0, 1, false },
        { 9600, 4, 0, 1, false },
        { 9600, 8, 3, 1, false },
        { 9600, 8, -1, 1, false },
        { 9600, 8, 0, 3, false },
    };
    for (const Case& c : cases) {
        plat::SerialSettings s;
        s.baudRate = c.baud;
        s.dataBits = c.bits;
        s.parity = c.parity;
        s.stopBits = c.stop;
        EXPECT_EQ(port.SetSettings(s), c.accepted)
            << c.baud << " " << c.bits << " " << c.parity << " " << c.stop;
    }
}

// On a real line a byte with a parity or framing error, or a break, must not
// arrive as a NUL (a NUL ends a tick's read): the driver is told to check no
// parity, mark nothing and ignore breaks, whatever the chosen parity.
TEST(SerialPort, BadBytesAndBreaksNeverBecomeNul)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    SerialPort port;
    ASSERT_TRUE(port.Open(peer.slavePath()));
    struct Case {
        int bits, parity, stop;
    };
    const Case cases[] = { { 8, 0, 1 }, { 7, 1, 1 }, { 8, 2, 1 }, { 7, 2, 2 } };
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.bits) + " bits, parity " + std::to_string(c.parity);
        // Start from what a careless earlier opener may have left.
        termios dirty {};
        ASSERT_EQ(::tcgetattr(peer.masterFd(), &dirty), 0);
        // Sets every flag that SetSettings must clear and clears IGNBRK, so each expectation below
        // passes only if SetSettings itself wrote that flag.
        dirty.c_iflag |= INPCK | PARMRK | BRKINT | ISTRIP;
        dirty.c_iflag &= ~(IGNBRK | IGNPAR);
        ASSERT_EQ(::tcsetattr(peer.masterFd(), TCSANOW, &dirty), 0);

        plat::SerialSettings s;
        s.baudRate = 9600;
        s.dataBits = c.bits;
        s.parity = c.parity;
        s.stopBits = c.stop;
        ASSERT_TRUE(port.SetSettings(s)) << where;
        termios tio {}; // a pty's master reports its terminal's settings
        ASSERT_EQ(::tcgetattr(peer.masterFd(), &tio), 0);
        EXPECT_EQ(tio.c_iflag & INPCK, 0u) << where << ": an errored byte comes as received";
        EXPECT_EQ(tio.c_iflag & PARMRK, 0u) << where << ": no 0xFF 0x00 marks";
        EXPECT_EQ(tio.c_iflag & ISTRIP, 0u) << where;
        EXPECT_NE(tio.c_iflag & IGNBRK, 0u) << where << ": a break gives nothing";
        EXPECT_EQ(tio.c_iflag & BRKINT, 0u) << where;
        // (A pty keeps 8 bits without parity whatever it is told: its
        // character size and parity cannot be checked here.)
    }
}

TEST(SerialPort, CarriesBytesBothWaysAndPurgesInput)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    SerialPort port;
    ASSERT_TRUE(port.Open(peer.slavePath()));
    ASSERT_TRUE(port.SetSettings({}));
    EXPECT_EQ(port.InputQueueSize(), 0);
    char buffer[64] = {};
    EXPECT_EQ(port.Read(buffer, sizeof buffer), 0) << "never waits";

    // Ten bytes that include control bytes, CR, LF and an embedded NUL. The explicit length keeps
    // the NUL and the bytes after it in the string.
    const std::string bytes("\x1A\x1B"
                            "a\r\nb\0c\x1C\x1D",
        10);
    ASSERT_TRUE(port.Write(bytes));
    EXPECT_EQ(peer.Receive(bytes.size()), bytes) << "raw: no byte changed on the way out";

    ASSERT_TRUE(peer.Send(bytes));
    ASSERT_TRUE(WaitQueued(port, 10));
    // Read returns what is queued, up to the buffer size, and leaves the rest for the next call: 4
    // bytes and then the remaining 6 of the 10.
    EXPECT_EQ(port.Read(buffer, 4), 4);
    EXPECT_EQ(port.Read(buffer + 4, sizeof buffer - 4), 6);
    EXPECT_EQ(std::string(buffer, 10), bytes) << "raw: no byte changed on the way in";

    ASSERT_TRUE(peer.Send("dropped"));
    ASSERT_TRUE(WaitQueued(port, 7));
    // The seven queued bytes are discarded, so the queue reads empty right after Purge.
    EXPECT_TRUE(port.Purge());
    EXPECT_EQ(port.InputQueueSize(), 0);
}

TEST(SerialPort, EveryCallFailsHarmlesslyOnceClosed)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    SerialPort port;
    ASSERT_TRUE(port.Open(peer.slavePath()));
    port.Close();
    // A second Close is allowed. Afterwards Read and InputQueueSize return -1, and Write and Purge
    // return false.
    port.Close();
    char buffer[8];
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Read(buffer, sizeof buffer), -1);
    EXPECT_FALSE(port.Write("x"));
    EXPECT_EQ(port.InputQueueSize(), -1);
    EXPECT_FALSE(port.Purge());
}

TEST(SerialPort, WriteGivesUpAfterItsTimeOutAndWhenClosedFromAnotherThread)
{
    SerialPtyPeer peer; // never reads: the line fills up
    ASSERT_TRUE(peer.ok());
    SerialPort port;
    ASSERT_TRUE(port.Open(peer.slavePath()));
    ASSERT_TRUE(port.SetSettings({}));
    // The peer never reads, so 1 MiB cannot fit into the pty buffer. With these timeouts Write
    // must return false in under three seconds.
    port.SetTimeouts({ 0, 200 });
    const std::string big(1 << 20, 'x');
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(port.Write(big));
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(3));

    // A 60 s timeout would outlast the test, so only Close on this thread can end the writer's
    // blocked Write within two seconds. The 100 ms sleep lets the writer start blocking first.
    port.SetTimeouts({ 0, 60000 });
    // The flag starts true, so the expectation holds only if the writer stored false.
    std::atomic<bool> result { true };
    std::thread writer([&] { result = port.Write(big); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    start = std::chrono::steady_clock::now();
    port.Close();
    writer.join();
    EXPECT_FALSE(result.load());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(SerialPort, ListsUsableSerialDevicesInNaturalOrder)
{
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    // The peer named held is kept open by holder below, so its link must not be listed.
    SerialPtyPeer a, b, c, held;
    ASSERT_TRUE(a.ok() && b.ok() && c.ok() && held.ok());
    auto link = [&](const std::string& target, const std::string& name) {
        ASSERT_EQ(::symlink(target.c_str(), (d + "/" + name).c_str()), 0);
    };
    link(a.slavePath(), "ttyS10");
    link(b.slavePath(), "ttyS2");
    link(c.slavePath(), "ttyUSB0");
    link(held.slavePath(), "ttyACM1");
    link(a.slavePath(), "ttyX1"); // not a serial port name
    link(a.slavePath(), "ttyS1a"); // not a serial port name
    link(d + "/nothing", "ttyS3"); // dangling
    std::ofstream(d + "/ttyS4") << "x"; // no terminal
    SerialPort holder;
    ASSERT_TRUE(holder.Open(held.slavePath()));

    // Natural order puts ttyS2 before ttyS10. ttyACM1 is missing because it is held, and the bad
    // names, the dangling link and the plain file are dropped.
    const std::vector<std::string> expected { "ttyS2", "ttyS10", "ttyUSB0" };
    EXPECT_EQ(plat::ListSerialPorts(d), expected);
    // A directory that does not exist gives an empty list.
    EXPECT_TRUE(plat::ListSerialPorts(d + "/missing").empty());
}
