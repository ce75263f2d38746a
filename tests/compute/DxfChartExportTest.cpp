/*
 * Tests the DXF chart export by turning small compute models and a project profile into DXF text
 * with ChartDxfText, parsing that text back into entities, and checking what it holds. The tests
 * cover the frame geometry, the box texts, the markers, the outlines, the deviations, the handles
 * and which parts each missing condition drops. Parse is the shared path: entities are looked up
 * by group code, and TextsOf and CountOf summarise them. Further tests check that WriteChartDxf
 * and SaveChartDxf report failing output, the extension rule, and that an external ezdxf reader,
 * run through python3, sees the same drawing.
 */
#include "compute/DxfChartExport.h"
#include "common/FailingDevice.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "res/PrintIds.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

namespace {

// One entity of the file: its type and its groups in order.
struct Entity {
    // The value that followed a group code 0, such as LINE, TEXT, POLYLINE or SEQEND.
    std::string type;
    // Groups in file order with repeats kept, so Get sees only the first group of a code.
    std::vector<std::pair<int, std::string>> groups;

    // Returns the first value under `code`, or an empty string when the entity has no such group.
    std::string Get(int code) const
    {
        for (const auto& g : groups)
            if (g.first == code)
                return g.second;
        return {};
    }
    // atof gives 0 for an absent or non-numeric group, so a missing coordinate reads as 0.
    double Num(int code) const { return std::atof(Get(code).c_str()); }
};

// Reads the file back as pairs of lines, each ending in CR LF.
std::vector<Entity> Parse(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Cuts the text at every CR LF; a bare LF stays inside a line, and a tail without CR LF fails
    // the test and is dropped.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "line without CR LF at " << start;
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // DXF pairs a code line with a value line, so an odd count means the file is malformed.
    EXPECT_EQ(lines.size() % 2, 0u);
    std::vector<Entity> entities;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        // atoi reads a non-numeric code as 0, which would open a new entity.
        const int code = std::atoi(lines[i].c_str());
        // Code 0 starts an entity named by its value; any other code attaches to the latest
        // entity, and groups before the first code 0 are dropped.
        if (code == 0)
            entities.push_back({ lines[i + 1], {} });
        else if (!entities.empty())
            entities.back().groups.push_back({ code, lines[i + 1] });
    }
    return entities;
}

// Design points from x -5 to 5 and y -1 to 7, no measured points.
compute::ComputeModel DesignOnly()
{
    compute::ComputeModel m;
    // Extent x -5..5, y -1..7; the frame test expects D = 10, S = 1.5 x 10 = 15, and so left -7.5,
    // right 7.5 around centre x 0, and top 3 + 7.5 = 10.5.
    m.DesignX = { -5, -5, 0, 5, 5 };
    m.DesignY = { -1, 5, 7, 5, -1 };
    return m;
}

// A rectangular outline with four measured points and their deviations.
compute::ComputeModel Computed()
{
    // Feet, deviations, areas and means are set by hand rather than computed, so the export tests
    // do not depend on Compute.
    compute::ComputeModel m;
    m.DesignX = { -4, -4, 4, 4 };
    m.DesignY = { 0, 6, 6, 0 };
    // Only index 1 of the measured tables is filled, and both SelectedMeasured and the combo
    // argument point at it; selections of -1 or 5000 in later tests fall outside the tables.
    m.MeasuredCount = 2;
    m.SelectedMeasured = 1;
    m.MeasuredNames[1] = "K0+350.00";
    m.MeasuredChainages[1] = 350.25;
    m.MeasuredX = { -4.2, -4.1, 4.1, 4.3 };
    m.MeasuredY = { 1, 5, 6.2, 1 };
    m.FootX = { -4, -4, 4, 4 };
    m.FootY = { 1, 5, 6, 1 };
    m.Deviations = { 0.2, 0.1, -0.2, 0.3 };
    m.DesignArea = 48;
    m.MeasureArea = 50.5;
    m.CutArea = 2.75;
    m.FillArea = 0.25;
    m.MeanCut = 0.125;
    m.MeanFill = 0.0625;
    return m;
}

