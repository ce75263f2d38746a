/*
 * Tests the export of the chart page to a 16-bit bitmap through CGalvoraView::OnSaveAsBmpImage.
 * ScriptedPrompter scripts the save dialog and the message boxes, and the test then reads the
 * written file back. The fixture initialises a view, fills its compute model with a small computed
 * section and sets the scale in the profile. Each file goes into a fresh QTemporaryDir. The file
 * size and the 54-byte header are compared with BmpFileSize and BmpHeader16. Pixels are read with
 * Qt at positions worked out from the same chart transform functions that the page layout uses.
 * Further tests check the naming rule, cancel and write failure, the replace question, an empty
 * model and the MarkPoint setting.
 */
#include "ScriptedPrompter.h"
#include "app/BmpWriter.h"
#include "app/CGalvoraView.h"
#include "compute/PrintLayout.h"
#include "platform/Profile.h"
#include "platform/Resources.h"
#include "res/ComputeCalcIds.h"
#include "res/PrintIds.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A rectangular design outline 8 m wide and 6 m high with four measured
// points just outside it, computed.
void FillSection(compute::ComputeModel& m)
{
    // The design outline is closed: five vertices, and the last repeats the first. The floor is
    // the segment from (-4, 0) to (4, 0).
    m.DesignX = { -4, -4, 4, 4, -4 };
    m.DesignY = { 0, 6, 6, 0, 0 };
    m.MeasuredCount = 1;
    m.SelectedMeasured = 0;
    m.MeasuredNames[0] = "K0+350.00";
    m.MeasuredChainages[0] = 350;
    // Each foot lies on the outline level with its measured point, and the deviation is their
    // distance. For example, (-4.2, 1) to (-4, 1) gives 0.2.
    m.MeasuredX = { -4.2, -4.1, 4.1, 4.3 };
    m.MeasuredY = { 1, 5, 5.2, 1 };
    m.FootX = { -4, -4, 4, 4 };
    m.FootY = { 1, 5, 5.2, 1 };
    m.Deviations = { 0.2, 0.1, 0.1, 0.3 };
    // One row for each of the four measured points of section 0.
    for (int i = 0; i < 4; ++i)
        m.MeasuredRows[0].push_back("p");
}

// Writes the Project section's ScaleType and Scale. The first test passes the same values to
// MakeChartTransform, so its expected pixel positions use the scale the export was given.
void SetScale(int scaleType, const std::string& scale)
{
    plat::WriteProfileInt("Project", "ScaleType", scaleType);
    plat::WriteProfileString("Project", "Scale", scale);
}

// Colours compare as the 5 bits per channel the file holds (readers widen
// them differently: Qt reads white back as 248, 248, 248).
bool Same(QRgb a, QRgb b) { return app::ToRgb555(a) == app::ToRgb555(b); }

const QRgb kWhite = qRgb(255, 255, 255);

// Returns an empty string when the file cannot be opened. Building the string with an explicit
// size keeps any zero bytes in the bitmap data.
std::string ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

class BmpExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.OnInitialUpdate();
        FillSection(view.ComputePage.Model());
        // Every test starts with scale type 0 and scale 1.000. MarksFollowTheComputeSettings
        // builds its transform with exactly these values.
        SetScale(0, "1.000");
    }
    // Joins the temporary directory and a file name with '/'.
    std::string PathOf(const std::string& name) const { return (dir.path() + "/").toStdString() + name; }

    QTemporaryDir dir;
    CGalvoraView view;
};

} // namespace

