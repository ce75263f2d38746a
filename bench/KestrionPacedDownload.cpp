// A whole framed download at 115,200 baud over a pseudo-terminal into the
// real Kestrion dialog, polled by its own 50 ms timer: the instrument thread
// sends at the line's pace (11,520 bytes a second) and the received text
// must come out whole. 5 MB take about 7.6 minutes, so this is a program of
// its own, outside the test run: bench_KestrionPacedDownload [--benchmark_filter=.../1]
// (the argument is the size in MB). It reports the most bytes that waited in
// the line at once (a real port's queue holds 1024; more would be lost there),
// and fails when the text is not whole.
#include "KestrionBench.h"
#include "SerialPtyPeer.h"
#include "exchange/CKestrionDlg.h"
#include "exchange/RecordFrame.h"
#include "platform/ComboBox.h"
#include "platform/IniFile.h"
#include "platform/Profile.h"
#include "platform/Prompter.h"
#include "res/kestrion/KestrionDialogIds.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr double kBytesPerSecond = 115200.0 / 10.0; // 8 data bits, start and stop bit

// Answers the end of the download (the only message) with OK.
class AnswerOk : public plat::Prompter {
public:
    int Message(const plat::MessageRequest&) override
    {
        ++messages;
        return plat::IDOK;
    }
    plat::FileResult File(const plat::FileRequest&) override { return {}; }
    int messages = 0;
};

void PacedFramedDownload(benchmark::State& state)
{
    const std::size_t target = static_cast<std::size_t>(state.range(0)) << 20;
    std::string link = kes::FrameRecord("DOWNLOAD16 PACED.OBS");
    std::string expected;
    for (std::size_t i = 0; expected.size() < target; ++i) {
        const std::string line = "P" + std::to_string(i) + ",K0+" + std::to_string(i % 1000)
            + ",1234.5678,2345.6789,3.25,4,5,6,7";
        link += kes::FrameRecord(line);
        expected += line + "\r\n";
    }
    link += kes::FrameRecord("SENDFINISH");

    for (auto _ : state) {
        SerialPtyPeer peer;
        AnswerOk answers;
        plat::Prompter* previous = plat::SetPrompter(&answers);
        plat::IniFile(plat::UserConfigFilePath("Kestrion.INI")).WriteInt("Load", "Type", 1);
        CKestrionDlg dlg;
        dlg.Create(nullptr);
        dlg.comboBox(kres::IDC_PORT)->setEditText(QString::fromStdString(peer.slavePath()));
        dlg.ClickButton(kres::IDC_OPEN_PORT);
        peer.Receive(13);

        // The instrument: as many bytes as the line has carried by now.
        std::atomic<bool> done { false };
        // The most bytes waiting in the line at once, in the first and in the
        // last fifth of the download: alike when the poll keeps its pace as
        // the text grows.
        std::atomic<int> maxQueued { 0 }, maxQueuedFirst { 0 }, maxQueuedLast { 0 };
        std::thread instrument([&] {
            const auto start = std::chrono::steady_clock::now();
            std::size_t sent = 0;
            while (sent < link.size()) {
                const double seconds
                    = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                const std::size_t due
                    = std::min(link.size(), static_cast<std::size_t>(seconds * kBytesPerSecond));
                if (due > sent) {
                    peer.Send(link.substr(sent, due - sent));
                    sent = due;
                }
                // Sent but not yet taken by a tick (the port is safe from two threads).
                const int queued = dlg.PortHandle.InputQueueSize();
                maxQueued = std::max(maxQueued.load(), queued);
                if (sent < link.size() / 5)
                    maxQueuedFirst = std::max(maxQueuedFirst.load(), queued);
                else if (sent > link.size() / 5 * 4)
                    maxQueuedLast = std::max(maxQueuedLast.load(), queued);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            done = true;
        });

        const auto deadline = std::chrono::steady_clock::now()
            + std::chrono::seconds(
                static_cast<long>(static_cast<double>(link.size()) / kBytesPerSecond) + 60);
        while (answers.messages == 0 && std::chrono::steady_clock::now() < deadline) {
            // Sleeps until the next event, the poll's tick at the latest.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        instrument.join();
        plat::SetPrompter(previous);

        state.counters["MB"] = static_cast<double>(dlg.DataText.size()) / (1024.0 * 1024.0);
        state.counters["max_queued_bytes"] = maxQueued.load();
        state.counters["max_queued_first_fifth"] = maxQueuedFirst.load();
        state.counters["max_queued_last_fifth"] = maxQueuedLast.load();
        if (answers.messages != 1 || dlg.DataText != expected || dlg.DownloadType != 16)
            state.SkipWithError("the download did not arrive whole");
    }
}
BENCHMARK(PacedFramedDownload)->Arg(5)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return RunKestrionBenchmarks(argc, argv); }