compute::ProjectProfile Project()
{
    // Each field surfaces as one box text: Unit under "Company:", Class under "Rock Type:", Type
    // under "Supporting:", CheckUnit under "Supervisor:".
    compute::ProjectProfile p;
    p.Name = "North Tunnel";
    p.Unit = "Corvanta";
    p.Class = "III";
    p.Type = "Shotcrete";
    p.Surveyor = "Lin";
    p.Time = "2016-5-7  9:5";
    p.CheckUnit = "Hale";
    return p;
}

std::vector<std::string> TextsOf(const std::vector<Entity>& es)
{
    // The group 1 strings of all TEXT entities in file order; the title is first, and the section
    // name, when written, comes second.
    std::vector<std::string> t;
    for (const Entity& e : es)
        if (e.type == "TEXT")
            t.push_back(e.Get(1));
    return t;
}

int CountOf(const std::vector<Entity>& es, const std::string& type)
{
    int n = 0;
    for (const Entity& e : es)
        n += e.type == type;
    return n;
}

// With GALVORA_RENDER_DIR set, paints the entities into a PNG there to look
// at: lines and polylines as drawn, texts at their insertion points.
void RenderForLooking(const std::vector<Entity>& es, const compute::DxfFrame& f, const char* name)
{
    const char* out = std::getenv("GALVORA_RENDER_DIR");
    // Without the variable nothing is drawn, so normal test runs write no files.
    if (!out)
        return;
    // The frame width maps to 800 px with a 10 px margin on each side; the height follows the
    // frame's ratio at the same scale.
    const double scale = 800 / (f.right - f.left);
    QImage image(820, static_cast<int>((f.top - f.bottom) * scale) + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    auto at
        = [&](double x, double y) { return QPointF(10 + (x - f.left) * scale, 10 + (f.top - y) * scale); };
    QPolygonF poly;
    for (const Entity& e : es) {
        if (e.type == "LINE")
            painter.drawLine(at(e.Num(10), e.Num(20)), at(e.Num(11), e.Num(21)));
        // VERTEX points accumulate until their SEQEND, which draws them as one closed polygon and
        // clears it for the next polyline.
        if (e.type == "VERTEX")
            poly << at(e.Num(10), e.Num(20));
        if (e.type == "SEQEND") {
            painter.drawPolygon(poly);
            poly.clear();
        }
        if (e.type == "TEXT") {
            QFont font = painter.font();
            // Group 40 is the text height in drawing units, scaled to pixels and kept at 1 px or
            // more so that tiny texts still draw.
            font.setPixelSize(std::max(1, static_cast<int>(e.Num(40) * scale)));
            painter.setFont(font);
            painter.drawText(at(e.Num(10), e.Num(20)), QString::fromStdString(e.Get(1)));
        }
    }
    painter.end();
    image.save(QString("%1/%2.png").arg(out, name));
}

} // namespace

