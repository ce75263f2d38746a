// Reading and writing measurement files, section names, and the building of
// the current measured section with its clockwise ordering.
#include "compute/MeasurementFile.h"
#include "compute/ComputeModel.h"
#include "compute/PointOrdering.h"

#include "common/FailingDevice.h"
#include "compute/CutFillCompute.h"
#include "platform/Numbers.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <string>

using namespace compute;

namespace {

// A model on the heap: its section tables are large.
std::unique_ptr<ComputeModel> NewModel() { return std::make_unique<ComputeModel>(); }

// Imports the given file contents as one import, as the page does.
MeasurementImport Import(ComputeModel& m, std::initializer_list<std::string> files)
{
    BeginMeasurementImport(m);
    MeasurementImport import;
    for (const std::string& bytes : files) {
        if (!ReadMeasurementBytes(bytes, m, import))
            break;
    }
    return import;
}

std::vector<std::string> Names(const ComputeModel& m)
{
    return { m.MeasuredNames.begin(), m.MeasuredNames.begin() + m.MeasuredCount };
}

// Lines of points as written on disk (x' = X * factor).
std::string PointLine(const std::string& name, double x, double y)
{
    char buffer[128];
    std::snprintf(
        buffer, sizeof buffer, "%s,%.4f,%.4f", name.c_str(), x * kMeasureXFactor, y * kMeasureYFactor);
    return buffer;
}

} // namespace

TEST(MeasurementFileChainage, FormatChainageTable)
{
    struct Case {
        double metres;
        const char* name;
    };
    const Case cases[] = {
        { 12005.5, "K12+5.50" },
        { 125.5, "125.50" },
        { 1000, "K1+0.00" },
        { 999.999, "1000.00" },
        { -1500.25, "K-1+-500.25" },
        { 0, "0.00" },
        { 2500000.125, "K2500+0.13" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatChainage(c.metres), c.name) << c.metres;
    // Not a number: a name, not undefined behaviour.
    EXPECT_FALSE(FormatChainage(NAN).empty());
    EXPECT_FALSE(FormatChainage(1e300).empty());
}

TEST(MeasurementFileRead, HeaderFieldsTable)
{
    struct Case {
        const char* header;
        const char* name;
        double chainage;
        const char* source;
    };
    const Case cases[] = {
        { ">>12005.500,12005.500,Site", "K12+5.50", 12005.5, "Site" },
        { ">>125.5,125.5,x", "125.50", 125.5, "x" },
        { ">>>>80,80,a", "80.00", 80, "a" }, // every leading '>' goes
        { ">>K12+5.50,12005.5,s,extra", "0.00", 12005.5, "s" }, // the first field is a number or 0
        { ">>7,abc,", "7.00", 0, "" },
    };
    for (const Case& c : cases) {
        auto m = NewModel();
        const MeasurementImport import = Import(*m, { std::string(c.header) + "\n" });
        EXPECT_FALSE(import.formatError) << c.header;
        ASSERT_EQ(m->MeasuredCount, 1) << c.header;
        EXPECT_EQ(m->MeasuredNames[0], c.name) << c.header;
        EXPECT_DOUBLE_EQ(m->MeasuredChainages[0], c.chainage) << c.header;
        EXPECT_EQ(m->SourceText, c.source) << c.header;
    }
}

TEST(MeasurementFileRead, LineEndsReadAlike)
{
    const std::string lf = ">>10,10,s\nA,1,2\nB,3,4,x\n";
    for (const std::string& bytes : { lf, std::string(">>10,10,s\r\nA,1,2\r\nB,3,4,x\r\n"),
             std::string(">>10,10,s\r\r\nA,1,2\r\r\nB,3,4,x\r\r\n"),
             std::string(">>10,10,s\nA,1,2\nB,3,4,x") }) {
        auto m = NewModel();
        Import(*m, { bytes });
        ASSERT_EQ(m->MeasuredCount, 1);
        EXPECT_EQ(m->SourceText, "s");
        EXPECT_EQ(m->MeasuredRows[0].Strings(), (std::vector<std::string> { "A,1,2", "B,3,4,x" }));
    }
}

TEST(MeasurementFileRead, ByteOrderMarkAndCrOnlyLinesKeepTheFirstSection)
{
    // Section 120 first, as a Windows editor (BOM) or an old Mac editor (CR
    // alone) saves it; each form holds both sections and all their points.
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        { "BOM, CR LF", bom + ">>120,120,s\r\nA,1,2\r\nB,3,4\r\n>>130,130,t\r\nC,5,6\r\n" },
        { "BOM, LF", bom + ">>120,120,s\nA,1,2\nB,3,4\n>>130,130,t\nC,5,6\n" },
        { "CR alone", ">>120,120,s\rA,1,2\rB,3,4\r>>130,130,t\rC,5,6\r" },
        { "BOM, CR alone, no last end", bom + ">>120,120,s\rA,1,2\rB,3,4\r>>130,130,t\rC,5,6" },
        { "CR alone with an empty line", ">>120,120,s\rA,1,2\r\rB,3,4\r>>130,130,t\rC,5,6\r" },
    };
    for (const Case& c : cases) {
        auto m = NewModel();
        const MeasurementImport import = Import(*m, { c.bytes });
        EXPECT_FALSE(import.formatError) << c.what;
        EXPECT_EQ(import.file.beforeHeader, 0) << c.what;
        EXPECT_EQ(import.file.notPoints, 0) << c.what;
        EXPECT_EQ(Names(*m), (std::vector<std::string> { "120.00", "130.00" })) << c.what;
        EXPECT_EQ(m->MeasuredRows[0].Strings(), (std::vector<std::string> { "A,1,2", "B,3,4" })) << c.what;
        EXPECT_EQ(m->MeasuredRows[1].Strings(), (std::vector<std::string> { "C,5,6" })) << c.what;
        EXPECT_EQ(m->SourceText, "t") << c.what;
    }
}

