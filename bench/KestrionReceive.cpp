// Kestrion's download poll as the received text grows: the cost of one tick
// (1023 framed bytes read, decoded, searched and shown) with 5 MB already
// received against the same with 50 KB, measured side by side in one run,
// tick for tick, so a busy machine weighs on both alike; and the same when all
// that arrived is one line (50 KB against 1 MB). Also the loading of
// a file for upload (read, laid out, shown in the data edit) at 1 MB and
// 10 MB: its throughput stays the same when it stays linear.
#include "KestrionBench.h"
#include "SerialPtyPeer.h"
#include "exchange/CKestrionDlg.h"
#include "exchange/DataTextBox.h"
#include "exchange/DownloadProtocol.h"
#include "exchange/RecordFrame.h"
#include "exchange/UploadFile.h"
#include "platform/ComboBox.h"
#include "platform/IniFile.h"
#include "platform/Profile.h"
#include "res/kestrion/KestrionDialogIds.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::string SurveyLine(std::size_t i)
{
    return "P" + std::to_string(i) + ",K0+" + std::to_string(i % 1000) + ",1234.5678,2345.6789,3.25,4,5,6,7";
}

// Received text of about `bytes` bytes, lines ending CR LF.
std::string ReceivedText(std::size_t bytes)
{
    std::string text;
    for (std::size_t i = 0; text.size() < bytes; ++i)
        text += SurveyLine(i) + "\r\n";
    return text;
}

// A dialog polling a pty in download mode with `already` bytes received.
// `oneLine`: the easiest mistake, framed mode with an instrument that sends
// plain CR LF lines: every line end is dropped and the text is one line.
struct Receiver {
    SerialPtyPeer peer;
    std::unique_ptr<CKestrionDlg> dlg;
    std::string link; // bytes the instrument sends, consumed from the front
    std::size_t sent = 0;

    explicit Receiver(std::size_t already, bool oneLine = false)
    {
        plat::IniFile(plat::UserConfigFilePath("Kestrion.INI")).WriteInt("Load", "Type", 1);
        dlg = std::make_unique<CKestrionDlg>();
        dlg->Create(nullptr);
        dlg->comboBox(kres::IDC_PORT)->setEditText(QString::fromStdString(peer.slavePath()));
        dlg->ClickButton(kres::IDC_OPEN_PORT);
        peer.Receive(13);
        dlg->DataText = ReceivedText(already);
        if (oneLine)
            std::erase_if(dlg->DataText, [](char c) { return c == '\r' || c == '\n'; });
        dlg->UpdateData(false);
        for (std::size_t i = 0; link.size() < 4 * 1024 * 1024; ++i)
            link += oneLine ? SurveyLine(i) + "\r\n" : kes::FrameRecord(SurveyLine(i));
        Tick(); // the first tick after the text was set looks at all of it
    }

