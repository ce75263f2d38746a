// The compute page's section files, selections, Compute and Setting, driven
// through its buttons with the file dialogs and messages answered by the
// scripted prompter.
#include "compute/CComputePage.h"
#include "compute/MeasurementFile.h"

#include "NonRegularPaths.h"
#include "ScriptedPrompter.h"
#include "ShownComputePage.h"
#include "UserActions.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/ListView.h"
#include "platform/Profile.h"
#include "res/ComputeCalcIds.h"
#include "res/ComputeIds.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace res;

namespace {

std::string Fixture(const char* name) { return std::string(GALVORA_FIXTURES) + "/compute/" + name; }

std::string ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

struct ComputePageFlow : ShownComputePage {
    ScriptedPrompter prompts;
    QTemporaryDir dir;

    void ImportDesign(const std::string& path)
    {
        prompts.ExpectOpen({ path });
        page.ClickButton(IDC_IMPORT_DESIGN);
    }

    void ImportMeasure(std::vector<std::string> paths)
    {
        prompts.ExpectOpen(std::move(paths));
        page.ClickButton(IDC_IMPORT_MEASURE);
    }

    // The point list's rows as "name,x,y".
    std::vector<std::string> ListedPoints() const
    {
        std::vector<std::string> rows;
        plat::ListView* list = page.PointList();
        for (int r = 0; r < list->GetItemCount(); ++r)
            rows.push_back(
                list->GetItemText(r, 0) + "," + list->GetItemText(r, 1) + "," + list->GetItemText(r, 2));
        return rows;
    }

    std::vector<std::string> ComboTexts(plat::ComboBox* combo) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < combo->GetCount(); ++i)
            texts.push_back(combo->GetLBText(i));
        return texts;
    }

    // Runs Setting with the given field texts, ending with OK.
    void Setting(const char* h, const char* v, const char* bottom)
    {
        QTimer::singleShot(0, [h, v, bottom] {
            auto* dlg = qobject_cast<plat::Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->edit(IDC_OFFSET_H)->setText(h);
            dlg->edit(IDC_OFFSET_V)->setText(v);
            dlg->edit(IDC_MIN_HEIGHT)->setText(bottom);
            dlg->ClickButton(plat::kIdOk);
        });
        page.ClickButton(IDC_COMPUTE_SETTING);
    }
};

TEST_F(ComputePageFlow, DesignImportFillsTheChooserAndTheElementList)
{
    ImportDesign(Fixture("calc_square.TLN"));
    ASSERT_EQ(prompts.fileDialogs().size(), 1u);
    EXPECT_EQ(prompts.fileDialogs()[0].filter, "Cross section design file(*.TLN)|*.TLN||");
    EXPECT_EQ(ComboTexts(page.DesignCombo()), (std::vector<std::string> { "Square", "Horseshoe" }));
    EXPECT_EQ(page.DesignCombo()->GetCurSel(), 0);
    plat::ListView* elements = page.ElementList();
    ASSERT_EQ(elements->GetItemCount(), 4);
    EXPECT_EQ(elements->GetItemText(0, 0), "A");
    EXPECT_EQ(elements->GetItemText(0, 3), "0");
    EXPECT_EQ(elements->GetItemText(3, 6), "0");
    EXPECT_EQ(elements->GetItemText(3, 8), "");
    // The outline is there before any paint: four corners, then the last
    // end again and the first start, so it ends where it began.
    ASSERT_EQ(page.Model().DesignX.size(), 7u);
    EXPECT_EQ(page.Model().DesignX.back(), page.Model().DesignX.front());

    user::Choose(page.DesignCombo(), 1);
    EXPECT_EQ(elements->GetItemCount(), 4);
    EXPECT_EQ(elements->GetItemText(1, 7), "3.141593");
    EXPECT_GT(page.Model().DesignX.size(), 10u); // the crown arc in chords

    // Cancel changes nothing.
    prompts.ExpectOpenCancel();
    page.ClickButton(IDC_IMPORT_DESIGN);
    EXPECT_EQ(page.DesignCombo()->GetCount(), 2);
}

