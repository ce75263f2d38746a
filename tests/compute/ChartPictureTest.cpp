// The kept chart picture: drawn afresh exactly when something it shows
// changes, and always the same pixels as drawing the whole chart.
#include "compute/ChartPicture.h"
#include "compute/ChartDrawing.h"
#include "compute/ComputeModel.h"
#include "platform/MemorySurface.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace compute;

namespace {

// A square design, four measured points with their feet and deviations, and a chainage, zoomed to
// fit both measured and design data. Every part of the drawing thus has something to show.
struct PictureFixture : ::testing::Test {
    ComputeModel model;
    ChartView view { model };
    ChartPicture picture;
    PixelRect rc { 0, 0, 400, 300 };

    void SetUp() override
    {
        model.DesignX = { 0, 0, 10, 10, 0 };
        model.DesignY = { 0, 10, 10, 0, 0 };
        model.PointNames = { "P1", "P2", "P3", "P4" };
        model.MeasuredX = { 1, 1, 9, 9 };
        model.MeasuredY = { -2, 8, 8, -2 };
        model.FootX = { 1, 0, 10, 9 };
        model.FootY = { 0, 8, 8, 0 };
        model.Deviations = { 2, -1, -1, 2 };
        model.MeasuredChainages[0] = 120.5;
        view.SetClientSize(rc.right, rc.bottom);
        view.ZoomAll(true, true);
    }

    // Draws through the kept picture. copy() gives the returned image its own pixels, apart from
    // the surface that ends with this call.
    QImage ThroughPicture()
    {
        plat::MemorySurface surface(rc.right, rc.bottom);
        picture.Draw(surface.dc(), rc, model, view, 0, 0);
        return surface.image().copy();
    }

    // The reference: the same area drawn in full with no picture kept, so any stale pixel from the
    // picture shows as a mismatch.
    QImage Whole()
    {
        plat::MemorySurface surface(rc.right, rc.bottom);
        DrawChart(surface.dc(), rc, model, view, 0, 0);
        return surface.image().copy();
    }
};

} // namespace

TEST_F(PictureFixture, DrawsAfreshOnlyWhenWhatItShowsChanges)
{
    struct Case {
        std::string name;
        std::function<void()> change;
        bool redraw;
    };
    // Changes are applied in turn and never undone, so each case is judged on the state the
    // earlier ones left. The hot-point cases must still match a full drawing without counting a
    // fresh draw.
    const std::vector<Case> cases {
        { "nothing", [] {}, false },
        { "hot point", [&] { view.HotPoint = 2; }, false },
        { "another hot point", [&] { view.HotPoint = 0; }, false },
        { "no hot point", [&] { view.HotPoint = -1; }, false },
        { "zoom", [&] { view.ZoomIn(); }, true },
        { "pan", [&] { view.Pan(3, 4); }, true },
        { "dragged point", [&] { model.MeasuredX[1] += 0.5; }, true },
        { "renamed point", [&] { model.PointNames[3] = "Q4"; }, true },
        { "new deviations", [&] { model.Deviations[0] = 1.5; }, true },
        { "new feet", [&] { model.FootY[0] = 0.25; }, true },
        { "design", [&] { model.DesignX[2] = 11; }, true },
        { "chainage", [&] { model.MeasuredChainages[0] = 121; }, true },
        { "drawing area", [&] { rc.right = 380; }, true },
    };
    // The first draw always draws afresh, which sets the count to 1 before any case runs.
    ThroughPicture();
    ASSERT_EQ(picture.Redraws(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = picture.Redraws();
        c.change();
        EXPECT_EQ(ThroughPicture(), Whole());
        EXPECT_EQ(picture.Redraws() - before, c.redraw ? 1 : 0);
    }
}

TEST_F(PictureFixture, ChoosingOtherSectionsDrawsAfresh)
{
    plat::MemorySurface surface(rc.right, rc.bottom);
    picture.Draw(surface.dc(), rc, model, view, 0, 0);
    picture.Draw(surface.dc(), rc, model, view, 0, -1); // no design chosen
    picture.Draw(surface.dc(), rc, model, view, -1, -1); // no section at all
    // Each call differs from the one before in its last two arguments, so all three draw afresh.
    EXPECT_EQ(picture.Redraws(), 3);
    plat::MemorySurface whole(rc.right, rc.bottom);
    DrawChart(whole.dc(), rc, model, view, -1, -1);
    // The surface drawn three times over must match one full drawing with neither chosen, so
    // nothing from the earlier draws survives.
    EXPECT_EQ(surface.image(), whole.image());
}
