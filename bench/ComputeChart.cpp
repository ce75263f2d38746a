// The section area computation and the chart repaint with 10,000 measured
// points against a 200-element design, each beside a plain pass over the same
// points: the shoelace area of the measured points, and a bare QPainter
// polyline of them drawn into an image of the chart's size.
#include "compute/CMorqArea.h"
#include "compute/ChartDrawing.h"
#include "compute/ChartPicture.h"
#include "compute/ChartView.h"
#include "compute/ComputeModel.h"
#include "compute/CutFillCompute.h"
#include "compute/DesignPolyline.h"
#include "platform/DeviceContext.h"
#include "platform/MemorySurface.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMeasuredPoints = 10000;
constexpr int kDesignElements = 200;

// A circular section of 5 m radius as 200 arcs of 1.8 degrees, clockwise.
std::vector<std::string> DesignRows()
{
    std::vector<std::string> rows;
    const double r = 5, step = 2 * kPi / kDesignElements;
    for (int i = 0; i < kDesignElements; ++i) {
        const double a = i * step, b = (i + 1) * step;
        char text[200];
        std::snprintf(text, sizeof text, "P%d,%.6f,%.6f,1,P%d,%.6f,%.6f,%.6f,%.4f", i, r * std::sin(a),
            r * std::cos(a), i + 1, r * std::sin(b), r * std::cos(b), step, r);
        rows.push_back(text);
    }
    return rows;
}

// 10,000 points round the design, a wavy 0.1 m in and out of it.
compute::ComputeModel Model()
{
    compute::ComputeModel m;
    m.DesignRows[0] = DesignRows();
    m.SelectedDesign = 0;
    m.RebuildDesignPolyline();
    for (int i = 0; i < kMeasuredPoints; ++i) {
        const double t = 2 * kPi * i / kMeasuredPoints;
        const double r = 5 + 0.1 * std::sin(37 * t);
        m.MeasuredX.push_back(r * std::sin(t) + 0.05);
        m.MeasuredY.push_back(r * std::cos(t));
        m.PointNames.push_back(std::to_string(i + 1));
    }
    compute::ComputeDeviations(
        m.DesignX, m.DesignY, m.MeasuredX, m.MeasuredY, m.FootX, m.FootY, m.Deviations);
    return m;
}

void BM_ShoelaceOfMeasuredPoints(benchmark::State& state)
{
    const compute::ComputeModel m = Model();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            compute::CMorqArea::GetPolygonArea(m.MeasuredX.data(), m.MeasuredY.data(), kMeasuredPoints));
}
BENCHMARK(BM_ShoelaceOfMeasuredPoints)->Unit(benchmark::kMicrosecond);

void BM_CutFillArea(benchmark::State& state)
{
    const compute::ComputeModel m = Model();
    state.counters["design_points"] = double(m.DesignX.size());
    for (auto _ : state) {
        double design = 0, measured = 0, cut = 0, fill = 0;
        compute::CMorqArea area;
        area.CalcCutFillArea(m.DesignX.data(), m.DesignY.data(), m.MeasuredX.data(), m.MeasuredY.data(),
            int(m.DesignX.size()), kMeasuredPoints, design, measured, cut, fill);
        benchmark::DoNotOptimize(cut);
    }
}
BENCHMARK(BM_CutFillArea)->Unit(benchmark::kMillisecond);

void BM_DesignPolylineBuild(benchmark::State& state)
{
    const std::vector<std::string> rows = DesignRows();
    std::vector<double> x, y;
    for (auto _ : state) {
        compute::BuildDesignPolyline(rows, x, y);
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_DesignPolylineBuild)->Unit(benchmark::kMicrosecond);

struct Surface {
    compute::ComputeModel model = Model();
    compute::ChartView view { model };
    plat::MemorySurface surface { 1000, 700 };
    Surface()
    {
        view.SetClientSize(1000, 700);
        view.ZoomAll(true, true);
    }
};

// The floor, Qt alone: the points placed as the chart places them, then one
// QPainter polyline of them with a one-pixel pen on an image of the same
// size.
void BM_BarePolylineOfMeasuredPoints(benchmark::State& state)
{
    Surface s;
    QImage image(1000, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0, 128, 0), 0));
    std::vector<QPoint> points;
    for (auto _ : state) {
        points.clear();
        for (int i = 0; i < kMeasuredPoints; ++i) {
            int x = 0, y = 0;
            s.view.WorldToScreen(s.model.MeasuredX[i], s.model.MeasuredY[i], x, y);
            points.push_back({ x, y });
        }
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
}
BENCHMARK(BM_BarePolylineOfMeasuredPoints)->Unit(benchmark::kMillisecond);

void BM_ChartRepaint(benchmark::State& state)
{
    Surface s;
    const bool deviations = state.range(0) != 0;
    if (!deviations) {
        s.model.FootX.clear();
        s.model.FootY.clear();
        s.model.Deviations.clear();
    }
    for (auto _ : state)
        compute::DrawChart(s.surface.dc(), { 0, 0, 1000, 700 }, s.model, s.view, 0, 0);
}
BENCHMARK(BM_ChartRepaint)->Arg(0)->Arg(1)->ArgName("deviations")->Unit(benchmark::kMillisecond);

// A mouse move that only moves the hot point: the kept picture is copied and
// the hot point drawn over it. Compare with BM_BarePolylineOfMeasuredPoints
// (wanted: at most 3 times as long).
void BM_ChartHoverRepaint(benchmark::State& state)
{
    Surface s;
    compute::ChartPicture picture;
    const compute::PixelRect rc { 0, 0, 1000, 700 };
    picture.Draw(s.surface.dc(), rc, s.model, s.view, 0, 0);
    int hot = 0;
    for (auto _ : state) {
        s.view.HotPoint = (hot += 37) % kMeasuredPoints;
        picture.Draw(s.surface.dc(), rc, s.model, s.view, 0, 0);
    }
    state.counters["picture_redraws"] = picture.Redraws();
}
BENCHMARK(BM_ChartHoverRepaint)->Unit(benchmark::kMillisecond);

// Zoomed in on a stretch of the outline, as when looking at detail: labels
// far outside the drawing are left out.
void BM_ChartRepaintZoomedIn(benchmark::State& state)
{
    Surface s;
    for (int i = 0; i < 12; ++i)
        s.view.ZoomIn();
    s.view.Pan(0, -2000);
    for (auto _ : state)
        compute::DrawChart(s.surface.dc(), { 0, 0, 1000, 700 }, s.model, s.view, 0, 0);
}
BENCHMARK(BM_ChartRepaintZoomedIn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
