// Whether clearing the AVX upper state (vzeroupper) after painting pays on
// this machine: the numeric work a page runs after a paint (Compute of a
// 10,000-point section, and the chart's label angles and texts for as many
// points), each round after a raster paint, with and without clearing the
// state between them. Rounds are interleaved on one core; the ratio of the
// medians (not cleared / cleared) is printed at the end: near 1 means the
// clearing buys nothing here. The state a paint leaves is in the context.
#include "MedianReporter.h"
#include "UpperVectorState.h"

#include "compute/ComputeModel.h"
#include "compute/CutFillCompute.h"
#include "platform/Numbers.h"
#include "platform/VectorState.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPoints = 10000;

// What the chart's repaint asks of the raster engine: fills, an image copy
// and antialiased text.
void Paint()
{
    static QImage target(1000, 700, QImage::Format_RGB32);
    static QImage source(1000, 700, QImage::Format_RGB32);
    QPainter painter(&target);
    painter.fillRect(target.rect(), Qt::white);
    painter.drawImage(0, 0, source);
    painter.setPen(Qt::red);
    painter.drawText(QPointF(20, 20), QStringLiteral("12.345"));
}

std::unique_ptr<compute::ComputeModel> Section()
{
    auto m = std::make_unique<compute::ComputeModel>();
    for (int i = 0; i < 100; ++i) {
        // A circle of radius 5 as 100 arcs, clockwise.
        const double a = 2 * kPi * i / 100, b = 2 * kPi * (i + 1) / 100;
        char text[200];
        std::snprintf(text, sizeof text, "P%d,%.6f,%.6f,1,P%d,%.6f,%.6f,%.6f,5.0000", i, 5 * std::sin(a),
            5 * std::cos(a), i + 1, 5 * std::sin(b), 5 * std::cos(b), b - a);
        m->DesignRows[0].push_back(text);
    }
    m->DesignCount = 1;
    m->SelectedDesign = 0;
    m->RebuildDesignPolyline();
    for (int i = 0; i < kPoints; ++i) {
        const double t = 2 * kPi * i / kPoints;
        const double r = 5 + 0.05 * std::sin(37 * t);
        m->MeasuredX.push_back(r * std::sin(t));
        m->MeasuredY.push_back(r * std::cos(t));
    }
    return m;
}

void Rounds(benchmark::State& state, void (*work)())
{
    const bool clear = state.range(0) != 0;
    int inUse = 0, rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Paint();
        if (clear)
            plat::ClearUpperVectorState();
        inUse += probe::ReadUpperVectorState() == probe::UpperState::InUse;
        ++rounds;
        state.ResumeTiming();
        work();
    }
    // How many rounds began their work with the upper state in use.
    state.counters["in_use_share"] = rounds > 0 ? static_cast<double>(inUse) / rounds : 0;
}

void ComputeWork()
{
    static auto model = Section();
    compute::RunCompute(*model);
    benchmark::DoNotOptimize(model->CutArea);
}

void LabelWork()
{
    std::size_t length = 0;
    for (int i = 0; i < kPoints; ++i) {
        const double d = std::atan2(std::sin(i * 0.01), std::cos(i * 0.013)) + kPi;
        length += plat::FormatFixed(35 * std::cos(d) + 0.001 * i, 3).size();
        length += static_cast<std::size_t>(35 * std::sin(d));
    }
    benchmark::DoNotOptimize(length);
}

void BM_ComputeAfterPaint(benchmark::State& state) { Rounds(state, ComputeWork); }
BENCHMARK(BM_ComputeAfterPaint)->Arg(0)->Arg(1)->ArgName("cleared")->Unit(benchmark::kMillisecond);

void BM_LabelsAfterPaint(benchmark::State& state) { Rounds(state, LabelWork); }
BENCHMARK(BM_LabelsAfterPaint)->Arg(0)->Arg(1)->ArgName("cleared")->Unit(benchmark::kMillisecond);

class RatioReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios of medians of CPU time (not cleared / cleared):\n");
        for (const char* name : { "BM_ComputeAfterPaint", "BM_LabelsAfterPaint" }) {
            const double kept = Median(std::string(name) + "/cleared:0");
            const double cleared = Median(std::string(name) + "/cleared:1");
            if (kept > 0 && cleared > 0)
                std::printf("  %-24s %6.3fx\n", name, kept / cleared);
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    plat::InitApplicationLocale();
    Paint();
    benchmark::AddCustomContext("cpu", std::to_string(sched_getcpu()));
    benchmark::AddCustomContext(
        "avx_upper_state_after_paint", probe::UpperStateText(probe::ReadUpperVectorState()));
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.push_back(repetitions.data());
    args.push_back(interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