TEST_F(ComputePageFlow, TwoMeasurementFilesContinueTheSections)
{
    ImportMeasure({ Fixture("calc_two_blocks.obs"), Fixture("calc_three_blocks.obs") });
    ASSERT_EQ(prompts.fileDialogs().size(), 1u);
    EXPECT_TRUE(prompts.fileDialogs()[0].multiSelect);
    EXPECT_EQ(ComboTexts(page.MeasuredCombo()),
        (std::vector<std::string> { "100.00", "200.00", "300.00", "400.00", "K1+500.25" }));
    EXPECT_EQ(page.MeasuredCombo()->GetCurSel(), 0);
    EXPECT_EQ(page.Model().SelectedMeasured, 0);
    EXPECT_EQ(page.Model().SourceText, "Tail");
    // Clockwise about their centroid: top, right, bottom-left.
    EXPECT_EQ(ListedPoints(),
        (std::vector<std::string> { "c,1.0000,3.0000", "b,2.0000,2.0000", "a,1.0000,1.0000" }));

    user::Choose(page.MeasuredCombo(), 4);
    EXPECT_EQ(page.Model().SelectedMeasured, 4);
    EXPECT_EQ(page.Model().PointNames.size(), 3u);
    EXPECT_EQ(page.PointList()->GetItemCount(), 3);
    user::Choose(page.MeasuredCombo(), 3); // a section without points
    EXPECT_EQ(page.PointList()->GetItemCount(), 0);
    EXPECT_TRUE(page.Model().MeasuredX.empty());
}

TEST_F(ComputePageFlow, DevicesFifosAndFoldersAreToldAndPassedOver)
{
    // Chosen among real files, each is told as not read, without blocking;
    // the files around them still give their sections.
    const pagetest::NonRegularPaths odd;
    std::vector<std::string> chosen { Fixture("calc_two_blocks.obs") };
    for (const QString& path : odd.paths())
        chosen.push_back(path.toStdString());
    chosen.push_back(Fixture("calc_three_blocks.obs"));
    prompts.ExpectOpen(chosen);
    for (int i = 0; i < 3; ++i)
        prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop);
    page.ClickButton(IDC_IMPORT_MEASURE);
    EXPECT_EQ(page.MeasuredCombo()->GetCount(), 5);
    EXPECT_EQ(page.Model().SelectedMeasured, 0);
    ASSERT_EQ(prompts.messages().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const std::string& text = prompts.messages()[static_cast<std::size_t>(i)].text;
        EXPECT_EQ(text.rfind("The measurement file could not be read:\n", 0), 0u) << text;
        EXPECT_NE(text.find(odd.paths()[i].toStdString()), std::string::npos) << text;
    }
}

TEST_F(ComputePageFlow, WrongHeaderStopsTheImportWithAMessage)
{
    prompts.ExpectOpen({ Fixture("calc_bad_header.obs"), Fixture("calc_rect.obs") });
    prompts.ExpectMessage("File format is wrong!", plat::IDOK, plat::MsgIcon::Stop);
    // The point line after the wrong header is not read, and the user is told.
    prompts.ExpectMessage(
        "The reading of calc_bad_header.obs stopped at line 3: the 1 lines after it were not read.",
        plat::IDOK, plat::MsgIcon::Exclamation);
    page.ClickButton(IDC_IMPORT_MEASURE);
    // The header's name stays; the file after it is not read; nothing chosen.
    EXPECT_EQ(ComboTexts(page.MeasuredCombo()), (std::vector<std::string> { "50.00", "12.00" }));
    EXPECT_EQ(page.MeasuredCombo()->GetCurSel(), -1);
    EXPECT_EQ(page.Model().SelectedMeasured, -1);
}

