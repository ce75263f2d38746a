// Reading a large block file (1000 blocks of 1000 records) against a plain
// read of the same bytes, so the cost of the block rules shows on its own.
#include "common/CrossSectionFile.h"
#include "common/FileBytes.h"
#include "common/RoadFile.h"
#include "platform/SafeSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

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
        auto result = common::CrossSectionFile::ReadFile(files.tln, kBlocks);
        benchmark::DoNotOptimize(result.blocks.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(CrossSectionFileRead)->Unit(benchmark::kMillisecond);

void RoadFileRead(benchmark::State& state)
{
    Files& files = TheFiles();
    for (auto _ : state) {
        auto result = common::RoadFile::ReadFile(files.hln, kBlocks);
        benchmark::DoNotOptimize(result.blocks.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(RoadFileRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