TEST(MeasurementFileRead, WrongHeaderTellsItsLineAndTheLinesLeft)
{
    struct Case {
        std::string bytes;
        int stopLine;
        int unreadLines;
    };
    const Case cases[] = {
        { ">>5,5,a\nA,1,1\n>>12,13\nB,1,1\n>>20,20,c\n", 3, 2 },
        { ">>12\r\nB,1,1\r\n", 1, 1 },
        { ">>5,5,a\rA,1,1\r>>12,13\rB,1,1", 3, 1 }, // CR alone
        { ">>5,5,a\nA,1,1\n>>12,13\n\n  \n", 3, 0 }, // nothing but blanks after it
        { ">>5,5,a\nA,1,1\n>>12,13", 3, 0 },
    };
    for (const Case& c : cases) {
        auto m = NewModel();
        const MeasurementImport import = Import(*m, { c.bytes });
        EXPECT_TRUE(import.formatError) << c.bytes;
        EXPECT_EQ(import.stopLine, c.stopLine) << c.bytes;
        EXPECT_EQ(import.unreadLines, c.unreadLines) << c.bytes;
    }
}

TEST(MeasurementFileRead, LinesThatAreNoPointsAreLeftOutAndCounted)
{
    // A point is a name and two numbers; every other line once became a
    // point at (0, 0) or (x, 0). Blank lines are no points and not told.
    struct Case {
        const char* what;
        std::string line;
        bool point;
    };
    const Case cases[] = {
        { "Ctrl-Z", "\x1a", false },
        { "commas", ",,,,,", false },
        { "note", "Measured by the night shift", false },
        { "name alone", "P98", false },
        { "no numbers", "P97,abc,def", false },
        { "x alone", "P99,4.5", false },
        { "y no number", "P96,4.5,", false },
        { "no name", ",1,2", false },
        { "blank name", "  ,1,2", false },
        { "point", "P1,1,2", true },
        { "leading number", "P2, 12abc,-.5e1", true },
        { "further fields", "P3,1,2,0.000,0,0", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = NewModel();
        const MeasurementImport import = Import(*m, { ">>10,10,s\nA,1,2\n\n  \n" + c.line + "\nB,3,4\n" });
        ASSERT_EQ(m->MeasuredCount, 1);
        EXPECT_EQ(m->MeasuredRows[0].size(), c.point ? 3u : 2u);
        EXPECT_EQ(import.file.notPoints, c.point ? 0 : 1);
        EXPECT_EQ(import.file.firstNotPoint, c.point ? 0 : 5);
        EXPECT_EQ(import.file.points, c.point ? 3 : 2);
    }

    // Lines before the first header belong to no section: counted from the
    // first of them, notes or points alike.
    auto m = NewModel();
    const MeasurementImport import = Import(*m, { "\norphan,1,1\nnote\n>>10,10,s\nA,1,2\nB,5\nC\n" });
    EXPECT_EQ(import.file.beforeHeader, 2);
    EXPECT_EQ(import.file.firstBeforeHeader, 2);
    EXPECT_EQ(import.file.notPoints, 2);
    EXPECT_EQ(import.file.firstNotPoint, 6);
    EXPECT_EQ(import.file.headers, 1);
    ASSERT_EQ(m->MeasuredCount, 1);
    EXPECT_EQ(m->MeasuredRows[0].Strings(), (std::vector<std::string> { "A,1,2" }));
}

TEST(MeasurementFileRead, LinesOfManyFieldsGiveTheirFirstThree)
{
    // A damaged file: a header and a point line with a million fields each.
    std::string many;
    for (int i = 0; i < 1000000; ++i)
        many += ",9";
    auto m = NewModel();
    Import(*m, { ">>12005.5,12005.5,Site" + many + "\nP1,-2.5,3.25" + many + "\n" });
    ASSERT_EQ(m->MeasuredCount, 1);
    EXPECT_EQ(m->MeasuredNames[0], "K12+5.50");
    EXPECT_EQ(m->SourceText, "Site");
    LoadMeasuredSection(*m, 0);
    ASSERT_EQ(m->PointRows.size(), 1u);
    EXPECT_EQ(m->PointRows[0].name, "P1");
    EXPECT_EQ(m->PointRows[0].x, "2.5000");
    EXPECT_EQ(m->PointRows[0].y, "3.2500");
}

TEST(MeasurementFileRead, HeaderWithoutThreeFieldsEndsTheImport)
{
    auto m = NewModel();
    const MeasurementImport import
        = Import(*m, { ">>5,5,a\nA,1,1\n", ">>12,13\nB,1,1\n>>20,20,c\n", ">>30,30,d\n" });
    EXPECT_TRUE(import.formatError);
    // The failing header's name stays, with no lines; nothing after it is read.
    EXPECT_EQ(Names(*m), (std::vector<std::string> { "5.00", "12.00" }));
    EXPECT_TRUE(m->MeasuredRows[1].empty());
    EXPECT_EQ(m->SourceText, "a");
}

TEST(MeasurementFileRead, TwoFilesContinueTheSlots)
{
    auto m = NewModel();
    Import(*m,
        { ">>100,100,first\nA,1,1\n>>200,200,first\nB,2,2\n",
            "C,9,9\n>>300,300,second\n>>400,400,second\nD,4,4\n>>500,500,last\nE,5,5\n" });
    EXPECT_EQ(Names(*m), (std::vector<std::string> { "100.00", "200.00", "300.00", "400.00", "500.00" }));
    // A line before the second file's first header continues the section the
    // first file ended with.
    EXPECT_EQ(m->MeasuredRows[1].Strings(), (std::vector<std::string> { "B,2,2", "C,9,9" }));
    EXPECT_TRUE(m->MeasuredRows[2].empty());
    EXPECT_EQ(m->MeasuredRows[4].Strings(), (std::vector<std::string> { "E,5,5" }));
    EXPECT_EQ(m->SourceText, "last");
}

TEST(MeasurementFileRead, TablesAreNeverOverrun)
{
    std::string many;
    for (int i = 0; i < 1002; ++i)
        many += ">>" + std::to_string(i) + "," + std::to_string(i) + ",s\nP,1,1\n";
    many += "Q,2,2\n";
    auto m = NewModel();
    MeasurementImport import = Import(*m, { many });
    EXPECT_EQ(m->MeasuredCount, ComputeModel::kSectionSlots);
    EXPECT_TRUE(import.sectionsDropped);
    // The records of the dropped sections do not land in the last slot.
    EXPECT_EQ(m->MeasuredRows[999].Strings(), (std::vector<std::string> { "P,1,1" }));

    std::string big = ">>1,1,s\n";
    for (int i = 0; i < kMaxSectionPoints + 5; ++i)
        big += "P" + std::to_string(i) + ",1,1\n";
    import = Import(*m, { big });
    EXPECT_FALSE(import.sectionsDropped);
    EXPECT_TRUE(import.pointsDropped);
    EXPECT_EQ(m->MeasuredRows[0].size(), static_cast<std::size_t>(kMaxSectionPoints));
}

TEST(MeasurementFileSection, SquareInAnyOrderShowsTheSameOutline)
{
    // The corners (2,2), (-2,2), (-2,-2), (2,-2): the angle sort gives
    // (-2,2), (2,2), (2,-2), (-2,-2); the outline starts at the last, where
    // it passes from x > 0 to x < 0.
    const std::vector<std::vector<int>> orders { { 0, 1, 2, 3 }, { 3, 2, 1, 0 }, { 2, 0, 3, 1 } };
    const double cx[] = { 2, -2, -2, 2 }, cy[] = { 2, 2, -2, -2 };
    const char* names[] = { "NE", "NW", "SW", "SE" };
    for (const auto& order : orders) {
        std::string file = ">>50,50,s\n";
        for (int i : order)
            file += PointLine(names[i], cx[i], cy[i]) + "\n";
        auto m = NewModel();
        Import(*m, { file });
        m->FootX = { 1 };
        m->Deviations = { 1 };
        m->BottomHeight = 3;
        LoadMeasuredSection(*m, 0);
        EXPECT_EQ(m->PointNames, (std::vector<std::string> { "SW", "NW", "NE", "SE" }));
        EXPECT_EQ(m->MeasuredX, (std::vector<double> { -2, -2, 2, 2 }));
        EXPECT_EQ(m->MeasuredY, (std::vector<double> { -2, 2, 2, -2 }));
        ASSERT_EQ(m->PointRows.size(), 4u);
        EXPECT_EQ(m->PointRows[0].name, "SW");
        EXPECT_EQ(m->PointRows[0].x, "-2.0000");
        EXPECT_EQ(m->PointRows[2].y, "2.0000");
        EXPECT_EQ(m->SelectedMeasured, 0);
        EXPECT_TRUE(m->FootX.empty() && m->Deviations.empty());
        EXPECT_TRUE(std::isinf(m->BottomHeight));
    }
}

TEST(MeasurementFileSection, OrderingCases)
{
    struct Case {
        const char* what;
        std::vector<double> x, y;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        // Wholly right of the vertical axis: the plain angle order.
        { "right of the axis", { 5, 6, 7, 6 }, { 0, 1, 0, -1 }, { 0, 1, 2, 3 } },
        // Clockwise and counter-clockwise input of one horseshoe give one order.
        { "clockwise", { -3, -3, 0, 3, 3 }, { 0, 3, 5, 3, 0 }, { 0, 1, 2, 3, 4 } },
        { "counter-clockwise", { 3, 3, 0, -3, -3 }, { 0, 3, 5, 3, 0 }, { 4, 3, 2, 1, 0 } },
        // Equal angles keep their input order.
        { "equal angles", { -1, -2, 1 }, { 0, 0, 0 }, { 0, 1, 2 } },
        { "one point", { 4 }, { 4 }, { 0 } },
        { "no point", {}, {}, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockwiseOrder(c.x, c.y), c.order) << c.what;

    // A point at the centroid (angle 0) and a point that is not a number:
    // the order is still a permutation.
    const auto order = ClockwiseOrder({ 0, -1, 1, 0, NAN }, { 0, 0, 0, 1, 0 });
    std::vector<std::size_t> sorted(order);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::size_t> { 0, 1, 2, 3, 4 }));
}