TEST_F(ComputePageFlow, ComputeShowsTheResultsAndEveryDeviation)
{
    // Nothing chosen: Compute changes nothing.
    page.ClickButton(IDC_COMPUTE);
    EXPECT_EQ(page.GetItemText(IDC_DESIGN_AREA), "0");

    ImportDesign(Fixture("calc_square.TLN"));
    ImportMeasure({ Fixture("calc_rect.obs") });
    page.ClickButton(IDC_COMPUTE);
    EXPECT_EQ(page.GetItemText(IDC_MEASURE_AREA), "80");
    EXPECT_EQ(page.GetItemText(IDC_DESIGN_AREA), "100");
    EXPECT_EQ(page.GetItemText(IDC_CUT_AREA), "36");
    EXPECT_EQ(page.GetItemText(IDC_FILL_AREA), "16");
    EXPECT_EQ(page.GetItemText(IDC_MEAN_CUT), "1");
    EXPECT_EQ(page.GetItemText(IDC_MEAN_FILL), "2");
    ASSERT_EQ(page.Model().Deviations.size(), 4u);

    // A new design choice forgets the deviations.
    user::Choose(page.DesignCombo(), 1);
    EXPECT_TRUE(page.Model().Deviations.empty());
    EXPECT_TRUE(page.Model().FootX.empty());
}

TEST_F(ComputePageFlow, ASectionEmptiedByItsBottomHeightShowsOnlyItsOwnResults)
{
    // Section 100 is the rectangle of calc_rect.obs; section 200 lies wholly
    // below 4 m. On disk X is written negated.
    const std::string path = dir.filePath("two.obs").toStdString();
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(">>100,100,s\r\nM1,-1,-2\r\nM2,-1,8\r\nM3,-9,8\r\nM4,-9,-2\r\n"
                ">>200,200,s\r\nL,-1,0\r\nT,-5,3\r\nR,-9,0\r\n");
    }
    ImportDesign(Fixture("calc_square.TLN"));
    ImportMeasure({ path });
    page.ClickButton(IDC_COMPUTE);
    ASSERT_EQ(page.GetItemText(IDC_CUT_AREA), "36");
    ASSERT_EQ(page.GetItemText(IDC_MEAN_FILL), "2");

    user::Choose(page.MeasuredCombo(), 1);
    Setting("0", "0", "4");
    EXPECT_EQ(page.PointList()->GetItemCount(), 0);
    prompts.ExpectMessageId(IDS_NOTHING_ABOVE_BOTTOM, plat::IDOK, plat::MsgIcon::Exclamation);
    page.ClickButton(IDC_COMPUTE);
    // Nothing was measured above 4 m: the whole square above it (10 x 6) is
    // cut, nothing is fill, and there is no point to take a mean of.
    struct Shown {
        int id;
        const char* text;
    };
    const Shown results[] = {
        { IDC_MEASURE_AREA, "0" },
        { IDC_DESIGN_AREA, "100" },
        { IDC_CUT_AREA, "60" },
        { IDC_FILL_AREA, "0" },
        { IDC_MEAN_CUT, "0" },
        { IDC_MEAN_FILL, "0" },
    };
    for (const Shown& r : results)
        EXPECT_EQ(page.GetItemText(r.id), r.text) << r.id;
    EXPECT_TRUE(page.Model().Deviations.empty());

    // A section without a bottom height computes without the message.
    user::Choose(page.MeasuredCombo(), 0);
    page.ClickButton(IDC_COMPUTE);
    EXPECT_EQ(page.GetItemText(IDC_CUT_AREA), "36");
}

TEST_F(ComputePageFlow, PointsTheTrimPutsOnTheBottomHeightCountInNeitherMean)
{
    // Every real point lies on the 10 m square; the floor point B alone lies
    // below 1 m, so the trim moves it to (7.5, 1) and inserts (2.5, 1): both
    // 1 m above the floor, inside the design.
    const std::string path = dir.filePath("onDesign.obs").toStdString();
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(">>10,10,s\r\nL1,0,2\r\nL2,0,8\r\nT,-5,10\r\nR2,-10,8\r\nR1,-10,2\r\nB,-5,0\r\n");
    }
    ImportDesign(Fixture("calc_square.TLN"));
    ImportMeasure({ path });
    Setting("0", "0", "1");
    ASSERT_EQ(page.PointList()->GetItemCount(), 7);
    page.ClickButton(IDC_COMPUTE);
    EXPECT_EQ(page.GetItemText(IDC_MEAN_CUT), "0");
    EXPECT_EQ(page.GetItemText(IDC_MEAN_FILL), "0");
    // The two points on the bottom height keep the deviation the page gives
    // them; only the means leave them out.
    int onBottom = 0;
    for (std::size_t i = 0; i < page.Model().MeasuredY.size(); ++i)
        if (page.Model().MeasuredY[i] == 1) {
            ++onBottom;
            EXPECT_NEAR(page.Model().Deviations[i], -1, 1e-9);
        }
    EXPECT_EQ(onBottom, 2);
}