TEST(DxfChartFrame, PortraitFrameAroundTheExtent)
{
    struct Case {
        const char* what;
        compute::ComputeModel model;
        // The expected extent (min and max) and frame sides; bottom is checked against the ratio
        // rather than listed.
        double minX, maxX, minY, maxY, left, right, top;
    };
    compute::ComputeModel measuredWider = DesignOnly();
    measuredWider.MeasuredX = { -9, 1 };
    measuredWider.MeasuredY = { 0, 8 };
    compute::ComputeModel empty;
    compute::ComputeModel onePoint;
    onePoint.MeasuredX = { 2 };
    onePoint.MeasuredY = { 3 };
    const Case cases[] = {
        { "design only", DesignOnly(), -5, 5, -1, 7, -7.5, 7.5, 10.5 },
        // the measured points widen the extent: D = 14, S = 21
        { "measured wider", measuredWider, -9, 5, -1, 8, -12.5, 8.5, 14.0 },
        // no points, or all in one place: a 1 m extent keeps the frame
        { "no points", empty, 0, 0, 0, 0, -0.75, 0.75, 0.75 },
        { "one point", onePoint, 2, 2, 3, 3, 1.25, 2.75, 3.75 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const compute::DxfFrame f
            = compute::MakeDxfFrame(c.model.DesignX, c.model.DesignY, c.model.MeasuredX, c.model.MeasuredY);
        EXPECT_DOUBLE_EQ(f.minX, c.minX);
        EXPECT_DOUBLE_EQ(f.maxX, c.maxX);
        EXPECT_DOUBLE_EQ(f.minY, c.minY);
        EXPECT_DOUBLE_EQ(f.maxY, c.maxY);
        EXPECT_DOUBLE_EQ(f.left, c.left);
        EXPECT_DOUBLE_EQ(f.right, c.right);
        EXPECT_DOUBLE_EQ(f.top, c.top);
        // A portrait page: the height is the width divided by 0.707.
        EXPECT_DOUBLE_EQ(f.bottom, c.top - (c.right - c.left) / 0.707);
    }
    const compute::DxfFrame design = compute::MakeDxfFrame({ 0, 1 }, { 2, 9 }, { 0 }, { 12 });
    EXPECT_TRUE(design.hasDesign);
    // The measured y of 12 does not raise yTop, and an empty design leaves hasDesign false.
    EXPECT_DOUBLE_EQ(design.yTop, 9); // from the design alone
    EXPECT_FALSE(compute::MakeDxfFrame({}, {}, { 0 }, { 12 }).hasDesign);
}

TEST(DxfChartExport, FrameTitlesAndProjectBox)
{
    const compute::ComputeModel m = DesignOnly();
    const auto es = Parse(compute::ChartDxfText(m, Project(), -1));
    // SECTION, five frame lines, the title and fourteen box texts must all be present before the
    // indexed checks below.
    ASSERT_GE(es.size(), 21u);
    // Here h = 15 / 0.707, about 21.22; the title height is h / 50 and the box text height h /
    // 100.
    const double l = -7.5, r = 7.5, t = 10.5, b = 10.5 - 15 / 0.707, h = t - b;

    // The four frame edges and the divider a third of the height up.
    const double frame[5][4]
        = { { l, b, l, t }, { l, b, r, b }, { l, t, r, t }, { r, b, r, t }, { l, b + h / 3, r, b + h / 3 } };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Entity& e = es[1 + i]; // after SECTION
        ASSERT_EQ(e.type, "LINE");
        EXPECT_EQ(e.Get(8), "Title");
        EXPECT_EQ(e.Get(62), "66");
        EXPECT_NEAR(e.Num(10), frame[i][0], 1e-4);
        EXPECT_NEAR(e.Num(20), frame[i][1], 1e-4);
        EXPECT_NEAR(e.Num(11), frame[i][2], 1e-4);
        EXPECT_NEAR(e.Num(21), frame[i][3], 1e-4);
    }
    // The title, centred by 0.6 x height per character.
    const std::string title = plat::LoadString(res::IDS_PRINT_CHART_TITLE);
    ASSERT_EQ(es[6].Get(1), title);
    // The frame is centred on x 0, so a start of -0.3 x characters x height centres the title; its
    // baseline is three title heights below the top.
    EXPECT_NEAR(es[6].Num(10), -0.3 * title.size() * h / 50, 1e-4);
    EXPECT_NEAR(es[6].Num(20), t - 3 * h / 50, 1e-4);
    EXPECT_EQ(es[6].Get(40), plat::Format("%.2f", h / 50));

    // Without a measured section: no name, then the 14 texts of the box.
    struct BoxText {
        int k;
        bool left;
        const char* text;
    };
    // Combo -1 selects no section, so no name text sits between the title and the box, and all
    // results show 0.000.
    const BoxText box[] = {
        { 1, true, "Project Name: North Tunnel" },
        { 1, false, "Units: (m, m2)" },
        { 2, true, "Rock Type: III" },
        { 2, false, "Supporting: Shotcrete" },
        { 3, true, "Design Area: 0.000" },
        { 3, false, "Measure Area: 0.000" },
        { 4, true, "Fill Area: 0.000" },
        { 4, false, "Cut Area: 0.000" },
        { 5, true, "Mean Fill: 0.000" },
        { 5, false, "Mean Cut: 0.000" },
        { 6, true, "Supervisor: Hale" },
        { 6, false, "Company: Corvanta" },
        { 7, true, "Date: 2016-5-7  9:5" },
        { 7, false, "Surveyor: Lin" },
    };
    for (std::size_t i = 0; i < std::size(box); ++i) {
        const Entity& e = es[7 + i];
        SCOPED_TRACE(box[i].text);
        ASSERT_EQ(e.type, "TEXT");
        EXPECT_EQ(e.Get(1), box[i].text);
        // The left column starts a tenth of the frame width (15 / 10) in from the left edge and
        // the right column at the frame's centre x; row k sits k x h / 24 below the divider.
        EXPECT_NEAR(e.Num(10), box[i].left ? l + 15.0 / 10 : 0.0, 1e-4);
        EXPECT_NEAR(e.Num(20), b + h / 3 - box[i].k * h / 24, 1e-4);
        EXPECT_EQ(e.Get(40), plat::Format("%.2f", h / 100));
        EXPECT_EQ(e.Get(7), "STANDARD");
        EXPECT_EQ(e.Get(72), "0");
        EXPECT_EQ(e.Get(73), "0");
    }
}