    // One tick over one read's worth of new bytes; its duration.
    double Tick()
    {
        const std::size_t n = std::min<std::size_t>(1023, link.size() - sent);
        peer.Send(link.substr(sent, n));
        sent += n;
        while (dlg->PortHandle.InputQueueSize() < static_cast<int>(n))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const auto start = std::chrono::steady_clock::now();
        dlg->OnTimer(kres::kReceiveTimerId);
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Ticks of the two receivers, one after the other in each round; the
// median tick of each, in microseconds.
std::pair<double, double> MedianTicks(benchmark::State& state, Receiver& small, Receiver& large)
{
    std::vector<double> smallTicks, largeTicks;
    for (auto _ : state) {
        const double s = small.Tick();
        const double l = large.Tick();
        smallTicks.push_back(s);
        largeTicks.push_back(l);
        state.SetIterationTime((s + l) / 1e6);
    }
    return { Median(smallTicks), Median(largeTicks) };
}

void ReceiveTickSideBySide(benchmark::State& state)
{
    Receiver small(50 * 1024);
    Receiver large(5 * 1024 * 1024);
    const auto [s, l] = MedianTicks(state, small, large);
    state.counters["tick_50KB_us"] = s;
    state.counters["tick_5MB_us"] = l;
    state.counters["ratio_5MB_to_50KB"] = l / s;
    state.counters["text_MB"] = static_cast<double>(large.dlg->DataText.size()) / (1024.0 * 1024.0);
}
BENCHMARK(ReceiveTickSideBySide)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

// The same with the received text one growing line: 50 KB against 1 MB.
void ReceiveOneLineTickSideBySide(benchmark::State& state)
{
    Receiver small(50 * 1024, true);
    Receiver large(1024 * 1024, true);
    const auto [s, l] = MedianTicks(state, small, large);
    state.counters["tick_50KB_us"] = s;
    state.counters["tick_1MB_us"] = l;
    state.counters["ratio_1MB_to_50KB"] = l / s;
    state.counters["lines"]
        = static_cast<double>(std::count(large.dlg->DataText.begin(), large.dlg->DataText.end(), '\n'));
}
BENCHMARK(ReceiveOneLineTickSideBySide)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

// Crafted streams that once made the receive path rescan all it had received
// on every tick: download headers back to back (more than a tick takes), and
// headers whose line end does not come. Window-free: each 1023-byte read is
// decoded and handed to ProcessReceivedText, as the poll does.
std::string CraftedStream(int shape, std::size_t bytes)
{
    std::string out;
    for (std::size_t i = 0; out.size() < bytes; ++i) {
        const std::string n = std::to_string(i);
        switch (shape) {
        case 0: // headers back to back
            out += "DOWNLOAD16 N" + n + "\r\n";
            break;
        case 1: // headers each with a few data lines
            out += "DOWNLOAD13 S" + n + "\r\nS" + n + ",1,2\r\nS" + n + ",3,4\r\n";
            break;
        case 2: // headers whose line never ends, with text between them
            out += "DOWNLOAD13 " + std::string(200, 'x') + n;
            break;
        default: // half headers and half end markers, never whole
            out += "DOWNLOAD1SENDFINIS*591..+0112" + n;
        }
    }
    return out;
}

double ReceiveStream(const std::string& stream, bool plain)
{
    const auto start = std::chrono::steady_clock::now();
    std::string text;
    kes::ReceiveCursor cursor;
    bool afterCr = false;
    for (std::size_t at = 0; at < stream.size(); at += kes::kMaxChunkBytes) {
        text += kes::DecodeChunk(std::string_view(stream).substr(at, kes::kMaxChunkBytes), plain, afterCr);
        benchmark::DoNotOptimize(kes::ProcessReceivedText(text, cursor));
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void ReceiveCraftedSideBySide(benchmark::State& state)
{
    const int shape = static_cast<int>(state.range(0));
    const std::string small = CraftedStream(shape, 1 << 20);
    const std::string large = CraftedStream(shape, 4 << 20);
    std::vector<double> smallTimes, largeTimes;
    for (auto _ : state) {
        const double s = ReceiveStream(small, true);
        const double l = ReceiveStream(large, true);
        smallTimes.push_back(s);
        largeTimes.push_back(l);
        state.SetIterationTime((s + l) / 1e3);
    }
    state.counters["total_1MB_ms"] = Median(smallTimes);
    state.counters["total_4MB_ms"] = Median(largeTimes);
    state.counters["ratio_4MB_to_1MB"] = Median(largeTimes) / Median(smallTimes);
}
BENCHMARK(ReceiveCraftedSideBySide)
    ->ArgName("shape")
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

// What Browse does with a file, in its two steps: read and lay it out, then
// show it in the data edit.
std::string UploadFilePath(const QTemporaryDir& dir, int megabytes)
{
    const std::string path = dir.path().toStdString() + "/points" + std::to_string(megabytes) + ".CPT";
    QFile out(QString::fromStdString(path));
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray::fromStdString(ReceivedText(static_cast<std::size_t>(megabytes) << 20)));
    return path;
}

void UploadLoadFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = UploadFilePath(dir, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const kes::UploadFile file = kes::LoadUploadFile(path);
        benchmark::DoNotOptimize(file.text.data());
    }
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}
BENCHMARK(UploadLoadFile)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

void UploadShowInEdit(benchmark::State& state)
{
    const std::string text = ReceivedText(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        QPlainTextEdit edit;
        kes::DataTextBox box(&edit);
        box.Show(text);
        benchmark::DoNotOptimize(box.shown().data());
    }
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}
BENCHMARK(UploadShowInEdit)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with point names in Chinese (three bytes a character in UTF-8).
void UploadShowNonLatinInEdit(benchmark::State& state)
{
    const std::string name = QStringLiteral("\u96a7\u9053\u70b9").toLocal8Bit().toStdString();
    std::string text;
    for (std::size_t i = 0; text.size() < (static_cast<std::size_t>(state.range(0)) << 20); ++i)
        text += name + std::to_string(i) + "," + name + ",1234.5678,2345.6789\r\n";
    for (auto _ : state) {
        QPlainTextEdit edit;
        kes::DataTextBox box(&edit);
        box.Show(text);
        benchmark::DoNotOptimize(box.shown().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(UploadShowNonLatinInEdit)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return RunKestrionBenchmarks(argc, argv); }