TEST_F(ComputePageFlow, SettingOffsetsAddUpAndTheBottomHeightTrimsInStep)
{
    ImportMeasure({ Fixture("calc_rect.obs") });
    const std::vector<std::string> before = ListedPoints();
    // Clockwise from the top left (the file lists M3, M1, M4, M2).
    ASSERT_EQ(before,
        (std::vector<std::string> {
            "M2,1.0000,8.0000", "M3,9.0000,8.0000", "M4,9.0000,-2.0000", "M1,1.0000,-2.0000" }));
    Setting("0.1", "-0.2", "");
    Setting("0.1", "-0.2", "");
    EXPECT_EQ(ListedPoints(),
        (std::vector<std::string> {
            "M2,1.2000,7.6000", "M3,9.2000,7.6000", "M4,9.2000,-2.4000", "M1,1.2000,-2.4000" }));
    EXPECT_DOUBLE_EQ(page.Model().MeasuredY[3], -2.4);

    // Choosing the section again restores the file's coordinates.
    user::Choose(page.MeasuredCombo(), 0);
    EXPECT_EQ(ListedPoints(), before);

    // A bottom height of 0 through the rectangle: M1 and M4 lie below; the
    // crossings move M1 and M4 onto y = 0.
    Setting("0", "0", "0");
    EXPECT_EQ(page.Model().BottomHeight, 0);
    EXPECT_EQ(ListedPoints(),
        (std::vector<std::string> {
            "M2,1.0000,8.0000", "M3,9.0000,8.0000", "M4,9.0000,0.0000", "M1,1.0000,0.0000" }));
    const auto& m = page.Model();
    EXPECT_EQ(m.PointNames.size(), m.MeasuredX.size());
    EXPECT_EQ(m.PointRows.size(), m.MeasuredX.size());
}

TEST_F(ComputePageFlow, SingleLowPointInsertsANamedRow)
{
    // A pentagon whose bottom point lies alone below 0.
    const std::string path = dir.filePath("low.obs").toStdString();
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(">>10,10,s\r\nL,2,4\r\nT,0,8\r\nR,-2,4\r\nB,0,-2\r\n"); // X on disk is -X
    }
    ImportMeasure({ path });
    Setting("0", "0", "1");
    const auto& m = page.Model();
    ASSERT_EQ(m.MeasuredX.size(), 5u);
    EXPECT_EQ(page.PointList()->GetItemCount(), 5);
    EXPECT_EQ(m.PointNames.size(), 5u);
    EXPECT_EQ(m.PointRows.size(), 5u);
    int unnamed = 0;
    for (int r = 0; r < 5; ++r) {
        unnamed += page.PointList()->GetItemText(r, 0).empty();
        EXPECT_EQ(page.PointList()->GetItemText(r, 0), m.PointNames[static_cast<std::size_t>(r)]);
    }
    EXPECT_EQ(unnamed, 1);
    page.grab().save("/tmp/ccalc_trimmed_page.png");
}

