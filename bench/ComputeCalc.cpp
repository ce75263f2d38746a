// Measurement import and Compute at the sizes the tables allow: a file of
// 1000 sections x 1000 points against a raw read of the same bytes, and
// Compute (areas, deviations, means) of a 10,000-point section against a
// horseshoe design, beside the ordering of that section when it is chosen.
#include "compute/ComputeModel.h"
#include "compute/CutFillCompute.h"
#include "compute/MeasurementFile.h"
#include "compute/SectionAdjust.h"

#include "common/FileBytes.h"
#include "common/LineReader.h"
#include "platform/SafeSave.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

// Points on a horseshoe of radius r about (0, 3), n of them, with a wobble.
void Horseshoe(int n, double r, std::vector<double>& x, std::vector<double>& y)
{
    x.clear();
    y.clear();
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        const double rr = r + 0.05 * std::sin(17 * a);
        x.push_back(rr * std::cos(a));
        y.push_back(std::max(0.0, 3 + rr * std::sin(a)));
    }
}

std::string MeasurementBytes(int sections, int points)
{
    std::vector<double> x, y;
    Horseshoe(points, 5.2, x, y);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(sections) * static_cast<std::size_t>(points) * 28);
    char line[128];
    for (int s = 0; s < sections; ++s) {
        std::snprintf(line, sizeof line, ">>%.3f,%.3f,Bench\r\n", 12000.0 + s, 12000.0 + s);
        bytes += line;
        for (int i = 0; i < points; ++i) {
            std::snprintf(line, sizeof line, "P%d,%.4f,%.4f\r\n", i,
                x[static_cast<std::size_t>(i)] * compute::kMeasureXFactor,
                y[static_cast<std::size_t>(i)] * compute::kMeasureYFactor);
            bytes += line;
        }
    }
    return bytes;
}

struct MeasurementFileFixture {
    QTemporaryDir dir;
    QString path;
    std::size_t size = 0;
    MeasurementFileFixture()
    {
        path = dir.filePath("bench.obs");
        const std::string bytes = MeasurementBytes(1000, 1000);
        size = bytes.size();
        plat::SafeSaveBytes(path, bytes);
    }
};

MeasurementFileFixture& File()
{
    static MeasurementFileFixture fixture;
    return fixture;
}

// The floor: the file's bytes read and cut into lines, nothing stored.
void BM_RawReadOfMeasurementFile(benchmark::State& state)
{
    auto& file = File();
    for (auto _ : state) {
        std::string bytes;
        common::ReadFileBytes(file.path, bytes);
        common::LineReader reader(bytes);
        std::string_view line;
        std::size_t lines = 0;
        while (reader.Next(line))
            lines += !line.empty();
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size));
}
BENCHMARK(BM_RawReadOfMeasurementFile)->Unit(benchmark::kMillisecond);

void BM_ImportMeasurementFile(benchmark::State& state)
{
    auto& file = File();
    auto model = std::make_unique<compute::ComputeModel>();
    for (auto _ : state) {
        compute::BeginMeasurementImport(*model);
        compute::MeasurementImport import;
        compute::ReadMeasurementFile(file.path, *model, import);
        benchmark::DoNotOptimize(model->MeasuredCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size));
}
BENCHMARK(BM_ImportMeasurementFile)->Unit(benchmark::kMillisecond);

std::unique_ptr<compute::ComputeModel> TenThousandPointSection()
{
    auto model = std::make_unique<compute::ComputeModel>();
    compute::BeginMeasurementImport(*model);
    compute::MeasurementImport import;
    compute::ReadMeasurementBytes(MeasurementBytes(1, 10000), *model, import);
    compute::LoadMeasuredSection(*model, 0);
    // A horseshoe design of 200 straight elements, closed.
    Horseshoe(200, 5.0, model->DesignX, model->DesignY);
    model->DesignX.push_back(model->DesignX.front());
    model->DesignY.push_back(model->DesignY.front());
    return model;
}

void BM_ChooseTenThousandPointSection(benchmark::State& state)
{
    auto model = TenThousandPointSection();
    for (auto _ : state) {
        compute::LoadMeasuredSection(*model, 0);
        benchmark::DoNotOptimize(model->MeasuredX.data());
    }
}
BENCHMARK(BM_ChooseTenThousandPointSection)->Unit(benchmark::kMillisecond);

void BM_ComputeTenThousandPointSection(benchmark::State& state)
{
    auto model = TenThousandPointSection();
    for (auto _ : state) {
        compute::RunCompute(*model);
        benchmark::DoNotOptimize(model->CutArea);
    }
    state.counters["deviations"] = static_cast<double>(model->Deviations.size());
}
BENCHMARK(BM_ComputeTenThousandPointSection)->Unit(benchmark::kMillisecond);

// Setting's trim of a 10,000-point section at a height that cuts a crossing
// pair into every wobble of its lower half.
void BM_TrimTenThousandPointSection(benchmark::State& state)
{
    auto chosen = TenThousandPointSection();
    for (auto _ : state) {
        state.PauseTiming();
        compute::LoadMeasuredSection(*chosen, 0);
        state.ResumeTiming();
        compute::TrimAtBottomHeight(*chosen, 1.0);
        benchmark::DoNotOptimize(chosen->MeasuredX.data());
    }
}
BENCHMARK(BM_TrimTenThousandPointSection)->Unit(benchmark::kMillisecond);

// The floor of Compute: one pass over the points (their polygon area).
void BM_PlainPassOverTenThousandPoints(benchmark::State& state)
{
    auto model = TenThousandPointSection();
    for (auto _ : state)
        benchmark::DoNotOptimize(compute::PolygonArea(model->MeasuredX, model->MeasuredY));
}
BENCHMARK(BM_PlainPassOverTenThousandPoints)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
