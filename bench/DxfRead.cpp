// The DXF import of a cross-section as drawings grow: the outline of n LINE
// entities against one of 4n (shuffled, half of them drawn backwards), and a
// closed POLYLINE of n vertices against one of 4n. The `growth` counter is
// the time for 4n over the time for n, measured in the same run; linear
// reading keeps it near 4. A plain cut of a 10^6-vertex polyline's bytes
// into lines is the floor its full reading is set against.
//
// BM_PointFloodGrowth does the same for n LINE entities whose start points
// all fall into one window of a hashed point table (the 64-bit mix of the
// coordinates' bits the join once used, unseeded, linearly probed): a join
// that hashes so goes quadratic, a sorted one keeps the growth near 4.
//
// BM_PeakMemoryOfFile reads the drawing named by GALVORA_DXF_FILE once and
// reports the resident memory it added at its peak, against the file's size
// (see bench/dxf_memory.sh, which makes the drawings with make_dxf.py).
#include "common/LineReader.h"
#include "design/SectionDxfImport.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

void Point(int i, int n, double& x, double& y)
{
    const double a = 2 * kPi * i / n;
    const double r = 500 + 5 * std::sin(17 * a); // points millimetres apart at 10^6
    x = r * std::cos(a);
    y = 3 + r * std::sin(a);
}

std::string Header() { return "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"; }
std::string Footer() { return "  0\r\nENDSEC\r\n  0\r\nEOF\r\n"; }

std::string LineDrawing(int n)
{
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(7);
    std::shuffle(order.begin(), order.end(), random);
    std::string s = Header();
    char buf[256];
    for (int i : order) {
        double x1, y1, x2, y2;
        Point(i, n, x1, y1);
        Point((i + 1) % n, n, x2, y2);
        if (random() % 2)
            std::swap(x1, x2), std::swap(y1, y2);
        std::snprintf(buf, sizeof buf,
            "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n%.6f\r\n 20\r\n%.6f\r\n 30\r\n0.0\r\n 11\r\n%.6f\r\n "
            "21\r\n%.6f\r\n"
            " 31\r\n0.0\r\n",
            x1, y1, x2, y2);
        s += buf;
    }
    return s + Footer();
}

std::string PolylineDrawing(int n)
{
    std::string s = Header() + "  0\r\nPOLYLINE\r\n  8\r\n0\r\n 66\r\n1\r\n 70\r\n1\r\n";
    char buf[160];
    for (int i = 0; i < n; ++i) {
        double x, y;
        Point(i, n, x, y);
        std::snprintf(buf, sizeof buf,
            "  0\r\nVERTEX\r\n  8\r\n0\r\n 10\r\n%.6f\r\n 20\r\n%.6f\r\n 30\r\n0.0\r\n", x, y);
        s += buf;
    }
    return s + "  0\r\nSEQEND\r\n" + Footer();
}

std::uint64_t Mix(std::uint64_t h)
{
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    return h ^ (h >> 31);
}

// Vertical lines from (x, 3) to (x, 4), x on the record's 4 decimals, chosen
// so that the start points' hashes land in the first sixteenth of a table of
// the next power of two at or above 2n.
std::string PointFloodDrawing(int n)
{
    std::uint64_t tableSize = 16;
    while (tableSize < 2 * static_cast<std::uint64_t>(n))
        tableSize *= 2;
    const std::uint64_t window = tableSize / 16;
    const std::uint64_t yMix = Mix(std::bit_cast<std::uint64_t>(3.0));
    std::string s = Header();
    char buf[160];
    int written = 0;
    for (long long k = 1000000; written < n; ++k) {
        const double x = static_cast<double>(k) / 10000; // as a reader parses the decimal
        if ((Mix(std::bit_cast<std::uint64_t>(x) ^ yMix) & (tableSize - 1)) >= window)
            continue;
        std::snprintf(buf, sizeof buf,
            "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n%lld.%04lld\r\n 20\r\n3.0\r\n 11\r\n%lld.%04lld\r\n "
            "21\r\n4.0\r\n",
            k / 10000, k % 10000, k / 10000, k % 10000);
        s += buf;
        ++written;
    }
    return s + Footer();
}

double SecondsToRead(const std::string& bytes)
{
    const auto start = std::chrono::steady_clock::now();
    design::SectionDxfResult r = design::ReadSectionDxf(bytes);
    benchmark::DoNotOptimize(r.records.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads n and 4n alternately, side by side in one run; reports the time of
// the larger drawing, both times and the growth ratio.
void Growth(benchmark::State& state, std::string (*drawing)(int))
{
    const int n = static_cast<int>(state.range(0));
    const std::string small = drawing(n);
    const std::string large = drawing(4 * n);
    double tSmall = 0, tLarge = 0;
    for (auto _ : state) {
        tSmall += SecondsToRead(small);
        tLarge += SecondsToRead(large);
    }
    state.counters["growth"] = tLarge / tSmall;
    state.counters["s_n"] = tSmall / static_cast<double>(state.iterations());
    state.counters["s_4n"] = tLarge / static_cast<double>(state.iterations());
    state.counters["MB_4n"] = static_cast<double>(large.size()) / 1e6;
}

void BM_LineOutlineGrowth(benchmark::State& state) { Growth(state, LineDrawing); }
BENCHMARK(BM_LineOutlineGrowth)->Arg(250000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PointFloodGrowth(benchmark::State& state) { Growth(state, PointFloodDrawing); }
BENCHMARK(BM_PointFloodGrowth)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PolylineGrowth(benchmark::State& state) { Growth(state, PolylineDrawing); }
BENCHMARK(BM_PolylineGrowth)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the same bytes cut into lines, nothing kept.
void BM_RawLinesOfPolyline(benchmark::State& state)
{
    const std::string bytes = PolylineDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        common::LineReader reader(bytes);
        std::string_view line;
        std::size_t lines = 0;
        while (reader.Next(line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_RawLinesOfPolyline)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ReadPolyline(benchmark::State& state)
{
    const std::string bytes = PolylineDrawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        design::SectionDxfResult r = design::ReadSectionDxf(bytes);
        benchmark::DoNotOptimize(r.records.data());
    }
}
BENCHMARK(BM_ReadPolyline)->Arg(1000000)->Unit(benchmark::kMillisecond);

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> kb;
            break;
        }
    }
    return kb;
}

void BM_PeakMemoryOfFile(benchmark::State& state)
{
    const char* path = std::getenv("GALVORA_DXF_FILE");
    if (!path) {
        state.SkipWithError("GALVORA_DXF_FILE names no drawing");
        return;
    }
    const long before = ResidentKb();
    std::size_t records = 0;
    for (auto _ : state) {
        design::SectionDxfResult r = design::ReadSectionDxfFile(QString::fromLocal8Bit(path));
        records = r.records.size();
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const double fileMb = static_cast<double>(file.tellg()) / 1e6;
    const double peakMb = static_cast<double>(usage.ru_maxrss - before) * 1024 / 1e6;
    state.counters["file_MB"] = fileMb;
    state.counters["peak_MB"] = peakMb;
    state.counters["peak_per_file"] = peakMb / fileMb;
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_PeakMemoryOfFile)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
