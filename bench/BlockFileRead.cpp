// Reading large block files as the design pages do, against a read(2) of
// the same bytes, so the cost of the block rules and of the page shows.
// - *Read: the in-place readers alone (records are views into the bytes);
//   *ReadCopied also copy every record into a string of its own.
// - PageImportOverRaw: the Import button of the real cross-section and
//   horizontal alignment pages (offscreen, the open dialog answered with the
//   file), from the click to the page showing its first entry, timed round
//   after round beside a raw read of the same file; the counters are the
//   medians of the rounds' ratios (goal: at most 3).
// - BlockReadOverRaw: the readers alone, the same way.
#include "common/CrossSectionFile.h"
#include "common/RoadFile.h"
#include "design/CHorizonPage.h"
#include "design/CTransectPage.h"
#include "platform/ListView.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "res/DesignIds.h"
#include "res/Registry.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kBlocks = 1000;
constexpr int kLines = 1000;
// The alignment page holds 100 alignments: as many records in fewer blocks.
constexpr int kAlignments = 100;

std::vector<common::Block> MakeSections()
{
    std::vector<common::Block> sections(kBlocks);
    for (int b = 0; b < kBlocks; ++b) {
        sections[b].name = "K" + std::to_string(b) + "+0.00";
        sections[b].records.reserve(kLines);
        for (int i = 0; i < kLines; ++i)
            sections[b].records.push_back("P" + std::to_string(i) + ",1234.5678,2345.6789,1,Q"
                + std::to_string(i) + ",3456.7890,4567.8901,0.523599,25.0000");
    }
    return sections;
}

std::vector<common::Block> MakeAlignments()
{
    std::vector<common::Block> alignments(kAlignments);
    const int lines = kBlocks * kLines / kAlignments;
    for (int b = 0; b < kAlignments; ++b) {
        alignments[b].name = "Road " + std::to_string(b);
        alignments[b].records.reserve(lines);
        for (int i = 0; i < lines; ++i)
            alignments[b].records.push_back(std::to_string(10 * i) + ".0000," + std::to_string(i % 3)
                + ",400.0000,5084852.8123,3084852.8456");
    }
    return alignments;
}

struct Files {
    QTemporaryDir dir;
    QString tln;
    QString hln;
    size_t tlnBytes = 0;
    size_t hlnBytes = 0;

    Files()
    {
        tln = dir.filePath(QStringLiteral("large.TLN"));
        hln = dir.filePath(QStringLiteral("large.HLN"));
        common::CrossSectionFile::WriteFile(tln, MakeSections());
        common::RoadFile::WriteFile(hln, MakeAlignments());
        tlnBytes = static_cast<size_t>(QFile(tln).size());
        hlnBytes = static_cast<size_t>(QFile(hln).size());
    }
};

Files& TheFiles()
{
    static Files files;
    return files;
}

// Answers the open dialog with one file and every message with OK.
class FilePrompter : public plat::Prompter {
public:
    std::string path;
    int Message(const plat::MessageRequest&) override { return plat::IDOK; }
    plat::FileResult File(const plat::FileRequest&) override
    {
        plat::FileResult r;
        r.ok = true;
        r.paths = { path };
        r.filterIndex = 1;
        return r;
    }
};

// The two pages, shown in a host window as the view shows them.
struct Pages {
    QWidget host;
    design::CTransectPage transect;
    design::CHorizonPage horizon;
    FilePrompter prompter;

    Pages()
    {
        plat::SetPrompter(&prompter);
        host.resize(1000, 700);
        transect.Create(&host);
        horizon.Create(&host);
        transect.ShowWindow(true);
        host.show();
        QApplication::processEvents();
    }

    void Import(design::CDesignPage& page, const QString& path)
    {
        prompter.path = path.toStdString();
        page.ClickButton(res::IDC_IMPORT);
    }
};

// Made on first use and closed by main while the application still lives:
// widgets left to static destruction outlive it and crash the exit.
std::unique_ptr<Pages> pagesInstance;

Pages& ThePages()
{
    if (!pagesInstance)
        pagesInstance = std::make_unique<Pages>();
    return *pagesInstance;
}

// The floor: the file's bytes into a fresh buffer of its size by read(2),
// with nothing of Qt or of the project's own file reading in between.
void RawReadBytes(const QString& path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
    if (fd < 0)
        return;
    struct stat st { };
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        const auto size = static_cast<size_t>(st.st_size);
        std::unique_ptr<char[]> buffer(new char[size]);
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::read(fd, buffer.get() + done, size - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        benchmark::DoNotOptimize(buffer.get());
    }
    ::close(fd);
}

void RawRead(benchmark::State& state)
{
    Files& files = TheFiles();
    for (auto _ : state)
        RawReadBytes(files.tln);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.tlnBytes));
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond);