TEST_F(BmpExport, WritesTheChartPageAsASixteenBitBitmap)
{
    struct Case {
        int scaleType;
        const char* scale;
    };
    // Each case writes its own file, chart0.bmp or chart1.bmp, so the second run never meets an
    // existing file.
    for (const Case& c : { Case { 0, "1.000" }, Case { 1, "100.000" } }) {
        SCOPED_TRACE(c.scaleType);
        SetScale(c.scaleType, c.scale);
        const std::string path = PathOf("chart" + std::to_string(c.scaleType) + ".bmp");
        // The export is expected to return PrintMode to 0, which is checked after the prompts
        // block.
        view.PrintMode = 1;
        {
            ScriptedPrompter prompts;
            prompts.ExpectSave(path);
            prompts.ExpectMessageId(
                res::IDS_BMP_EXPORT_FINISHED, plat::IDOK, plat::MsgIcon::Information, plat::MsgButtons::Ok);
            view.OnSaveAsBmpImage();
            ASSERT_EQ(prompts.fileDialogs().size(), 1u);
            const plat::FileRequest& request = prompts.fileDialogs()[0];
            EXPECT_FALSE(request.open);
            EXPECT_FALSE(request.overwritePrompt); // the command asks about the file it writes
            EXPECT_TRUE(request.defaultExt.empty());
            EXPECT_TRUE(request.initialName.empty());
            // The filter must offer *.bmp first and *.* second.
            const auto filters = plat::ParseFilter(request.filter);
            ASSERT_EQ(filters.size(), 2u);
            EXPECT_EQ(filters[0].patterns, std::vector<std::string> { "*.bmp" });
            EXPECT_EQ(filters[1].patterns, std::vector<std::string> { "*.*" });
        }
        EXPECT_EQ(view.PrintMode, 0);

        // The bitmap size depends on the view's logical DPI, so the expected size is computed from
        // it, not fixed.
        const app::BmpSize size = app::ChartBitmapSize(view.logicalDpiX(), view.logicalDpiY());
        const std::string bytes = ReadAll(QString::fromStdString(path));
        ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), app::BmpFileSize(size.width, size.height));
        // 54 bytes are the 14-byte file header plus the 40-byte info header of the BMP format.
        EXPECT_EQ(bytes.substr(0, 54), app::BmpHeader16(size.width, size.height));

        QImageReader reader(QString::fromStdString(path));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(image.width(), size.width);
        ASSERT_EQ(image.height(), size.height);
        // When GALVORA_RENDER_DIR is set, the decoded image is also saved as PNG so it can be
        // inspected by eye.
        if (const char* looks = std::getenv("GALVORA_RENDER_DIR"))
            image.save(QString("%1/bmp_export_%2.png").arg(looks).arg(c.scaleType));

        // The design floor, red, where the page layout puts it.
        const compute::ComputeModel& m = view.ComputePage.Model();
        // Expected positions come from PrintFrame, ChartArea and MakeChartTransform on a 762 x
        // 1090 page, with this case's scale type and scale.
        const compute::ChartTransform tr
            = compute::MakeChartTransform(compute::ChartArea(compute::PrintFrame({ 0, 0, 762, 1090 })),
                m.DesignX, m.DesignY, m.MeasuredX, m.MeasuredY, c.scaleType, std::atof(c.scale));
        // The floor is sampled only between x = -3.5 and 3.5, away from the walls at ±4. More than
        // 90% of that span must be red. For example, a span of 300 pixels needs over 270 red ones.
        const int y = tr.Y(0);
        int red = 0;
        for (int x = tr.X(-3.5); x < tr.X(3.5); ++x)
            red += Same(image.pixel(x, y), qRgb(255, 0, 0));
        EXPECT_GT(red, (tr.X(3.5) - tr.X(-3.5)) * 9 / 10) << "floor at y " << y;
        // Outside the drawing rectangle the bitmap stays white.
        for (int x = 763; x < size.width; ++x)
            for (int yy = 0; yy < size.height; yy += 7)
                ASSERT_TRUE(Same(image.pixel(x, yy), kWhite)) << x << "," << yy;
        // The frame of the page: F.left = 60, F.top = 50.
        EXPECT_FALSE(Same(image.pixel(60, 500), kWhite));
        EXPECT_FALSE(Same(image.pixel(400, 50), kWhite));
    }
}

