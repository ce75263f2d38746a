// The paths a surveyor takes on every section of a scanner-density survey,
// each beside its floor, measured side by side in one run inside the running
// program: Qt's application object, Galvora's frame and its compute page,
// shown and painted, so that whatever painting leaves behind is paid here as
// the program pays it.
// - the Import(M) button on a file of one 10,000-point section, its whole
//   path (the file read, the combo filled, the first section chosen, its
//   points listed and the chart fitted), against a std::getline loop over
//   the same file (wanted: at most 10 times as long); also for a file of 10
//   such sections;
// - a full chart repaint after a pan of that section with its deviations,
//   against a bare QPainter polyline of its points (wanted: at most 30x),
//   also against the device context's polyline of them; and the repaint
//   after a zoom to a scale not shown before (labels at new turns);
// - Compute against a closed outline of 100 arcs of different radii against
//   one arc, a full circle (wanted: at most 2x).
// Every round starts as a command starts in the program: after a paint
// (outside the timing), and the paths a page runs as a command go through the
// page's own control dispatch. The process keeps to the core it starts on; the rounds are interleaved and
// repeated (9 unless --benchmark_repetitions says otherwise), and each ratio
// printed at the end is the ratio of the two medians of the process's CPU
// time (on a shared core the wall-clock time also counts the other
// processes' turns, which wobbles from run to run). The state of the upper
// AVX registers after the paint is printed in the context.
#include "MedianReporter.h"
#include "UpperVectorState.h"

#include "app/CGalvoraApp.h"
#include "app/CGalvoraView.h"
#include "app/CMainFrame.h"
#include "compute/CComputePage.h"
#include "compute/ChartPicture.h"
#include "compute/ChartView.h"
#include "compute/ComputeModel.h"
#include "compute/CutFillCompute.h"
#include "compute/MeasurementFile.h"
#include "platform/ComboBox.h"
#include "platform/DeviceContext.h"
#include "platform/ListView.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "platform/SafeSave.h"
#include "res/ComputeIds.h"
#include "res/Registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kPoints = 10000;

CMainFrame* g_frame = nullptr;

// Whether the compute page shows the chart's section (an import replaces it).
bool& ChartShown()
{
    static bool shown = false;
    return shown;
}

// What painting leaves behind, as between any two commands of the program:
// a raster fill of a small image.
void Paint()
{
    static QImage image(64, 64, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
}

// Runs `work` as the compute page runs a command: a click on its Compute
// button, whose handler the bench replaces by `work`, after a paint.
void RunAsCommand(benchmark::State& state, const std::function<void()>& work)
{
    CComputePage& page = g_frame->View()->ComputePage;
    page.onClicked(res::IDC_COMPUTE, work);
    for (auto _ : state) {
        state.PauseTiming();
        Paint();
        state.ResumeTiming();
        page.ClickButton(res::IDC_COMPUTE);
    }
}

// ---- Choosing a section ---------------------------------------------------

// `sections` blocks of 10,000 points on a wobbly horseshoe, as the
// instrument writes them.
std::string SectionFileBytes(int sections)
{
    std::string bytes;
    char line[128];
    for (int s = 0; s < sections; ++s) {
        std::snprintf(line, sizeof line, ">>%.3f,%.3f,Scanner\r\n", 12000.0 + s, 12000.0 + s);
        bytes += line;
        for (int i = 0; i < kPoints; ++i) {
            const double a = 2 * kPi * i / kPoints;
            const double r = 5.2 + 0.05 * std::sin(17 * a);
            std::snprintf(line, sizeof line, "P%d,%.4f,%.4f\r\n", i + 1,
                r * std::cos(a) * compute::kMeasureXFactor, std::max(0.0, 3 + r * std::sin(a)));
            bytes += line;
        }
    }
    return bytes;
}

struct SectionFiles {
    QTemporaryDir dir;
    std::map<int, QString> paths;
    const QString& Path(int sections)
    {
        auto it = paths.find(sections);
        if (it == paths.end()) {
            const QString path = dir.filePath(QString("sections%1.obs").arg(sections));
            plat::SafeSaveBytes(path, SectionFileBytes(sections));
            it = paths.emplace(sections, path).first;
        }
        return it->second;
    }
};

SectionFiles& Files()
{
    static SectionFiles files;
    return files;
}

// The floor: every line of the file read with std::getline.
void BM_GetlineLoop(benchmark::State& state)
{
    const std::string path = Files().Path(static_cast<int>(state.range(0))).toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        Paint();
        state.ResumeTiming();
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line))
            lines += !line.empty();
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_GetlineLoop)->Arg(1)->Arg(10)->ArgName("sections")->Unit(benchmark::kMillisecond);