void CrossSectionFileRead(benchmark::State& state)
{
    Files& files = TheFiles();
    for (auto _ : state) {
        std::string bytes;
        auto result = common::CrossSectionFile::ReadElementFileViews(files.tln, bytes, kBlocks);
        benchmark::DoNotOptimize(result.records.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.tlnBytes));
}
BENCHMARK(CrossSectionFileRead)->Unit(benchmark::kMillisecond);

void RoadFileRead(benchmark::State& state)
{
    Files& files = TheFiles();
    for (auto _ : state) {
        std::string bytes;
        auto result = common::RoadFile::ReadFileViews(files.hln, bytes, kAlignments);
        benchmark::DoNotOptimize(result.records.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.hlnBytes));
}
BENCHMARK(RoadFileRead)->Unit(benchmark::kMillisecond);

void CrossSectionFileReadCopied(benchmark::State& state)
{
    Files& files = TheFiles();
    for (auto _ : state) {
        auto result = common::CrossSectionFile::ReadFile(files.tln, kBlocks);
        benchmark::DoNotOptimize(result.blocks.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.tlnBytes));
}
BENCHMARK(CrossSectionFileReadCopied)->Unit(benchmark::kMillisecond);

void TransectPageImport(benchmark::State& state)
{
    Files& files = TheFiles();
    Pages& pages = ThePages();
    for (auto _ : state)
        pages.Import(pages.transect, files.tln);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.tlnBytes));
}
BENCHMARK(TransectPageImport)->Unit(benchmark::kMillisecond);

void HorizonPageImport(benchmark::State& state)
{
    Files& files = TheFiles();
    Pages& pages = ThePages();
    for (auto _ : state)
        pages.Import(pages.horizon, files.hln);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.hlnBytes));
}
BENCHMARK(HorizonPageImport)->Unit(benchmark::kMillisecond);

template <typename F> double Seconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double RawSeconds(const QString& path)
{
    return Seconds([&] { RawReadBytes(path); });
}

// One round times each path once, right after a raw read of its file, so a
// change of machine load touches both alike; the ratios are the medians over
// the rounds.
void PageImportOverRaw(benchmark::State& state)
{
    Files& files = TheFiles();
    Pages& pages = ThePages();
    std::vector<double> tln, hln, tlnRawMs, hlnRawMs;
    for (auto _ : state) {
        const double tlnRaw = RawSeconds(files.tln);
        tln.push_back(Seconds([&] { pages.Import(pages.transect, files.tln); }) / tlnRaw);
        const double hlnRaw = RawSeconds(files.hln);
        hln.push_back(Seconds([&] { pages.Import(pages.horizon, files.hln); }) / hlnRaw);
        tlnRawMs.push_back(1e3 * tlnRaw);
        hlnRawMs.push_back(1e3 * hlnRaw);
    }
    state.counters["tln_page_x_raw"] = Median(tln);
    state.counters["hln_page_x_raw"] = Median(hln);
    state.counters["tln_raw_ms"] = Median(tlnRawMs);
    state.counters["hln_raw_ms"] = Median(hlnRawMs);
    // A refused or cut import would pass for a fast one: the pages must hold
    // every entry and show the first one whole.
    state.counters["tln_entries"] = pages.transect.Entries().Count();
    state.counters["tln_rows"] = pages.transect.ElementList()->GetItemCount();
    state.counters["hln_entries"] = pages.horizon.Entries().Count();
    state.counters["hln_rows"] = pages.horizon.ElementList()->GetItemCount();
}
BENCHMARK(PageImportOverRaw)->Iterations(11)->Unit(benchmark::kMillisecond);

void BlockReadOverRaw(benchmark::State& state)
{
    Files& files = TheFiles();
    std::vector<double> tln, hln, tlnCopied;
    for (auto _ : state) {
        const double tlnRaw = RawSeconds(files.tln);
        tln.push_back(Seconds([&] {
            std::string bytes;
            auto r = common::CrossSectionFile::ReadElementFileViews(files.tln, bytes, kBlocks);
            benchmark::DoNotOptimize(r.records.data());
        }) / tlnRaw);
        tlnCopied.push_back(Seconds([&] {
            auto r = common::CrossSectionFile::ReadFile(files.tln, kBlocks);
            benchmark::DoNotOptimize(r.blocks.data());
        }) / tlnRaw);
        const double hlnRaw = RawSeconds(files.hln);
        hln.push_back(Seconds([&] {
            std::string bytes;
            auto r = common::RoadFile::ReadFileViews(files.hln, bytes, kAlignments);
            benchmark::DoNotOptimize(r.records.data());
        }) / hlnRaw);
    }
    state.counters["tln_x_raw"] = Median(tln);
    state.counters["hln_x_raw"] = Median(hln);
    state.counters["tln_copied_x_raw"] = Median(tlnCopied);
}
BENCHMARK(BlockReadOverRaw)->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(galvora);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    plat::InitApplicationLocale();
    res::RegisterResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    plat::SetPrompter(nullptr);
    pagesInstance.reset();
    benchmark::Shutdown();
    return 0;
}
