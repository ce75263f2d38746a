/*
 * Drives an outlook bar with real mouse events and checks what it reports through its notify
 * handler: item clicks, folder changes, drags, scroll arrows, hover, delayed selection and bad
 * indexes. BarFixture builds a bar like the frame's, with two folders holding one and seven items
 * by default. It shows the bar, opens Functions, waits for the folder animation to end and then
 * clears the notes, so each test starts with an empty record. Tests that change folders wait for
 * the animation again before reading rectangles.
 */
#include "platform/OutlookBar.h"

#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// A bar of two folders like the frame's, recording its notifications.
struct BarFixture {
    // Dragging and folder animation are both on; with no parent the bar is its own window.
    plat::OutlookBar bar { nullptr, plat::OutlookBar::kDragItems | plat::OutlookBar::kAnimateFolders };
    std::vector<std::pair<int, long>> notes;

    explicit BarFixture(QSize size = QSize(168, 600), int items = 7)
    {
        // Records each code and data pair in order and answers 0.
        bar.SetNotifyHandler([this](int code, long data) {
            notes.emplace_back(code, data);
            return 0L;
        });
        std::vector<QPixmap> images;
        // Eight plain pictures, one for each image index 0–7 the items use.
        for (int i = 0; i < 8; ++i) {
            QPixmap pm(32, 32);
            pm.fill(QColor(30 * i, 100, 200));
            images.push_back(pm);
        }
        bar.SetLargeImages(images);
        bar.SetAnimationTickCount(1);
        bar.AddFolder("Tools", 0);
        bar.InsertItem(0, 0, "Data Exchange Tools", 7, 0);
        bar.AddFolder("Functions", 0);
        for (int i = 0; i < items; ++i)
            bar.InsertItem(1, i, QString("Item %1").arg(i), i, 0);
        bar.resize(size);
        bar.show();
        (void)QTest::qWaitForWindowExposed(&bar);
        // Notes are cleared after this call, so opening Functions is not counted by any test.
        bar.SetSelFolder(1);
        WaitAnimation();
        notes.clear();
    }
    void WaitAnimation()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !bar.IsAnimatingFolders(); }, 5000));
    }
    QPoint ItemCentre(int item) const { return bar.ItemRect(item).center(); }
};

TEST(OutlookBar, ClickOnAnItemSelectsItThenNotifies)
{
    BarFixture f;
    for (int item : { 0, 3, 6 }) {
        f.notes.clear();
        // -2 is never a selection, so a handler that never ran shows up.
        int selectedWhenNotified = -2;
        // Reads the selection at the moment of notification: the item must already be selected
        // when the click is reported.
        f.bar.SetNotifyHandler([&](int code, long data) {
            selectedWhenNotified = f.bar.GetSelectedItem();
            f.notes.emplace_back(code, data);
            return 0L;
        });
        QTest::mouseClick(&f.bar, Qt::LeftButton, {}, f.ItemCentre(item));
        ASSERT_EQ(f.notes.size(), 1u) << item;
        EXPECT_EQ(f.notes[0], std::make_pair(int(plat::OutlookBar::kItemClicked), long(item)));
        EXPECT_EQ(selectedWhenNotified, item);
    }
}

TEST(OutlookBar, PressAndReleaseElsewhereDoesNothing)
{
    BarFixture f;
    // released over another item
    QTest::mousePress(&f.bar, Qt::LeftButton, {}, f.ItemCentre(1));
    QTest::mouseRelease(&f.bar, Qt::LeftButton, {}, f.ItemCentre(2));
    // released over the empty area below the items
    BarFixture small(QSize(168, 600), 2);
    QTest::mousePress(&small.bar, Qt::LeftButton, {}, small.ItemCentre(0));
    // Point 84,500 lies below the two items of the small bar.
    QTest::mouseRelease(&small.bar, Qt::LeftButton, {}, QPoint(84, 500));
    EXPECT_TRUE(f.notes.empty());
    EXPECT_TRUE(small.notes.empty());
    // A press released elsewhere selects nothing either.
    EXPECT_EQ(f.bar.GetSelectedItem(), -1);
}

TEST(OutlookBar, DragOfAnItemMovesNothingAndSendsNothing)
{
    BarFixture f;
    QTest::mousePress(&f.bar, Qt::LeftButton, {}, f.ItemCentre(0));
    // The first move goes 30 pixels below the pressed point before reaching another item.
    QTest::mouseMove(&f.bar, f.ItemCentre(0) + QPoint(0, 30));
    QTest::mouseMove(&f.bar, f.ItemCentre(2));
    EXPECT_TRUE(f.bar.IsDragging());
    EXPECT_NE(f.bar.cursor().shape(), Qt::ArrowCursor);
    // released back on the pressed item: still a drag, not a click
    QTest::mouseMove(&f.bar, f.ItemCentre(0));
    // Released after a drag over the pressed item, nothing is sent and the item order is
    // unchanged.
    QTest::mouseRelease(&f.bar, Qt::LeftButton, {}, f.ItemCentre(0));
    EXPECT_FALSE(f.bar.IsDragging());
    EXPECT_TRUE(f.notes.empty());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f.bar.ItemText(1, i), QString("Item %1").arg(i));
}

