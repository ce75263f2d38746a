// The upload worker over a pseudo-terminal: the test plays the instrument on
// the master side while the worker serves it through the real serial port.
#include "exchange/UploadWorker.h"
#include "SerialPtyPeer.h"
#include "exchange/UploadPortLink.h"
#include "platform/SerialPort.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// Collects what the worker reports, from its thread.
struct Reports {
    std::mutex mutex;
    Lines status;
    std::atomic<bool> ended { false };

    kes::UploadWorker::Callbacks callbacks()
    {
        kes::UploadWorker::Callbacks c;
        c.status = [this](const std::string& s) {
            std::lock_guard<std::mutex> lock(mutex);
            status.push_back(s);
        };
        c.ended = [this] { ended = true; };
        return c;
    }
    Lines lines()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return status;
    }
};

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 3000ms)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class UploadWorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.ok());
        ASSERT_TRUE(port.Open(peer.slavePath()));
    }
    SerialPtyPeer peer;
    plat::SerialPort port;
    kes::UploadPortLink link { port };
    std::atomic<int> stop { 1 };
    kes::UploadWorker worker { stop };
    Reports reports;
};

TEST_F(UploadWorkerTest, PlainUploadOnTheInstrumentsRequests)
{
    worker.Start(link,
        kes::UploadSession({ "P1,1.0,2.0", "P2,3.0,4.0", "P3,5.0,6.0", "SENDFINISH" }, 10, true),
        reports.callbacks(), 10ms);
    EXPECT_EQ(stop.load(), 0);
    ASSERT_TRUE(peer.Send("UPLOAD10\r\n"));
    for (const std::string expected :
        { "P1,1.0,2.0\r\n", "P2,3.0,4.0\r\n", "P3,5.0,6.0\r\n", "SENDFINISH\r\n" }) {
        ASSERT_TRUE(peer.Send("GETNEXT\r\n"));
        EXPECT_EQ(peer.Receive(expected.size()), expected);
    }
    ASSERT_TRUE(WaitFor([&] { return reports.ended.load(); }));
    EXPECT_FALSE(worker.running());
    EXPECT_EQ(stop.load(), 1) << "the finished worker sets the shared flag";
    EXPECT_EQ(reports.lines(),
        (Lines { "Already upload 25%!", "Already upload 50%!", "Already upload 75%!", "Already upload 100%!",
            "Data upload finished!" }));
    EXPECT_EQ(peer.Receive(1, 100), "") << "nothing after the last line";
}

TEST_F(UploadWorkerTest, FramedUploadInPieces)
{
    const std::string line(50, 'a');
    worker.Start(link, kes::UploadSession({ line, "SENDFINISH" }, 13, false), reports.callbacks(), 10ms);
    const std::string frame = "\x1A\x1B" + line + "\x1C\x1D";
    ASSERT_TRUE(peer.Send("GETNEXT"));
    EXPECT_EQ(peer.Receive(47), frame.substr(0, 45) + "\r\n");
    ASSERT_TRUE(peer.Send("GETNEXT"));
    EXPECT_EQ(peer.Receive(11), frame.substr(45) + "\r\n");
    // One request completes the line and gets the next line's first piece.
    ASSERT_TRUE(peer.Send("GETNEXT"));
    EXPECT_EQ(peer.Receive(16), "\x1A\x1BSENDFINISH\x1C\x1D\r\n");
    ASSERT_TRUE(peer.Send("GETNEXT"));
    ASSERT_TRUE(WaitFor([&] { return reports.ended.load(); }));
    EXPECT_EQ(
        reports.lines(), (Lines { "Already upload 50%!", "Already upload 100%!", "Data upload finished!" }));
}

TEST_F(UploadWorkerTest, AnotherTypeRequestedStopsBeforeAnyLine)
{
    worker.Start(link, kes::UploadSession({ "P1", "SENDFINISH" }, 10, true), reports.callbacks(), 10ms);
    ASSERT_TRUE(peer.Send("UPLOAD13\r\nGETNEXT\r\n"));
    ASSERT_TRUE(WaitFor([&] { return reports.ended.load(); }));
    EXPECT_EQ(reports.lines(), Lines { "Data type mismatch between QVM!" });
    EXPECT_EQ(peer.Receive(1, 200), "");
}

TEST_F(UploadWorkerTest, StopEndsTheWorkerWithinOnePass)
{
    // A long pause is cut short: Stop() returns well before it would end.
    worker.Start(link, kes::UploadSession({ "P1", "SENDFINISH" }, 10, true), reports.callbacks(), 10s);
    std::this_thread::sleep_for(50ms);
    const auto before = std::chrono::steady_clock::now();
    worker.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    EXPECT_TRUE(reports.ended.load());
    EXPECT_EQ(stop.load(), 1);

    // The shared flag alone stops it too (at its next pass).
    Reports second;
    worker.Start(link, kes::UploadSession({ "P1", "SENDFINISH" }, 10, true), second.callbacks(), 10ms);
    stop = 1;
    EXPECT_TRUE(WaitFor([&] { return second.ended.load(); }));
}

TEST_F(UploadWorkerTest, APortClosedUnderTheWorkerFailsHarmlessly)
{
    worker.Start(link, kes::UploadSession({ "P1", "SENDFINISH" }, 10, true), reports.callbacks(), 10ms);
    ASSERT_TRUE(peer.Send("GETNEXT"));
    port.Close();
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(worker.running());
    worker.Stop();
    EXPECT_FALSE(worker.running());
}

TEST_F(UploadWorkerTest, NoiseAndNulBytesFromTheLine)
{
    worker.Start(link, kes::UploadSession({ "P1", "SENDFINISH" }, 10, true), reports.callbacks(), 5ms);
    std::string noise(3000, '\0');
    for (std::size_t i = 0; i < noise.size(); i += 7)
        noise[i] = static_cast<char>('A' + i % 26);
    ASSERT_TRUE(peer.Send(noise));
    // A request read together with the noise's last NUL bytes is cut off, as
    // the line drops what follows a NUL; the instrument asks again until it
    // is answered (a busy machine may take long over the noise).
    std::string answer;
    for (int ask = 0; ask < 20 && answer.empty(); ++ask) {
        ASSERT_TRUE(peer.Send("GETNEXT"));
        answer = peer.Receive(1, 500);
    }
    answer += peer.Receive(4 - std::min<std::size_t>(answer.size(), 4));
    EXPECT_EQ(answer.substr(0, 4), "P1\r\n");
    worker.Stop();
}

} // namespace