// Answers every open-file dialog with one path, as the user picks it.
class PickingPrompter : public plat::Prompter {
public:
    std::string path;
    int Message(const plat::MessageRequest&) override { return plat::IDOK; }
    plat::FileResult File(const plat::FileRequest&) override
    {
        plat::FileResult result;
        result.ok = true;
        result.paths = { path };
        return result;
    }
};

// The page's Import(M) button pressed on the file, the dialog answered with it.
void BM_ImportAndChooseSection(benchmark::State& state)
{
    const QString& path = Files().Path(static_cast<int>(state.range(0)));
    CComputePage& page = g_frame->View()->ComputePage;
    PickingPrompter picker;
    picker.path = path.toLocal8Bit().toStdString();
    plat::Prompter* previous = plat::SetPrompter(&picker);
    for (auto _ : state) {
        state.PauseTiming();
        Paint();
        state.ResumeTiming();
        page.ClickButton(res::IDC_IMPORT_MEASURE);
    }
    plat::SetPrompter(previous);
    ChartShown() = false;
    state.counters["points"] = static_cast<double>(page.Model().MeasuredX.size());
    state.counters["listed"] = page.PointList()->GetItemCount();
}
BENCHMARK(BM_ImportAndChooseSection)->Arg(1)->Arg(10)->ArgName("sections")->Unit(benchmark::kMillisecond);

// ---- Repainting the chart -------------------------------------------------

// A circular design of 5 m radius as 200 arcs, and 10,000 points round it,
// a wavy 0.1 m in and out, each with its foot and deviation.
std::unique_ptr<compute::ComputeModel> ChartModel()
{
    auto m = std::make_unique<compute::ComputeModel>();
    const double step = 2 * kPi / 200;
    for (int i = 0; i < 200; ++i) {
        const double a = i * step, b = (i + 1) * step;
        char text[200];
        std::snprintf(text, sizeof text, "P%d,%.6f,%.6f,1,P%d,%.6f,%.6f,%.6f,%.4f", i, 5 * std::sin(a),
            5 * std::cos(a), i + 1, 5 * std::sin(b), 5 * std::cos(b), step, 5.0);
        m->DesignRows[0].push_back(text);
    }
    m->SelectedDesign = 0;
    m->RebuildDesignPolyline();
    for (int i = 0; i < kPoints; ++i) {
        const double t = 2 * kPi * i / kPoints;
        const double r = 5 + 0.1 * std::sin(37 * t);
        m->MeasuredX.push_back(r * std::sin(t) + 0.05);
        m->MeasuredY.push_back(r * std::cos(t));
        m->PointNames.push_back(std::to_string(i + 1));
    }
    compute::ComputeDeviations(
        m->DesignX, m->DesignY, m->MeasuredX, m->MeasuredY, m->FootX, m->FootY, m->Deviations);
    return m;
}

// How long the chart's first paint of the section took: every label laid
// out and drawn for the first time.
double& FirstChartPaintMs()
{
    static double ms = 0;
    return ms;
}

// The compute page of the running program showing that section against the
// design, zoomed to fit; the first time, its paint is timed.
CComputePage& ChartPage()
{
    CComputePage& page = g_frame->View()->ComputePage;
    static bool painted = false;
    if (!ChartShown()) {
        auto m = ChartModel();
        compute::ComputeModel& model = page.Model();
        model.DesignRows[0] = m->DesignRows[0];
        model.MeasuredX = m->MeasuredX;
        model.MeasuredY = m->MeasuredY;
        model.PointNames = m->PointNames;
        model.FootX = m->FootX;
        model.FootY = m->FootY;
        model.Deviations = m->Deviations;
        page.DesignCombo()->ResetContent();
        page.DesignCombo()->AddString("Design");
        page.DesignCombo()->SetCurSel(0);
        page.MeasuredCombo()->ResetContent();
        page.MeasuredCombo()->AddString("Measured");
        page.MeasuredCombo()->SetCurSel(0);
        page.RebuildDesignPolyline();
        page.OnZoomAll();
        QElapsedTimer first;
        first.start();
        page.item(res::IDC_CHART)->repaint();
        if (!painted)
            FirstChartPaintMs() = static_cast<double>(first.nsecsElapsed()) / 1e6;
        painted = true;
        ChartShown() = true;
    }
    return page;
}