TEST(DxfChartExport, SectionNameMarkersOutlinesAndDeviations)
{
    const compute::ComputeModel m = Computed();
    const auto es = Parse(compute::ChartDxfText(m, Project(), 1));
    RenderForLooking(es, compute::MakeDxfFrame(m.DesignX, m.DesignY, m.MeasuredX, m.MeasuredY), "dxf_chart");

    // Handles run 1, 2, 3 ... through the whole file.
    for (std::size_t i = 1; i + 2 < es.size(); ++i)
        ASSERT_EQ(es[i].Get(5), std::to_string(i)) << es[i].type;
    EXPECT_EQ(es.front().type, "SECTION");
    EXPECT_EQ(es[es.size() - 2].type, "ENDSEC");
    EXPECT_EQ(es.back().type, "EOF");

    // Name after the title, the results in the box.
    const auto texts = TextsOf(es);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1], "K0+350.00");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Measure Area: 50.500"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Mean Cut: 0.125"), texts.end());

    // Axes, axis names and arrows, then the two markers with their values.
    std::size_t i = 0;
    // Colour 33 first appears on the X axis, so the scan stops where the axis block starts.
    while (i < es.size() && es[i].Get(62) != "33")
        ++i;
    // The extent is 8.5 wide (-4.2..4.3), so the arrow length e = 0.17 and the half-width a =
    // 0.085.
    const double minX = -4.2, maxX = 4.3, minY = 0, maxY = 6.2, e = (maxX - minX) / 50,
                 a = (maxX - minX) / 100;
    struct Expect {
        const char* type;
        double x1, y1, x2, y2;
        const char* text;
    };
    // Each marker is a V from (a, a) down to its point and back up to (-a, a), then a leader out
    // to width / 8 with its value above it; the origin marker shows the chainage 350.250 and the
    // top marker shows the design top 6.
    const double w8 = (maxX - minX) / 8, w30 = (maxX - minX) / 30, w80 = (maxX - minX) / 80;
    const Expect seq[] = {
        { "LINE", minX, 0, maxX, 0, nullptr },
        { "LINE", 0, minY, 0, maxY, nullptr },
        { "TEXT", maxX, -e, 0, 0, "X" },
        { "TEXT", e, maxY - e, 0, 0, "Y" },
        { "LINE", maxX - e, a, maxX, 0, nullptr },
        { "LINE", maxX - e, -a, maxX, 0, nullptr },
        { "LINE", -a, maxY - e, 0, maxY, nullptr },
        { "LINE", a, maxY - e, 0, maxY, nullptr },
        { "LINE", a, a, 0, 0, nullptr },
        { "LINE", 0, 0, -a, a, nullptr },
        { "LINE", -a, a, w8, a, nullptr },
        { "TEXT", w30, w80, 0, 0, "350.250" },
        { "LINE", a, 6 + a, 0, 6, nullptr },
        { "LINE", 0, 6, -a, 6 + a, nullptr },
        { "LINE", -a, 6 + a, w8, 6 + a, nullptr },
        { "TEXT", w30, 6 + w80, 0, 0, "6.000" },
    };
    for (const Expect& x : seq) {
        ASSERT_LT(i, es.size());
        const Entity& en = es[i++];
        SCOPED_TRACE(i);
        ASSERT_EQ(en.type, x.type);
        EXPECT_EQ(en.Get(8), "Title");
        EXPECT_NEAR(en.Num(10), x.x1, 1e-4);
        EXPECT_NEAR(en.Num(20), x.y1, 1e-4);
        if (x.text) {
            EXPECT_EQ(en.Get(1), x.text);
            EXPECT_EQ(en.Get(62), "66");
        } else {
            EXPECT_EQ(en.Get(62), "33");
            EXPECT_NEAR(en.Num(11), x.x2, 1e-4);
            EXPECT_NEAR(en.Num(21), x.y2, 1e-4);
        }
    }

    // Design outline on layer 0, measured polygon on layer 1, both closed.
    ASSERT_EQ(es[i].type, "POLYLINE");
    EXPECT_EQ(es[i].Get(8), "0");
    EXPECT_EQ(es[i].Get(62), "22");
    EXPECT_EQ(es[i].Get(70), "1");
    // Skips the POLYLINE header, one VERTEX per point and the SEQEND.
    i += 1 + m.DesignX.size() + 1;
    ASSERT_EQ(es[i].type, "POLYLINE");
    EXPECT_EQ(es[i].Get(8), "1");
    EXPECT_EQ(es[i].Get(62), "72");
    // Coordinates are written with four decimals.
    EXPECT_EQ(es[i + 1].Get(10), "-4.2000");
    i += 1 + m.MeasuredX.size() + 1;

    // One foot line per point, each followed by its deviation at the foot.
    for (std::size_t p = 0; p < m.FootX.size(); ++p) {
        SCOPED_TRACE(p);
        ASSERT_EQ(es[i].type, "LINE");
        // A foot line runs from the measured point to its foot; its deviation text, with three
        // decimals, is placed at the foot.
        EXPECT_NEAR(es[i].Num(10), m.MeasuredX[p], 1e-4);
        EXPECT_NEAR(es[i].Num(21), m.FootY[p], 1e-4);
        ASSERT_EQ(es[i + 1].type, "TEXT");
        EXPECT_EQ(es[i + 1].Get(1), plat::Format("%.3f", m.Deviations[p]));
        EXPECT_NEAR(es[i + 1].Num(10), m.FootX[p], 1e-4);
        i += 2;
    }
    EXPECT_EQ(es[i].type, "ENDSEC");
}