namespace {

// The display order by its rule, step by step: an exchange-when-smaller
// bubble sort by VectorAngle about the centroid, then the start at the last
// place where the polar angle (atan2, in [0, 2pi)) passes from the right of
// the vertical axis (below pi/2 or above 3pi/2) to its left (strictly
// between them).
std::vector<std::size_t> OrderByTheRule(const std::vector<double>& x, const std::vector<double>& y)
{
    const std::size_t n = x.size();
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    if (n == 0)
        return order;
    double cx = 0, cy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        cx += x[i];
        cy += y[i];
    }
    cx /= static_cast<double>(n);
    cy /= static_cast<double>(n);
    std::vector<double> key(n);
    for (std::size_t i = 0; i < n; ++i)
        key[i] = VectorAngle(x[i] - cx, y[i] - cy);
    for (std::size_t pass = 0; pass < n; ++pass)
        for (std::size_t j = 0; j + 1 < n; ++j)
            if (key[order[j + 1]] < key[order[j]])
                std::swap(order[j], order[j + 1]);
    auto polar = [](double px, double py) {
        double a = std::atan2(py, px);
        return a < 0 ? a + 2 * std::numbers::pi : a;
    };
    const double half = std::numbers::pi / 2, threeHalves = 3 * std::numbers::pi / 2;
    std::size_t start = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const double t = polar(x[order[i]], y[order[i]]);
        const double b = polar(x[order[i - 1]], y[order[i - 1]]);
        if (t > half && t < threeHalves && (b < half || b > threeHalves))
            start = i;
    }
    std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(start), order.end());
    return order;
}

} // namespace