TEST_F(ComputePageFlow, SaveAsWritesTheShownPointsAndReadsBack)
{
    prompts.ExpectMessage("No measurement data, can not save as!", plat::IDOK, plat::MsgIcon::Exclamation);
    page.ClickButton(IDC_SAVE_MEASURE_AS);

    ImportMeasure({ Fixture("calc_rect.obs") });
    Setting("0.5", "0", "");
    const std::string typed = dir.filePath("Run1").toStdString();
    prompts.ExpectSave(typed);
    page.ClickButton(IDC_SAVE_MEASURE_AS);
    EXPECT_EQ(prompts.fileDialogs().back().filter, "Cross section measurement file (*.obs)|*.obs||");
    const std::string bytes = ReadAll(dir.filePath("Run1.obs"));
    EXPECT_EQ(bytes,
        ">>12005.500,12005.500,Site\r\nM2,-1.5000,8.0000\r\nM3,-9.5000,8.0000\r\nM4,-9.5000,-2.0000\r\n"
        "M1,-1.5000,-2.0000\r\n");

    // The name with ".obs" added exists: the page asks, and No keeps it.
    prompts.ExpectSave(typed);
    prompts.ExpectMessage(
        dir.filePath("Run1.obs").toStdString() + " already exists.\nDo you want to replace it?", plat::IDNO,
        plat::MsgIcon::Exclamation, plat::MsgButtons::YesNo);
    Setting("1", "0", "");
    page.ClickButton(IDC_SAVE_MEASURE_AS);
    EXPECT_EQ(ReadAll(dir.filePath("Run1.obs")), bytes);
    Setting("-1", "0", "");

    // A name ending in .OBS is kept as typed.
    prompts.ExpectSave(dir.filePath("Run2.OBS").toStdString());
    page.ClickButton(IDC_SAVE_MEASURE_AS);
    EXPECT_TRUE(QFile::exists(dir.filePath("Run2.OBS")));

    ImportMeasure({ dir.filePath("Run1.obs").toStdString() });
    EXPECT_EQ(ComboTexts(page.MeasuredCombo()), (std::vector<std::string> { "K12+5.50" }));
    EXPECT_DOUBLE_EQ(page.Model().MeasuredChainages[0], 12005.5);
    EXPECT_EQ(ListedPoints().front(), "M2,1.5000,8.0000");

    // A folder that does not exist: the failure is told, not hidden.
    prompts.ExpectSave(dir.filePath("none/x").toStdString());
    prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop);
    page.ClickButton(IDC_SAVE_MEASURE_AS);
}

TEST_F(ComputePageFlow, ImportsBeyondTheTablesTellTheUserOnce)
{
    auto write = [this](const char* name, const std::string& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return dir.filePath(name).toStdString();
    };
    std::string design, measured;
    for (int i = 0; i < 1003; ++i) {
        design += ">>S" + std::to_string(i) + ",1\r\r\nA,0,0,0,B,1,0,,\r\r\n";
        measured += ">>" + std::to_string(i) + "," + std::to_string(i) + ",s\r\nP,1,1\r\n";
    }
    std::string crowded = ">>5,5,s\r\n";
    for (int i = 0; i <= compute::kMaxSectionPoints; ++i)
        crowded += "P" + std::to_string(i) + ",1,1\r\n";

    prompts.ExpectOpen({ write("many.TLN", design) });
    prompts.ExpectMessageId(IDS_TOO_MANY_SECTIONS, plat::IDOK, plat::MsgIcon::Exclamation);
    page.ClickButton(IDC_IMPORT_DESIGN);
    EXPECT_EQ(page.DesignCombo()->GetCount(), 1000);

    prompts.ExpectOpen({ write("crowded.obs", crowded), write("many.obs", measured) });
    prompts.ExpectMessageId(IDS_TOO_MANY_SECTIONS, plat::IDOK, plat::MsgIcon::Exclamation);
    prompts.ExpectMessageId(IDS_TOO_MANY_POINTS, plat::IDOK, plat::MsgIcon::Exclamation);
    page.ClickButton(IDC_IMPORT_MEASURE);
    EXPECT_EQ(page.MeasuredCombo()->GetCount(), 1000);
    EXPECT_EQ(page.PointList()->GetItemCount(), compute::kMaxSectionPoints);
    EXPECT_EQ(prompts.messages().size(), 3u);
}

} // namespace