// Each round: the measured points turned into pixels as the page's chart
// places them, then `draw` of them into an image of the chart's size.
void PolylineRounds(
    benchmark::State& state, const std::function<void(QImage&, QPainter&, const std::vector<QPoint>&)>& draw)
{
    CComputePage& page = ChartPage();
    const compute::ComputeModel& m = page.Model();
    const QSize size = page.item(res::IDC_CHART)->size();
    QImage target(size, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setPen(QPen(QColor(0, 128, 0), 0));
    std::vector<QPoint> points;
    for (auto _ : state) {
        state.PauseTiming();
        Paint();
        state.ResumeTiming();
        points.clear();
        for (int i = 0; i < kPoints; ++i) {
            int x = 0, y = 0;
            page.Chart().WorldToScreen(m.MeasuredX[i], m.MeasuredY[i], x, y);
            points.push_back({ x, y });
        }
        draw(target, painter, points);
    }
}

// The floor, Qt alone: those points drawn as one QPainter polyline with a
// one-pixel pen.
void BM_BareQPainterPolyline(benchmark::State& state)
{
    PolylineRounds(state, [](QImage&, QPainter& painter, const std::vector<QPoint>& points) {
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    });
}
BENCHMARK(BM_BareQPainterPolyline)->Unit(benchmark::kMillisecond);

// The same points as the page's device context draws a polyline: each
// segment rasterised so that its end pixel is left out.
void BM_DeviceContextPolyline(benchmark::State& state)
{
    PolylineRounds(state, [](QImage&, QPainter& painter, const std::vector<QPoint>& points) {
        plat::DeviceContext dc(painter);
        dc.Polyline(points);
    });
}
BENCHMARK(BM_DeviceContextPolyline)->Unit(benchmark::kMillisecond);

// A pan by one pixel, back and forth, then the chart's repaint on the page:
// its picture drawn afresh and copied to the window.
void BM_FullRepaintAfterPan(benchmark::State& state)
{
    CComputePage& page = ChartPage();
    QWidget* chart = page.item(res::IDC_CHART);
    const int before = page.Picture().Redraws();
    int step = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Paint();
        state.ResumeTiming();
        page.Chart().Pan(step, 0);
        step = -step;
        chart->repaint();
    }
    state.counters["redraws"] = page.Picture().Redraws() - before;
    state.counters["chart_width"] = chart->width();
}
BENCHMARK(BM_FullRepaintAfterPan)->Unit(benchmark::kMillisecond);

// A zoom to a scale not shown before, then the chart's repaint: every label
// at its new place and turn. Each round widens the view by a thousandth, so
// no round finds the picture of an earlier one.
void BM_RepaintAtNewScale(benchmark::State& state)
{
    CComputePage& page = ChartPage();
    QWidget* chart = page.item(res::IDC_CHART);
    compute::ComputeModel& m = page.Model();
    const double x0 = m.ViewXMin, x1 = m.ViewXMax, y0 = m.ViewYMin, y1 = m.ViewYMax;
    static int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Paint();
        const double grow = 1 + 0.001 * (++round % 500);
        const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        m.ViewXMin = cx + (x0 - cx) * grow;
        m.ViewXMax = cx + (x1 - cx) * grow;
        m.ViewYMin = cy + (y0 - cy) * grow;
        m.ViewYMax = cy + (y1 - cy) * grow;
        state.ResumeTiming();
        chart->repaint();
    }
    m.ViewXMin = x0;
    m.ViewXMax = x1;
    m.ViewYMin = y0;
    m.ViewYMax = y1;
}
BENCHMARK(BM_RepaintAtNewScale)->Unit(benchmark::kMillisecond);

// ---- Compute ----------------------------------------------------------------