TEST(MeasurementFileSection, OrderMatchesTheRuleOnAndNearTheAxis)
{
    // Points on the vertical axis (either zero), a hair beside it, far up
    // or down it, and ordinary ones: where the side of the axis is decided
    // by the rounded polar angle, the order must not change.
    const double special[] = { 0.0, -0.0, 1e-300, -1e-300, 1e-4, -1e-4, 5e-324, -5e-324, 1e12, -1e12, 1e300,
        -1e300, 1, -1, 2.5, -2.5, 1e-10, -1e-10, 3e5, -3e5 };
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(special)) - 1);
    std::uniform_int_distribution<int> size(1, 12);
    std::uniform_real_distribution<double> plain(-8, 8);
    std::bernoulli_distribution useSpecial(0.6);
    for (int round = 0; round < 4000; ++round) {
        std::vector<double> x, y;
        const int n = size(random);
        for (int i = 0; i < n; ++i) {
            x.push_back(useSpecial(random) ? special[pick(random)] : plain(random));
            y.push_back(useSpecial(random) ? special[pick(random)] : plain(random));
        }
        ASSERT_EQ(ClockwiseOrder(x, y), OrderByTheRule(x, y)) << "round " << round;
    }
    // A measured outline round the origin, every point 4-decimal.
    std::vector<double> x, y;
    for (int i = 0; i < 2000; ++i) {
        const double a = 2 * std::numbers::pi * i / 2000;
        x.push_back(std::round(5.2 * std::cos(a) * 1e4) / 1e4);
        y.push_back(std::round((3 + 5.2 * std::sin(a)) * 1e4) / 1e4);
    }
    EXPECT_EQ(ClockwiseOrder(x, y), OrderByTheRule(x, y));
}

