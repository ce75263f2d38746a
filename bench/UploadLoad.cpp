// Browse's loading of a cross-section file for upload, at 1 and 4 MB: an
// ordinary file (short section names over element lines) is laid out in time
// and memory linear in the file; one whose single long section name stands
// over every line (once 1.5 GB for its megabyte) is measured and refused
// before it takes memory.
#include "exchange/UploadFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::string_view kElement = "A,-4.8000,0.0000,0,B,-4.8000,3.5000,,\r\r\n";

// Sections of 40 elements each, named "Excavation0", "Excavation1", ...
std::string OrdinarySections(std::size_t bytes)
{
    std::string out;
    for (int section = 0; out.size() < bytes; ++section) {
        out += ">>Excavation" + std::to_string(section) + ",40\r\r\n";
        for (int i = 0; i < 40; ++i)
            out += kElement;
    }
    return out;
}

// One section whose name is a sixteenth of the file, over element lines.
std::string LongSectionName(std::size_t bytes)
{
    std::string out = ">>" + std::string(bytes / 16, 'S') + ",1\r\r\n";
    while (out.size() < bytes)
        out += kElement;
    return out;
}

void Load(benchmark::State& state, std::string (*make)(std::size_t), bool refused)
{
    const std::string bytes = make(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        const kes::UploadFile file = kes::LoadUploadBytes(13, bytes);
        if (file.tooLarge != refused)
            state.SkipWithError("unexpected outcome");
        benchmark::DoNotOptimize(file.text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void UploadLoadOrdinarySections(benchmark::State& state) { Load(state, OrdinarySections, false); }
void UploadLoadLongSectionName(benchmark::State& state) { Load(state, LongSectionName, true); }

BENCHMARK(UploadLoadOrdinarySections)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(UploadLoadLongSectionName)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