// The sample tunnel and its survey as other editors save them: with a UTF-8
// byte-order mark, and with CR alone ending the lines. Each reads as the
// files themselves do: "Excavation" and section 120 first, the same results.
TEST_F(ComputePageFlow, ByteOrderMarkAndCrOnlyFilesGiveTheSameSectionsAndResults)
{
    const std::string tln = ReadAll(QStringLiteral(GALVORA_REPO_SAMPLES "/Tunnel.TLN"));
    const std::string obs = ReadAll(QStringLiteral(GALVORA_REPO_SAMPLES "/Survey.obs"));
    ASSERT_FALSE(tln.empty());
    ASSERT_FALSE(obs.empty());
    auto crOnly = [](std::string text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n')))
                continue; // the CR of a CR LF or CR CR LF end goes with it
            out += text[i] == '\n' ? '\r' : text[i];
        }
        return out;
    };
    const std::string bom = "\xEF\xBB\xBF";
    struct Variant {
        const char* name;
        std::string tln;
        std::string obs;
    };
    const Variant variants[] = {
        { "as written", tln, obs },
        { "byte-order mark", bom + tln, bom + obs },
        { "CR alone", crOnly(tln), crOnly(obs) },
        { "byte-order mark and CR alone", bom + crOnly(tln), bom + crOnly(obs) },
    };
    std::vector<std::string> first;
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        const QString tlnPath = dir.filePath(QStringLiteral("t.TLN"));
        const QString obsPath = dir.filePath(QStringLiteral("s.obs"));
        for (const auto& [path, bytes] : { std::pair { tlnPath, v.tln }, std::pair { obsPath, v.obs } }) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
        ImportDesign(tlnPath.toStdString());
        ImportMeasure({ obsPath.toStdString() });
        page.ClickButton(IDC_COMPUTE);
        EXPECT_EQ(prompts.pending(), 0u);
        EXPECT_EQ(ComboTexts(page.DesignCombo()).front(), "Excavation");
        EXPECT_EQ(ComboTexts(page.MeasuredCombo()).front(), "120.00");
        std::vector<std::string> seen = ComboTexts(page.DesignCombo());
        for (const std::string& s : ComboTexts(page.MeasuredCombo()))
            seen.push_back(s);
        seen.push_back(page.GetItemText(IDC_DESIGN_AREA));
        seen.push_back(page.GetItemText(IDC_CUT_AREA));
        seen.push_back(page.GetItemText(IDC_FILL_AREA));
        seen.push_back(std::to_string(page.PointList()->GetItemCount()));
        if (first.empty())
            first = seen;
        EXPECT_EQ(seen, first);
    }
    // The areas of the excavation outline (9.6 m wide, 3.5 m walls, a half
    // circle crown: 69.79 m2), not of the lining's (63.31 m2).
    EXPECT_NEAR(std::stod(first[first.size() - 4]), 69.790, 0.002);
    EXPECT_NEAR(std::stod(first[first.size() - 3]), 2.104, 0.001);
}