TEST(MeasurementFileSection, ShownTextsAndValuesAsPrintfAndStrtodGiveThem)
{
    // Field spellings a file may hold, each read as plat::ParseLeadingDouble
    // reads it, shown as "%.4f" and read back with strtod.
    std::vector<std::string> spellings = { "1", "-1", "+2.5", "  7.25xyz", "\t-3", ".5", "-.5", "5.", "1e3",
        "1.e2", "-2.5E-2", "1e", "1e+", "0x1p3", "-0x10", "abc", "", "-", ".", "+.", "1e400", "-1e400",
        "1e-400", "-1e-400", "0.03125", "-0.03125", "0.00005", "-0.00005", "-0.00004", "0.00015", "2.00025",
        "123456789.123456789", "0.000049999999999999999", "-0.0", "0", "00012.5000", "9007199254740993",
        "1.7976931348623157e308", "4.9e-324", "123456789012345", "1234567890123456", "0.12345678901234",
        "0.000000000000001", "99999999999999.9", "1.2.3", "-12.", "7.5e3", "7.5E", "3.14159x2", " \v\f\t8" };
    // Random values at several magnitudes, and exact binary ties of the
    // fourth decimal (k/32 and k/64).
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    char text[64];
    for (int i = 0; i < 1500; ++i) {
        const double v = unit(random) * std::pow(10.0, i % 17 - 5);
        std::snprintf(text, sizeof text, i % 3 == 0 ? "%.17g" : i % 3 == 1 ? "%.6f" : "%.4f", v);
        spellings.push_back(text);
    }
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 300; ++i) {
        // Any finite double, and one scaled into the sizes of a tunnel.
        std::uint64_t b = bits(random);
        double v = 0;
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v))
            continue;
        std::snprintf(text, sizeof text, "%.17g", v);
        spellings.push_back(text);
        int exponent = 0;
        std::snprintf(text, sizeof text, "%.17g", std::ldexp(std::frexp(v, &exponent), i % 50 - 25));
        spellings.push_back(text);
    }
    for (const char* edge :
        { "99999999999.99999", "99999999999.99995", "100000000000.00005", "-99999999999.9999", "0.96875",
            "-0.96875", "2.03125", "0.00005000000000000001", "4.4e-16", "-4.4e-16" })
        spellings.push_back(edge);
    for (int k = -200; k <= 200; ++k) {
        std::snprintf(text, sizeof text, "%.17g", k / 32.0);
        spellings.push_back(text);
        std::snprintf(text, sizeof text, "%.17g", k / 64.0 + 1000);
        spellings.push_back(text);
    }

    std::string file = ">>12005.5,12005.5,s\n";
    for (std::size_t i = 0; i < spellings.size(); ++i)
        file += "P" + std::to_string(i) + "," + spellings[i] + "," + spellings[spellings.size() - 1 - i]
            + "\n";
    auto m = NewModel();
    Import(*m, { file });
    LoadMeasuredSection(*m, 0);
    // A spelling that holds no number makes its line no point.
    std::size_t points = 0;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        bool x = false, y = false;
        plat::ParseLeadingDouble(spellings[i], &x);
        plat::ParseLeadingDouble(spellings[spellings.size() - 1 - i], &y);
        points += x && y;
    }
    ASSERT_EQ(m->PointRows.size(), points);

    auto shown = [](const std::string& field, double factor) {
        char out[400];
        std::snprintf(out, sizeof out, "%.4f", plat::ParseLeadingDouble(field) / factor + 0.0);
        return std::string(out);
    };
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (std::size_t k = 0; k < m->PointRows.size(); ++k) {
        const PointRow& row = m->PointRows[k];
        const std::size_t i = std::stoul(row.name.substr(1));
        const std::string xText = shown(spellings[i], kMeasureXFactor);
        const std::string yText = shown(spellings[spellings.size() - 1 - i], kMeasureYFactor);
        EXPECT_EQ(row.x, xText) << "'" << spellings[i] << "'";
        EXPECT_EQ(row.y, yText) << "'" << spellings[spellings.size() - 1 - i] << "'";
        EXPECT_TRUE(same(m->MeasuredX[k], std::strtod(xText.c_str(), nullptr))) << row.x;
        EXPECT_TRUE(same(m->MeasuredY[k], std::strtod(yText.c_str(), nullptr))) << row.y;
        EXPECT_EQ(m->PointNames[k], row.name);
    }
}

