/*
 * Checks the layout helpers that stretch controls when their page is resized and that repaint a
 * drawing area on its page. MovedControlRect is tested as pure geometry, MoveCtrlWithParent on
 * real widget trees including a nested child and an unrelated widget, and InvalidateDrawArea by
 * recording the regions a page and its area repaint once the event loop runs.
 */
#include "platform/PageLayout.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>
#include <gtest/gtest.h>

using namespace plat;

namespace {

TEST(MovedControlRect, ModesMoveRightAndBottomEdgesOnly)
{
    struct Case {
        int mode;
        QRect expected;
    };
    // The parent grows from 400 x 300 to 450 x 330.
    const QRect start(10, 20, 100, 50);
    // Growth is 50 wide and 30 high: mode 0 adds 50 to the width (100 to 150), mode 1 adds 30 to
    // the height (50 to 80), mode 2 adds both, and modes 7 and -1 behave as mode 2; left and top
    // never move.
    const Case cases[] = {
        { 0, QRect(10, 20, 150, 50) },
        { 1, QRect(10, 20, 100, 80) },
        { 2, QRect(10, 20, 150, 80) },
        { 7, QRect(10, 20, 150, 80) },
        { -1, QRect(10, 20, 150, 80) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MovedControlRect(start, 400, 300, 450, 330, c.mode), c.expected) << c.mode;
    // Shrinking: back to the start, and never below zero size.
    EXPECT_EQ(MovedControlRect(QRect(10, 20, 150, 80), 450, 330, 400, 300, 2), start);
    // Shrinking to 100 x 100 gives a width of 100 - 300 and a height of 50 - 200, both held at 0.
    EXPECT_EQ(MovedControlRect(start, 400, 300, 100, 100, 2), QRect(10, 20, 0, 0));
}

TEST(MoveCtrlWithParent, StretchesChildrenOfThePage)
{
    QWidget page;
    page.resize(400, 300);
    QWidget direct(&page);
    direct.setGeometry(10, 20, 100, 50);
    QWidget group(&page);
    group.setGeometry(200, 10, 150, 200);
    QWidget nested(&group); // inside a group box, still stretched by the page's size change
    nested.setGeometry(5, 15, 40, 60);
    QWidget stranger;
    stranger.setGeometry(1, 2, 3, 4);

    MoveCtrlWithParent(&page, &direct, 400, 300, 450, 330, 2);
    MoveCtrlWithParent(&page, &nested, 400, 300, 450, 330, 1);
    MoveCtrlWithParent(&page, &stranger, 400, 300, 450, 330, 2);
    // A null control or page is ignored: had the call with a null page moved direct a second time,
    // it would read 200 x 110 rather than 150 x 80.
    MoveCtrlWithParent(&page, nullptr, 400, 300, 450, 330, 2);
    MoveCtrlWithParent(nullptr, &direct, 400, 300, 450, 330, 2);

    EXPECT_EQ(direct.geometry(), QRect(10, 20, 150, 80));
    // nested sits two levels below page, yet mode 1 still adds the page's 30 to its height (60 to
    // 90); stranger has no parent in page and keeps its geometry.
    EXPECT_EQ(nested.geometry(), QRect(5, 15, 40, 90));
    EXPECT_EQ(stranger.geometry(), QRect(1, 2, 3, 4));
}

class PaintRecorder : public QWidget {
public:
    using QWidget::QWidget;
    QRegion painted;
    int paints = 0;

protected:
    // Accumulates every region painted, so the test can see which part of the widget was
    // invalidated.
    void paintEvent(QPaintEvent* event) override
    {
        painted += event->region();
        ++paints;
    }
};

TEST(InvalidateDrawArea, RepaintsTheDrawingAreaOfThePage)
{
    PaintRecorder page;
    page.resize(400, 300);
    QWidget group(&page);
    group.setGeometry(100, 10, 250, 250);
    PaintRecorder area(&group);
    area.setGeometry(8, 170, 230, 60);
    page.show();
    QApplication::processEvents();
    // Paints from the first show are cleared so that only those caused by InvalidateDrawArea are
    // counted.
    page.painted = QRegion();
    page.paints = 0;
    area.paints = 0;

    InvalidateDrawArea(&page, &area);
    QApplication::processEvents();

    EXPECT_GE(area.paints, 1);
    // area sits at (8, 170) inside group at (100, 10), so on the page its rectangle starts at
    // (108, 180) with size 230 x 60, and the page repaints just that rectangle.
    EXPECT_EQ(page.painted.boundingRect(), QRect(108, 180, 230, 60));

    PaintRecorder other;
    // These calls check only that a page not holding area and null arguments are accepted.
    InvalidateDrawArea(&other, &area); // not its drawing area: nothing happens
    InvalidateDrawArea(nullptr, &area);
    InvalidateDrawArea(&page, nullptr);
}

} // namespace