TEST_F(ComputePageFlow, DesignFileStoppedByABlankLineSaysSo)
{
    // Lines: 1 header, 2-5 records, 6 blank, 7 header, 8-11 records.
    const std::string tln = ReadAll(QStringLiteral(GALVORA_REPO_SAMPLES "/Tunnel.TLN"));
    const std::size_t lining = tln.find(">>Lining");
    ASSERT_NE(lining, std::string::npos);
    const QString path = dir.filePath(QStringLiteral("gap.TLN"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string bytes = tln.substr(0, lining) + "\r\r\n" + tln.substr(lining);
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    prompts.ExpectOpen({ path.toStdString() });
    prompts.ExpectMessage("The reading of gap.TLN stopped at line 6: the 5 lines after it were not read.",
        plat::IDOK, plat::MsgIcon::Exclamation);
    page.ClickButton(IDC_IMPORT_DESIGN);
    EXPECT_EQ(ComboTexts(page.DesignCombo()), (std::vector<std::string> { "Excavation" }));
    EXPECT_EQ(page.ElementList()->GetItemCount(), 4);
}

namespace {

// A fixture's bytes, or the repository's sample's.
std::string Bytes(const std::string& path) { return ReadAll(QString::fromStdString(path)); }

std::string Sample(const char* name) { return std::string(GALVORA_REPO_SAMPLES) + "/" + name; }

struct ComputePageImports : ComputePageFlow {
    std::string Write(const char* name, const std::string& bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return dir.filePath(name).toStdString();
    }

    std::vector<std::string> Results() const
    {
        std::vector<std::string> texts;
        for (int id :
            { IDC_MEASURE_AREA, IDC_CUT_AREA, IDC_FILL_AREA, IDC_DESIGN_AREA, IDC_MEAN_CUT, IDC_MEAN_FILL })
            texts.push_back(page.GetItemText(id));
        return texts;
    }
};

// 24 points on a circle of radius 4 about (5, 5), inside the 10 m square,
// as "name,x',y'" lines (X negated on disk).
std::string Ring()
{
    std::string lines;
    char line[64];
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * 3.14159265358979 * i / 24;
        std::snprintf(line, sizeof line, "R%d,%.4f,%.4f\r\n", i, -(5 + 4 * std::cos(a)), 5 + 4 * std::sin(a));
        lines += line;
    }
    return lines;
}

} // namespace

TEST_F(ComputePageImports, ImportsThatReadNothingLeaveThePageAsItWas)
{
    ImportDesign(Fixture("calc_square.TLN"));
    ImportMeasure({ Fixture("calc_rect.obs") });
    page.ClickButton(IDC_COMPUTE);
    const QImage before = page.grab().toImage();
    const std::vector<std::string> points = ListedPoints();
    const std::vector<std::string> results = Results();
    ASSERT_EQ(results[1], "36");

    const pagetest::NonRegularPaths odd;
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string(">>100,100,s\r\nP,1,1\r\n"))
        utf16 += std::string { c, '\0' };
    struct Case {
        bool design; // Import(D), else Import(M)
        std::string path;
        std::vector<std::string> messages; // exact, or a prefix ending in ":\n"
    };
    const std::string missing = dir.filePath("missing.obs").toStdString();
    const std::string folder = odd.paths()[2].toStdString();
    const std::string fifo = odd.paths()[1].toStdString();
    const std::vector<Case> cases {
        { false, missing, { "The measurement file could not be read:\n" } },
        { false, folder, { "The measurement file could not be read:\n" } },
        { false, fifo, { "The measurement file could not be read:\n" } },
        { false, Write("empty.obs", ""), { "empty.obs holds no measured section." } },
        { false, Write("utf16.obs", utf16),
            { "5 lines of utf16.obs come before the first section header and were left out, the first at "
              "line 1.",
                "utf16.obs holds no measured section." } },
        { false, Write("plain.obs", "P1,1,1\r\nP2,2,2\r\nP3,1,3\r\n"),
            { "3 lines of plain.obs come before the first section header and were left out, the first at "
              "line 1.",
                "plain.obs holds no measured section." } },
        { true, dir.filePath("missing.TLN").toStdString(), { "The design file could not be read:\n" } },
        { true, folder, { "The design file could not be read:\n" } },
        { true, fifo, { "The design file could not be read:\n" } },
        { true, Write("empty.TLN", ""), { "empty.TLN holds no design section." } },
        { true, Sample("Survey.obs"),
            { "Survey.obs seems to be a measurement file, not a design file: it was not read." } },
        { true, Write("survey.TLN", Bytes(Sample("Survey.obs"))),
            { "survey.TLN seems to be a measurement file, not a design file: it was not read." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        prompts.ExpectOpen({ c.path });
        for (const std::string& text : c.messages)
            prompts.ExpectMessage(text.back() == '\n' ? std::string() : text);
        const std::size_t shown = prompts.messages().size();
        page.ClickButton(c.design ? IDC_IMPORT_DESIGN : IDC_IMPORT_MEASURE);
        ASSERT_EQ(prompts.messages().size(), shown + c.messages.size());
        const std::string& first = prompts.messages()[shown].text;
        EXPECT_EQ(first.rfind(c.messages[0], 0), 0u) << first;
        EXPECT_NE(
            first.find(QFileInfo(QString::fromStdString(c.path)).fileName().toStdString()), std::string::npos)
            << first;
        // Lists, chooser, chart and the six results as before.
        EXPECT_EQ(ListedPoints(), points);
        EXPECT_EQ(Results(), results);
        EXPECT_EQ(ComboTexts(page.DesignCombo()), (std::vector<std::string> { "Square", "Horseshoe" }));
        EXPECT_EQ(ComboTexts(page.MeasuredCombo()), (std::vector<std::string> { "K12+5.50" }));
        EXPECT_EQ(page.ElementList()->GetItemCount(), 4);
        EXPECT_TRUE(page.grab().toImage() == before);
    }
    // Compute after them runs on the section shown.
    page.ClickButton(IDC_COMPUTE);
    EXPECT_EQ(Results(), results);
}

TEST_F(ComputePageImports, LinesThatAreNoPointsAreLeftOutAndTold)
{
    ImportDesign(Fixture("calc_square.TLN"));
    ImportMeasure({ Write("ring.obs", ">>10,10,s\r\n" + Ring()) });
    page.ClickButton(IDC_COMPUTE);
    const std::vector<std::string> points = ListedPoints();
    const std::vector<std::string> results = Results();
    ASSERT_EQ(points.size(), 24u);

    // The same ring with lines that hold no point: each once made a point at
    // (0, 0) or (x, 0). The Ctrl-Z that ends it is the end of the file, not a
    // line.
    const std::string ring = Ring();
    const std::size_t half = ring.find("R12,");
    const std::string dirty = ">>10,10,s\r\n,,,,,\r\n" + ring.substr(0, half)
        + "Measured by the night shift\r\nP98\r\nP97,abc,def\r\nP99,4.5\r\n" + ring.substr(half) + "\x1a";
    prompts.ExpectOpen({ Write("dirty.obs", dirty) });
    prompts.ExpectMessage(
        "5 lines of dirty.obs are not points (a name, then x and y) and were left out, the first at line 2.",
        plat::IDOK, plat::MsgIcon::Exclamation);
    page.ClickButton(IDC_IMPORT_MEASURE);
    EXPECT_EQ(ListedPoints(), points);
    page.ClickButton(IDC_COMPUTE);
    EXPECT_EQ(Results(), results);

    // Points before the first header belong to no section: told, and the
    // sections after them are read.
    prompts.ExpectOpen({ Write("early.obs", "P0,-1,1\r\n\r\nP1,-2,2\r\n>>10,10,s\r\n" + Ring()) });
    prompts.ExpectMessage(
        "2 lines of early.obs come before the first section header and were left out, the first at line 1.",
        plat::IDOK, plat::MsgIcon::Exclamation);
    page.ClickButton(IDC_IMPORT_MEASURE);
    EXPECT_EQ(ListedPoints(), points);
}

TEST_F(ComputePageImports, DesignRecordsThatAreNoElementAreLeftOutAndTold)
{
    ImportDesign(Sample("Tunnel.TLN"));
    const std::vector<double> x = page.Model().DesignX;
    const std::vector<double> y = page.Model().DesignY;
    ASSERT_FALSE(x.empty());

    // ",,,,,,,," once gave the outline a line to (0, 0); a point line and an
    // arc without its radius are no elements either.
    std::string bytes = Bytes(Sample("Tunnel.TLN"));
    const std::size_t second = bytes.find("\nB,-4.8000");
    ASSERT_NE(second, std::string::npos);
    bytes.insert(second + 1, ",,,,,,,,\r\r\nS1,4.6883,0.3828\r\r\nX,1,1,1,Y,2,2,0.5,\r\r\n");
    prompts.ExpectOpen({ Write("bad.TLN", bytes) });
    prompts.ExpectMessage(
        "3 lines of bad.TLN are not section elements and were left out, the first at line 3.", plat::IDOK,
        plat::MsgIcon::Exclamation);
    page.ClickButton(IDC_IMPORT_DESIGN);
    EXPECT_EQ(ComboTexts(page.DesignCombo()), (std::vector<std::string> { "Excavation", "Lining" }));
    EXPECT_EQ(page.ElementList()->GetItemCount(), 4);
    EXPECT_EQ(page.Model().DesignX, x);
    EXPECT_EQ(page.Model().DesignY, y);

    // Elements before the first header belong to no section: told too.
    prompts.ExpectOpen(
        { Write("early.TLN", "A,-4.8000,0.0000,0,B,-4.8000,3.5000,,\r\r\n" + Bytes(Sample("Tunnel.TLN"))) });
    prompts.ExpectMessage(
        "1 lines of early.TLN come before the first section header and were left out, the first at line 1.",
        plat::IDOK, plat::MsgIcon::Exclamation);
    page.ClickButton(IDC_IMPORT_DESIGN);
    EXPECT_EQ(ComboTexts(page.DesignCombo()), (std::vector<std::string> { "Excavation", "Lining" }));
    EXPECT_EQ(page.Model().DesignX, x);
}