TEST(MeasurementFileRead, HeaderChainagesReadAsTheLeadingNumber)
{
    const char* fields[] = { "12005.5", " +1e3", "-0.5abc", "0x20", "1e400", ".25", "K12+5.50", "" };
    std::string file;
    for (const char* f : fields)
        file += std::string(">>") + f + "," + f + ",s\n";
    auto m = NewModel();
    Import(*m, { file });
    ASSERT_EQ(m->MeasuredCount, static_cast<int>(std::size(fields)));
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const double expected = plat::ParseLeadingDouble(fields[i]);
        EXPECT_EQ(m->MeasuredChainages[i], expected) << fields[i];
        EXPECT_EQ(m->MeasuredNames[i], FormatChainage(expected)) << fields[i];
    }
}

TEST(MeasurementFileSection, EmptyOrMissingSection)
{
    auto m = NewModel();
    Import(*m, { ">>5,5,a\n>>6,6,b\nA,1,1\n" });
    m->PointNames = { "old" };
    m->MeasuredX = { 1 };
    m->MeasuredY = { 1 };
    m->PointRows = { { "old", "1", "1" } };
    LoadMeasuredSection(*m, 0);
    EXPECT_TRUE(
        m->PointNames.empty() && m->MeasuredX.empty() && m->MeasuredY.empty() && m->PointRows.empty());
    EXPECT_EQ(m->SelectedMeasured, 0);

    LoadMeasuredSection(*m, 1);
    EXPECT_EQ(m->PointNames, (std::vector<std::string> { "A" }));
    LoadMeasuredSection(*m, 2); // beyond the sections read
    EXPECT_EQ(m->SelectedMeasured, -1);
    EXPECT_EQ(m->PointNames, (std::vector<std::string> { "A" }));
}

