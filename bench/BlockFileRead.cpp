// Reading a large block file (1000 blocks of 1000 records) against a plain
// read of the same bytes, so the cost of the block rules shows on its own.
// The *Read benchmarks are the readers as the pages use them (records read in
// place); *ReadCopied also copy every record into a string of its own.
// BlockReadOverRaw times the reads and the raw read interleaved, round after
// round, and reports the median ratios side by side.
#include "common/CrossSectionFile.h"
#include "common/FileBytes.h"
#include "common/RoadFile.h"
#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kBlocks = 1000;
constexpr int kLines = 1000;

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

struct Files {
    QTemporaryDir dir;
    QString tln;
    QString hln;
    size_t bytes = 0;

    Files()
    {
        const auto sections = MakeSections();
        tln = dir.filePath(QStringLiteral("large.TLN"));
        hln = dir.filePath(QStringLiteral("large.HLN"));
        common::CrossSectionFile::WriteFile(tln, sections);
        common::RoadFile::WriteFile(hln, sections);
        bytes = static_cast<size_t>(QFile(tln).size());
    }
};

Files& TheFiles()
{
    static Files files;
    return files;
}

void RawRead(benchmark::State& state)
{
    Files& files = TheFiles();
    for (auto _ : state) {
        std::string bytes;
        common::ReadFileBytes(files.tln, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond);

void CrossSectionFileRead(benchmark::State& state)
{
    Files& files = TheFiles();
    for (auto _ : state) {
        std::string bytes;
        auto result = common::CrossSectionFile::ReadFileViews(files.tln, bytes, kBlocks);
        benchmark::DoNotOptimize(result.records.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(CrossSectionFileRead)->Unit(benchmark::kMillisecond);

void RoadFileRead(benchmark::State& state)
{
    Files& files = TheFiles();
    for (auto _ : state) {
        std::string bytes;
        auto result = common::RoadFile::ReadFileViews(files.hln, bytes, kBlocks);
        benchmark::DoNotOptimize(result.records.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(RoadFileRead)->Unit(benchmark::kMillisecond);

void CrossSectionFileReadCopied(benchmark::State& state)
{
    Files& files = TheFiles();
    for (auto _ : state) {
        auto result = common::CrossSectionFile::ReadFile(files.tln, kBlocks);
        benchmark::DoNotOptimize(result.blocks.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(CrossSectionFileReadCopied)->Unit(benchmark::kMillisecond);

void RoadFileReadCopied(benchmark::State& state)
{
    Files& files = TheFiles();
    for (auto _ : state) {
        auto result = common::RoadFile::ReadFile(files.hln, kBlocks);
        benchmark::DoNotOptimize(result.blocks.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(RoadFileReadCopied)->Unit(benchmark::kMillisecond);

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

// One round times each path once, so a change of machine load touches all of
// them alike; the ratios are the medians over the rounds.
void BlockReadOverRaw(benchmark::State& state)
{
    Files& files = TheFiles();
    std::vector<double> tln, hln, tlnCopied, hlnCopied;
    for (auto _ : state) {
        const double raw = Seconds([&] {
            std::string bytes;
            common::ReadFileBytes(files.tln, bytes);
            benchmark::DoNotOptimize(bytes.data());
        });
        tln.push_back(Seconds([&] {
            std::string bytes;
            auto r = common::CrossSectionFile::ReadFileViews(files.tln, bytes, kBlocks);
            benchmark::DoNotOptimize(r.records.data());
        }) / raw);
        hln.push_back(Seconds([&] {
            std::string bytes;
            auto r = common::RoadFile::ReadFileViews(files.hln, bytes, kBlocks);
            benchmark::DoNotOptimize(r.records.data());
        }) / raw);
        tlnCopied.push_back(Seconds([&] {
            auto r = common::CrossSectionFile::ReadFile(files.tln, kBlocks);
            benchmark::DoNotOptimize(r.blocks.data());
        }) / raw);
        hlnCopied.push_back(Seconds([&] {
            auto r = common::RoadFile::ReadFile(files.hln, kBlocks);
            benchmark::DoNotOptimize(r.blocks.data());
        }) / raw);
    }
    state.counters["tln_x_raw"] = Median(tln);
    state.counters["hln_x_raw"] = Median(hln);
    state.counters["tln_copied_x_raw"] = Median(tlnCopied);
    state.counters["hln_copied_x_raw"] = Median(hlnCopied);
}
BENCHMARK(BlockReadOverRaw)->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