// ".bmp" is appended unless the typed name already ends in lowercase ".bmp". Because the check is
// case-sensitive, "plot.BMP" becomes "plot.BMP.bmp".
TEST_F(BmpExport, NameRule)
{
    struct Case {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        { "plot", "plot.bmp" },
        { "plot.bmp", "plot.bmp" },
        { "plot.BMP", "plot.BMP.bmp" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Removing the expected file first means its existence comes from this run. It also avoids
        // the replace question that an existing plot.bmp would raise in the second case.
        QFile::remove(QString::fromStdString(PathOf(c.written)));
        ScriptedPrompter prompts;
        prompts.ExpectSave(PathOf(c.typed));
        prompts.ExpectMessageId(res::IDS_BMP_EXPORT_FINISHED);
        view.OnSaveAsBmpImage();
        EXPECT_TRUE(QFile::exists(QString::fromStdString(PathOf(c.written))));
    }
    // The typed name "plot.BMP" itself must never be written.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("plot.BMP"))));
}

// Both a cancelled save dialog and a failed write must still reset PrintMode to 0.
TEST_F(BmpExport, CancelAndFailuresStillLeaveChartMode)
{
    {
        view.PrintMode = 1;
        ScriptedPrompter prompts;
        prompts.ExpectSaveCancel();
        view.OnSaveAsBmpImage();
        EXPECT_EQ(view.PrintMode, 0);
    }
    {
        view.PrintMode = 1;
        ScriptedPrompter prompts;
        // The folder does not exist, so writing fails and a message box with the Stop icon is
        // expected.
        prompts.ExpectSave(PathOf("missing/folder/plot"));
        prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop);
        view.OnSaveAsBmpImage();
        EXPECT_EQ(view.PrintMode, 0);
    }
    // Neither attempt may leave a file in the directory.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// The save dialog does not ask about overwriting, so the view asks with IDS_REPLACE_FILE.
// Answering No must leave the old content. Answering Yes must replace it with a bitmap, which
// starts with "BM".
TEST_F(BmpExport, ReplacesAnExistingFileOnlyWhenTheUserSaysSo)
{
    const QString path = QString::fromStdString(PathOf("old.bmp"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a bitmap");
    }
    {
        ScriptedPrompter prompts;
        prompts.ExpectSave(path.toStdString());
        prompts.ExpectMessage(plat::LoadStringWith(res::IDS_REPLACE_FILE, path.toStdString()), plat::IDNO,
            plat::MsgIcon::Exclamation, plat::MsgButtons::YesNo);
        view.OnSaveAsBmpImage();
        EXPECT_EQ(ReadAll(path), "not a bitmap");
    }
    ScriptedPrompter prompts;
    prompts.ExpectSave(path.toStdString());
    prompts.ExpectMessage(plat::LoadStringWith(res::IDS_REPLACE_FILE, path.toStdString()), plat::IDYES);
    prompts.ExpectMessageId(res::IDS_BMP_EXPORT_FINISHED);
    view.OnSaveAsBmpImage();
    EXPECT_EQ(ReadAll(path).substr(0, 2), "BM");
}

// With a default model there is no section to draw, but the page frame at (60, 500) must still be
// drawn.
TEST_F(BmpExport, NoSectionStillGivesAPage)
{
    view.ComputePage.Model() = compute::ComputeModel();
    ScriptedPrompter prompts;
    prompts.ExpectSave(PathOf("empty"));
    prompts.ExpectMessageId(res::IDS_BMP_EXPORT_FINISHED);
    view.OnSaveAsBmpImage();
    const QImage image(QString::fromStdString(PathOf("empty.bmp")));
    ASSERT_FALSE(image.isNull());
    EXPECT_FALSE(Same(image.pixel(60, 500), kWhite)); // frame, title and project box only
}

// With MarkPoint 0 all four points carry a blue mark; with 1 only the second and fourth do (i = 1,
// 3). A mark is searched for in a 5 x 5 square around the midpoint between each measured point and
// its foot.
TEST_F(BmpExport, MarksFollowTheComputeSettings)
{
    const compute::ComputeModel& m = view.ComputePage.Model();
    const compute::ChartTransform tr
        = compute::MakeChartTransform(compute::ChartArea(compute::PrintFrame({ 0, 0, 762, 1090 })), m.DesignX,
            m.DesignY, m.MeasuredX, m.MeasuredY, 0, 1.0);
    const auto marked = [&](const QImage& image, int i) {
        const int x = (tr.X(m.MeasuredX[i]) + tr.X(m.FootX[i])) / 2;
        const int y = (tr.Y(m.MeasuredY[i]) + tr.Y(m.FootY[i])) / 2;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (Same(image.pixel(x + dx, y + dy), qRgb(0, 0, 255)))
                    return true;
        return false;
    };
    for (int markPoint : { 0, 1 }) {
        SCOPED_TRACE(markPoint);
        plat::WriteProfileInt("ComputeSet", "MarkPoint", markPoint);
        const std::string name = "marks" + std::to_string(markPoint);
        ScriptedPrompter prompts;
        prompts.ExpectSave(PathOf(name));
        prompts.ExpectMessageId(res::IDS_BMP_EXPORT_FINISHED);
        view.OnSaveAsBmpImage();
        const QImage image(QString::fromStdString(PathOf(name + ".bmp")));
        ASSERT_FALSE(image.isNull());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(marked(image, i), markPoint == 0 || i % 2 == 1) << "point " << i + 1;
    }
    // Sets MarkPoint back to 0, the value under which every point is marked.
    plat::WriteProfileInt("ComputeSet", "MarkPoint", 0);
}