TEST(OutlookBar, FolderHeaderClickOpensTheFolderAndNotifies)
{
    BarFixture f;
    QTest::mouseClick(&f.bar, Qt::LeftButton, {}, f.bar.FolderHeaderRect(0).center());
    ASSERT_EQ(f.notes.size(), 1u);
    // kFolderChanged carries the new folder index, here 0.
    EXPECT_EQ(f.notes[0], std::make_pair(int(plat::OutlookBar::kFolderChanged), 0L));
    EXPECT_EQ(f.bar.GetSelFolder(), 0);
    f.WaitAnimation();
    f.bar.grab().save("/tmp/galvora_bar_tools.png");
    // "Functions" now sits at the bottom; the open folder shows its one item
    EXPECT_EQ(f.bar.FolderHeaderRect(1).bottom(), f.bar.height() - 1);
    EXPECT_FALSE(f.bar.ItemRect(0).isEmpty());
    // ItemRect indexes the open folder's items; Tools has one item, so index 1 is empty.
    EXPECT_TRUE(f.bar.ItemRect(1).isEmpty());
    // a click on the header of the open folder changes nothing
    f.notes.clear();
    QTest::mouseClick(&f.bar, Qt::LeftButton, {}, f.bar.FolderHeaderRect(0).center());
    EXPECT_TRUE(f.notes.empty());
}

TEST(OutlookBar, SelectingAFolderFromCodeNotifiesOnlyOnChange)
{
    BarFixture f;
    // Reselecting the open folder, or asking for 7 or -1, changes nothing and sends nothing.
    f.bar.SetSelFolder(1);
    f.bar.SetSelFolder(7);
    f.bar.SetSelFolder(-1);
    EXPECT_TRUE(f.notes.empty());
    f.bar.SetSelFolder(0);
    ASSERT_EQ(f.notes.size(), 1u);
    EXPECT_EQ(f.notes[0].second, 0L);
}

TEST(OutlookBar, ScrollArrowsAppearWhenItemsOverflowAndRepeat)
{
    // 260 pixels leave room for fewer than seven items, so only the down arrow shows until the
    // list scrolls.
    BarFixture f(QSize(168, 260));
    EXPECT_TRUE(f.bar.ScrollArrowRect(true).isEmpty());
    ASSERT_FALSE(f.bar.ScrollArrowRect(false).isEmpty());
    QTest::mouseClick(&f.bar, Qt::LeftButton, {}, f.bar.ScrollArrowRect(false).center());
    // One click scrolls by one item.
    EXPECT_EQ(f.bar.FirstVisibleItem(), 1);
    EXPECT_FALSE(f.bar.ScrollArrowRect(true).isEmpty());
    f.bar.grab().save("/tmp/galvora_bar_scroll.png");
    // held down, the arrow repeats every 300 ms until the last item shows
    QTest::mousePress(&f.bar, Qt::LeftButton, {}, f.bar.ScrollArrowRect(false).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.bar.ItemRect(6).isEmpty(); }, 5000));
    // Released away from the arrow, at x 2, y 100.
    QTest::mouseRelease(&f.bar, Qt::LeftButton, {}, QPoint(2, 100));
    EXPECT_GE(f.bar.FirstVisibleItem(), 3);
    const int first = f.bar.FirstVisibleItem();
    EXPECT_FALSE(f.bar.ItemRect(6).isEmpty());
    // Waiting past one 300 ms repeat shows the repeat stopped with the release.
    QTest::qWait(350);
    EXPECT_EQ(f.bar.FirstVisibleItem(), first);
    // clicking an item still reports its own index, not its row on screen
    QTest::mouseClick(&f.bar, Qt::LeftButton, {}, f.ItemCentre(first));
    // The note carries the item's index, e.g. 3 when items start at 3, not its row 0 on screen.
    ASSERT_EQ(f.notes.size(), 1u);
    EXPECT_EQ(f.notes[0].second, long(first));
}

TEST(OutlookBar, SelectedItemWrittenFromOutsideShowsAtTheNextTick)
{
    BarFixture f;
    // Selections set from code are shown only at the next 200 ms tick.
    f.bar.SetSelectedItemAnimation(200);
    f.bar.SetSelectedItem(3);
    // Nothing is shown yet.
    EXPECT_EQ(f.bar.ShownSelectedItem(), -1);
    // A busy machine may deliver the tick late: wait for it rather than for a fixed time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.bar.ShownSelectedItem() == 3; }, 5000));
    EXPECT_EQ(f.bar.ShownSelectedItem(), 3);
    EXPECT_TRUE(f.notes.empty());
}

TEST(OutlookBar, HoverMarksTheItemUnderTheMouse)
{
    BarFixture f;
    QTest::mouseMove(&f.bar, f.ItemCentre(2));
    EXPECT_EQ(f.bar.HoverItem(), 2);
    QTest::mouseMove(&f.bar, f.bar.FolderHeaderRect(0).center());
    EXPECT_EQ(f.bar.HoverItem(), -1);
}

TEST(OutlookBar, BadIndexesAreRefused)
{
    BarFixture f;
    // Folder 5 does not exist, so -1; item 99 in folder 0 is appended at index 1.
    EXPECT_EQ(f.bar.InsertItem(5, 0, "x", 0, 0), -1);
    EXPECT_EQ(f.bar.InsertItem(0, 99, "appended", 0, 0), 1);
    EXPECT_EQ(f.bar.ItemText(0, 1), "appended");
    // Out-of-range reads give an empty text and image -1.
    EXPECT_EQ(f.bar.ItemText(1, 99), QString());
    EXPECT_EQ(f.bar.ItemImage(3, 0), -1);
    EXPECT_TRUE(f.bar.ItemRect(42).isEmpty());
}

} // namespace