// An outline about (-5, 5): `arcs` == 1 is the circle of radius 5 as one
// arc, a full turn from (0, 5); otherwise a closed outline of that many arcs,
// clockwise, between points 5 +- 0.2 m from the centre, each arc of its own
// radius (4.5 to 6 m), as a digitised profile gives them. 10,000 points go
// round it in 150 small waves.
std::unique_ptr<compute::ComputeModel> ArcsModel(int arcs)
{
    auto m = std::make_unique<compute::ComputeModel>();
    char text[200];
    if (arcs == 1) {
        std::snprintf(text, sizeof text, "A,0.0000,5.0000,1,A,0.0000,5.0000,%.6f,5.0000", 2 * kPi);
        m->DesignRows[0].push_back(text);
    } else {
        const auto corner = [arcs](int k, double& x, double& y) {
            const double phi = -2 * kPi * (k % arcs) / arcs;
            const double r = 5 + 0.2 * std::sin(3 * phi);
            x = -5 + r * std::cos(phi);
            y = 5 + r * std::sin(phi);
        };
        for (int k = 0; k < arcs; ++k) {
            double sx = 0, sy = 0, ex = 0, ey = 0;
            corner(k, sx, sy);
            corner(k + 1, ex, ey);
            const double radius = 4.5 + 1.5 * ((k * 37) % 100) / 100.0;
            const double angle = 2 * std::asin(std::hypot(ex - sx, ey - sy) / (2 * radius));
            std::snprintf(text, sizeof text, "P%d,%.4f,%.4f,1,P%d,%.4f,%.4f,%.6f,%.4f", k, sx, sy, k + 1, ex,
                ey, angle, radius);
            m->DesignRows[0].push_back(text);
        }
    }
    m->DesignCount = 1;
    m->SelectedDesign = 0;
    m->RebuildDesignPolyline();
    for (int i = 0; i < kPoints; ++i) {
        const double t = -2 * kPi * i / kPoints;
        const double r = 5 + 0.03 * std::sin(150 * t);
        m->MeasuredX.push_back(-5 + r * std::cos(t) + 0.01);
        m->MeasuredY.push_back(5 + r * std::sin(t));
    }
    return m;
}

void BM_ComputeAgainstArcs(benchmark::State& state)
{
    auto m = ArcsModel(static_cast<int>(state.range(0)));
    RunAsCommand(state, [&] {
        compute::RunCompute(*m);
        benchmark::DoNotOptimize(m->CutArea);
    });
    state.counters["design_points"] = static_cast<double>(m->DesignX.size());
}
BENCHMARK(BM_ComputeAgainstArcs)->Arg(1)->Arg(100)->ArgName("arcs")->Unit(benchmark::kMillisecond);

// ---- Ratios -------------------------------------------------------------------

// The console's report, and at the end each ratio of medians.
class RatioReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        struct Pair {
            const char* slow;
            const char* floor;
            double goal;
        };
        const Pair pairs[] = {
            { "BM_ImportAndChooseSection/sections:1", "BM_GetlineLoop/sections:1", 10 },
            { "BM_ImportAndChooseSection/sections:10", "BM_GetlineLoop/sections:10", 0 },
            { "BM_FullRepaintAfterPan", "BM_BareQPainterPolyline", 30 },
            { "BM_FullRepaintAfterPan", "BM_DeviceContextPolyline", 0 },
            { "BM_RepaintAtNewScale", "BM_BareQPainterPolyline", 0 },
            { "BM_ComputeAgainstArcs/arcs:100", "BM_ComputeAgainstArcs/arcs:1", 2 },
        };
        std::printf("\nRatios of medians (CPU time):\n");
        for (const Pair& p : pairs) {
            const double slow = Median(p.slow), floor = Median(p.floor);
            if (!(slow > 0) || !(floor > 0))
                continue;
            std::printf("  %-40s / %-28s %7.2fx", p.slow, p.floor, slow / floor);
            if (p.goal > 0)
                std::printf("  (wanted at most %gx)", p.goal);
            std::printf("\n");
        }
    }
};

bool HasFlag(int argc, char** argv, const char* prefix)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(prefix, 0) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // One core for the whole run: no migration between rounds.
    const int cpu = sched_getcpu();
    if (cpu >= 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        sched_setaffinity(0, sizeof set, &set);
    }

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    Q_INIT_RESOURCE(galvora);
    QApplication qt(argc, argv);
    plat::InitApplicationLocale();
    res::RegisterResources();

    // The program as a user starts it, on its compute page, painted.
    CGalvoraApp app(CGalvoraApp::Options { 0, true });
    if (!app.InitInstance())
        return 1;
    CMainFrame* frame = g_frame = app.MainFrame();
    frame->showNormal();
    frame->resize(1100, 760);
    frame->View()->ShowFunctionPage(1, 3);
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    frame->repaint();
    benchmark::AddCustomContext("cpu", std::to_string(cpu));
    ChartPage();
    benchmark::AddCustomContext("first_chart_paint_ms", std::to_string(FirstChartPaintMs()));
    benchmark::AddCustomContext(
        "avx_upper_state_after_paint", probe::UpperStateText(probe::ReadUpperVectorState()));

    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (!HasFlag(argc, argv, "--benchmark_repetitions"))
        args.push_back(repetitions.data());
    if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
        args.push_back(interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