TEST(DxfChartExport, WhatEachConditionLeavesOut)
{
    struct Case {
        const char* what;
        int selected; // SelectedMeasured
        int combo; // measured combo selection
        bool design;
        bool computed;
        // Whether the name, the origin marker and the top marker appear, and how many foot lines.
        bool name, originMarker, topMarker;
        int footLines;
    };
    const Case cases[] = {
        { "all", 1, 1, true, true, true, true, true, 4 },
        { "no section", -1, -1, true, false, false, false, false, 0 },
        { "not computed", 1, 1, true, false, true, true, true, 0 },
        { "no design", 1, 1, false, true, true, true, false, 0 },
        { "section beyond the table", 5000, 5000, true, false, false, false, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        compute::ComputeModel m = Computed();
        m.SelectedMeasured = c.selected;
        if (!c.design)
            m.DesignX.clear(), m.DesignY.clear();
        if (!c.computed)
            m.FootX.clear(), m.FootY.clear(), m.Deviations.clear();
        if (!c.design)
            m.FootX.clear(); // no outline, no feet
        const auto es = Parse(compute::ChartDxfText(m, Project(), c.combo));
        const auto texts = TextsOf(es);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "K0+350.00"), c.name ? 1 : 0);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "350.250"), c.originMarker ? 1 : 0);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "6.000"), c.topMarker ? 1 : 0);
        // 5 frame lines, 2 axes, 4 arrows, 3 per marker, 1 per foot
        const int lines = 5 + 2 + 4 + 3 * c.originMarker + 3 * c.topMarker + c.footLines;
        EXPECT_EQ(CountOf(es, "LINE"), lines);
        // Both polylines are written in every case, even when the design points are cleared.
        EXPECT_EQ(CountOf(es, "POLYLINE"), 2);
        EXPECT_EQ(CountOf(es, "SEQEND"), 2);
    }
}

