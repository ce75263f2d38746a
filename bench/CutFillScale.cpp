// Compute of a 10,000-point section as the design grows, and against the
// overlay library on its own, side by side in one run:
// - against a design of 100 full turns of one circle and of one turn
//   (ratio wanted: at most 2);
// - against the overlay library's two differences of the same two rings,
//   ordered as Compute orders them (ratio wanted: at most 2).
#include "compute/CMorqArea.h"
#include "compute/ComputeModel.h"
#include "compute/CutFillCompute.h"

#include <benchmark/benchmark.h>
#include <clipper.hpp>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMeasuredPoints = 10000;

// `turns` full turns of the circle of radius 5 about (-5, 5), each an arc
// element from (0, 5) back to it.
std::vector<std::string> FullTurns(int turns)
{
    char text[200];
    std::snprintf(text, sizeof text, "A,0.0000,5.0000,1,A,0.0000,5.0000,%.6f,5.0000", 2 * kPi);
    return std::vector<std::string>(static_cast<std::size_t>(turns), text);
}

// 10,000 points round that circle, in 150 small waves.
std::unique_ptr<compute::ComputeModel> Section(int turns)
{
    auto m = std::make_unique<compute::ComputeModel>();
    m->DesignRows[0] = FullTurns(turns);
    m->DesignCount = 1;
    m->SelectedDesign = 0;
    m->RebuildDesignPolyline();
    for (int i = 0; i < kMeasuredPoints; ++i) {
        const double t = -2 * kPi * i / kMeasuredPoints;
        const double r = 5 + 0.03 * std::sin(150 * t);
        m->MeasuredX.push_back(-5 + r * std::cos(t) + 0.01);
        m->MeasuredY.push_back(5 + r * std::sin(t));
    }
    return m;
}

void BM_ComputeAgainstTurns(benchmark::State& state)
{
    auto m = Section(static_cast<int>(state.range(0)));
    state.counters["design_points"] = static_cast<double>(m->DesignX.size());
    for (auto _ : state) {
        compute::RunCompute(*m);
        benchmark::DoNotOptimize(m->CutArea);
    }
}
BENCHMARK(BM_ComputeAgainstTurns)->Arg(1)->Arg(100)->ArgName("turns")->Unit(benchmark::kMillisecond);

ClipperLib::Path ToPath(const std::vector<compute::OutlinePoint>& ring)
{
    ClipperLib::Path path;
    for (const auto& p : ring)
        path.push_back({ std::llround(p.x * 1e9), std::llround(p.y * 1e9) });
    return path;
}

// The library alone: cut and fill as its two differences of the rings that
// Compute compares, nothing else.
void BM_LibraryOverlayOfTheSameRings(benchmark::State& state)
{
    auto m = Section(1);
    std::vector<compute::OutlinePoint> design, measured;
    for (std::size_t i = 0; i < m->DesignX.size(); ++i)
        design.push_back({ m->DesignX[i], m->DesignY[i] });
    for (std::size_t i = 0; i < m->MeasuredX.size(); ++i)
        measured.push_back({ m->MeasuredX[i], m->MeasuredY[i] });
    const ClipperLib::Path a = ToPath(compute::CMorqArea::ClockwiseRing(design));
    const ClipperLib::Path b = ToPath(compute::CMorqArea::ClockwiseRing(measured));
    for (auto _ : state) {
        double areas[2] = { 0, 0 };
        for (int k = 0; k < 2; ++k) {
            ClipperLib::Clipper clipper;
            clipper.AddPath(k == 0 ? a : b, ClipperLib::ptSubject, true);
            clipper.AddPath(k == 0 ? b : a, ClipperLib::ptClip, true);
            ClipperLib::Paths out;
            clipper.Execute(ClipperLib::ctDifference, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
            for (const auto& path : out)
                areas[k] += ClipperLib::Area(path);
        }
        benchmark::DoNotOptimize(areas);
    }
}
BENCHMARK(BM_LibraryOverlayOfTheSameRings)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