TEST(MeasurementFileSave, HeaderFieldGivesTheNameBack)
{
    struct Case {
        const char* name;
        double chainage;
        const char* field;
    };
    const Case cases[] = {
        { "K12+5.50", 12005.5, "12005.500" }, { "125.50", 125.5, "125.500" },
        { "1000.00", 999.999, "999.999" }, { "K-1+-500.25", -1500.25, "-1500.250" },
        { "100.00", 200, "100.000" }, // a name that differs from the chainage
        { "Portal", 310.5, "310.500" }, // a typed name cannot come back; the chainage does
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeaderChainageField(c.name, c.chainage), c.field) << c.name;
    }
}

TEST(MeasurementFileSave, SavedSectionReadsBackWithNameAndChainage)
{
    auto m = NewModel();
    Import(*m, { ">>12005.500,12005.500,Site\nA,-1.5,2.25,extra\nB,1.5,2.25\nC,0,-1\n" });
    LoadMeasuredSection(*m, 0);
    m->PointRows[1].x = "7.1234"; // as after a drag or an offset
    const std::string bytes = FormatMeasurementFile(*m);
    EXPECT_EQ(bytes.substr(0, bytes.find('\n') + 1), ">>12005.500,12005.500,Site\r\n");

    auto again = NewModel();
    Import(*again, { bytes });
    ASSERT_EQ(again->MeasuredCount, 1);
    EXPECT_EQ(again->MeasuredNames[0], "K12+5.50");
    EXPECT_DOUBLE_EQ(again->MeasuredChainages[0], 12005.5);
    EXPECT_EQ(again->SourceText, "Site");
    LoadMeasuredSection(*again, 0);
    std::vector<PointRow> expected = m->PointRows;
    std::vector<std::string> names;
    for (const PointRow& row : again->PointRows)
        names.push_back(row.name + "," + row.x + "," + row.y);
    std::vector<std::string> before;
    for (const PointRow& row : expected)
        before.push_back(row.name + "," + row.x + "," + row.y);
    std::sort(names.begin(), names.end());
    std::sort(before.begin(), before.end());
    EXPECT_EQ(names, before);
    // Further fields of the imported lines are not written.
    EXPECT_EQ(bytes.find("extra"), std::string::npos);
}

TEST(MeasurementFileSave, SavePathKeepsWhatWasTyped)
{
    struct Case {
        const char* typed;
        const char* path;
    };
    const Case cases[] = {
        { "/data/Run1.OBS", "/data/Run1.OBS" },
        { "/data/Run1.obs", "/data/Run1.obs" },
        { "/Data/run1", "/Data/run1.obs" },
        { "/data/run1.txt", "/data/run1.txt.obs" },
        { "obs", "obs.obs" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeasurementSavePath(c.typed), c.path) << c.typed;
}

TEST(MeasurementFileSave, FailedWritesAreReported)
{
    auto m = NewModel();
    Import(*m, { ">>10,10,s\nA,1,2\nB,3,4\n" });
    LoadMeasuredSection(*m, 0);
    const std::string bytes = FormatMeasurementFile(*m);

    common::FailingDevice failing(static_cast<qint64>(bytes.size() / 2));
    EXPECT_FALSE(WriteMeasurement(failing, *m));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteMeasurement(buffer, *m));
    EXPECT_EQ(buffer.data().toStdString(), bytes);

    QTemporaryDir dir;
    const QString path = dir.filePath("Run1.obs");
    QString error;
    ASSERT_TRUE(WriteMeasurementFile(path, *m, &error)) << error.toStdString();
    auto again = NewModel();
    MeasurementImport import;
    BeginMeasurementImport(*again);
    ASSERT_TRUE(ReadMeasurementFile(path, *again, import));
    EXPECT_EQ(again->MeasuredCount, 1);
    EXPECT_FALSE(ReadMeasurementFile(dir.filePath("missing.obs"), *again, import));
    EXPECT_FALSE(WriteMeasurementFile(dir.filePath("no/such/folder/x.obs"), *m, &error));
    EXPECT_FALSE(error.isEmpty());
}