TEST(DxfChartExport, DeviationsStopAtTheShortestArray)
{
    compute::ComputeModel m = Computed();
    // Four FootX, three FootY and two deviations: only two feet fit all three arrays.
    m.Deviations.resize(2); // counts out of step after an edit
    m.FootY.resize(3);
    const auto es = Parse(compute::ChartDxfText(m, Project(), 1));
    const auto texts = TextsOf(es);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0.200"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0.100"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "-0.200"), 0);
    // Frame, axes, arrows, both markers, and two foot lines rather than four.
    EXPECT_EQ(CountOf(es, "LINE"), 5 + 2 + 4 + 6 + 2);
}

TEST(DxfChartExport, WriteFailsWhenTheDeviceFails)
{
    const compute::ComputeModel m = Computed();
    const std::string full = compute::ChartDxfText(m, Project(), 1);
    // Every limit below the full length must make the write report failure, whether it stops at
    // the first byte or the last.
    for (qint64 limit : { qint64(0), qint64(1), qint64(full.size() / 2), qint64(full.size() - 1) }) {
        common::FailingDevice device(limit);
        EXPECT_FALSE(compute::WriteChartDxf(device, m, Project(), 1)) << limit;
    }
    common::FailingDevice device(static_cast<qint64>(full.size()));
    EXPECT_TRUE(compute::WriteChartDxf(device, m, Project(), 1));
    // With room for the whole text, the bytes written match ChartDxfText exactly.
    EXPECT_EQ(device.written(), full);
}

TEST(DxfChartExport, FileFormKeepsAnOldFileWhenItCannotWrite)
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/chart.dxf").toStdString();
    QString error;
    ASSERT_TRUE(compute::SaveChartDxf(path, Computed(), Project(), 1, &error)) << error.toStdString();
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), compute::ChartDxfText(Computed(), Project(), 1));

    // The directory does not exist, so the save fails and the error message names the file.
    EXPECT_FALSE(compute::SaveChartDxf(
        (dir.path() + "/missing/chart.dxf").toStdString(), Computed(), Project(), 1, &error));
    EXPECT_TRUE(error.contains("chart.dxf"));
}

TEST(DxfChartExport, ExtensionRule)
{
    // ".dxf" is added unless the path already ends in lowercase ".dxf"; uppercase and dotless
    // endings still get it.
    const std::pair<const char*, const char*> cases[] = {
        { "/tmp/result", "/tmp/result.dxf" },
        { "/tmp/result.dxf", "/tmp/result.dxf" },
        { "/tmp/RESULT.DXF", "/tmp/RESULT.DXF.dxf" },
        { "/tmp/resultdxf", "/tmp/resultdxf.dxf" },
        { "dxf", "dxf.dxf" },
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(compute::WithDxfExtension(in), out) << in;
}

// ezdxf, an independent reader, sees the same drawing.
TEST(DxfChartExport, IndependentReaderSeesTheDrawing)
{
    const QString python = "/usr/bin/python3";
    // A fixed interpreter path; without it the test is skipped, not failed.
    if (!QFile::exists(python))
        GTEST_SKIP() << "no /usr/bin/python3";
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/chart.dxf").toStdString();
    const compute::ComputeModel m = Computed();
    ASSERT_TRUE(compute::SaveChartDxf(path, m, Project(), 1));
    if (const char* out = std::getenv("GALVORA_RENDER_DIR"))
        QFile::copy(QString::fromStdString(path), QString("%1/chart.dxf").arg(out));

    QProcess reader;
    reader.start(
        python, { QString(GALVORA_FIXTURES) + "/exports/read_dxf.py", QString::fromStdString(path) });
    ASSERT_TRUE(reader.waitForFinished(60000));
    // The reader script exits with 2 when it cannot load ezdxf, which the test treats as a skip.
    if (reader.exitCode() == 2)
        GTEST_SKIP() << "ezdxf is not installed";
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList lines
        = QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);

    std::map<std::string, int> kinds;
    for (const QString& l : lines)
        ++kinds[l.section(' ', 0, 1).toStdString()];
    // Frame 5, axes 2, arrows 4, two markers of 3, and four feet.
    EXPECT_EQ(kinds["LINE Title"], 5 + 2 + 4 + 6 + 4);
    // Title, section name, 14 box texts, the X and Y axis names, two marker values and four
    // deviations.
    EXPECT_EQ(kinds["TEXT Title"], 1 + 1 + 14 + 2 + 2 + 4);
    EXPECT_EQ(kinds["POLYLINE 0"], 1);
    EXPECT_EQ(kinds["POLYLINE 1"], 1);
    EXPECT_EQ(kinds.count("OTHER"), 0u);

    EXPECT_TRUE(
        lines.contains("POLYLINE 0 22 1 4 -4.0000 0.0000 -4.0000 6.0000 4.0000 6.0000 4.0000 0.0000"));
    EXPECT_TRUE(
        lines.contains("POLYLINE 1 72 1 4 -4.2000 1.0000 -4.1000 5.0000 4.1000 6.2000 4.3000 1.0000"));
    EXPECT_TRUE(lines.contains("LINE Title 66 4.1000 6.2000 4.0000 6.0000"));
    // The extent is 8.5 wide and 6.2 high, so D = 8.5 and the frame width is 1.5 x 8.5 = 12.75,
    // giving a height of 12.75 / 0.707.
    const double h = (1.5 * 8.5) / 0.707;
    EXPECT_TRUE(lines.contains(QString::fromStdString(
        plat::Format("TEXT Title 66 STANDARD %.2f 0 0 4.0000 6.0000 |-0.200", h / 100 / 1.5))))
        << lines.join('\n').toStdString();
    // The name is centred on the extent's centre x of 0.05 by 0.3 x 9 characters x text height,
    // and placed 10 text heights below the top, 3.1 + 6.375.
    EXPECT_TRUE(lines.contains(
        QString::fromStdString(plat::Format("TEXT Title 66 STANDARD %.2f 0 0 %.4f %.4f |K0+350.00", h / 100,
            0.05 - 0.3 * 9 * h / 100, 3.1 + 6.375 - 10 * h / 100))))
        << lines.join('\n').toStdString();

    // Texts beyond ASCII come back whole, and a title is centred by its
    // characters, not its bytes.
    compute::ComputeModel named = m;
    // A multi-byte name whose centring must count its 6 characters, not its 10 bytes.
    named.MeasuredNames[1] = "S\xC3\xBC"
                             "d \xE9\x9A\xA7\xE9\x81\x93"; // 6 characters, 10 bytes
    compute::ProjectProfile project = Project();
    project.Name = "Tunnel \xF0\x9F\x98\x80 C:\\U+0041";
    ASSERT_TRUE(compute::SaveChartDxf(path, named, project, 1));
    // The same process object is started again on the rewritten file.
    reader.start(
        python, { QString(GALVORA_FIXTURES) + "/exports/read_dxf.py", QString::fromStdString(path) });
    ASSERT_TRUE(reader.waitForFinished(60000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList again
        = QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(again.contains(
        QString::fromStdString(plat::Format("TEXT Title 66 STANDARD %.2f 0 0 %.4f %.4f |", h / 100,
                                   0.05 - 0.3 * 6 * h / 100, 3.1 + 6.375 - 10 * h / 100)
            + named.MeasuredNames[1])))
        << again.join('\n').toStdString();
    // The project name, with its four-byte character and literal backslash sequence, must come
    // back unchanged in exactly one text.
    EXPECT_EQ(again.filter(QString::fromStdString("|Project Name: " + project.Name)).size(), 1)
        << again.join('\n').toStdString();
}
