/*
 * Builds dialogs from registered templates looked up by id (testdlg::Register comes first in each
 * test) and checks the behaviour users see. Controls are placed in dialog units through
 * DialogBaseUnits and fetched by id with typed accessors. Mouse input reaches the page's handlers.
 * DoDataExchange moves members to and from controls when UpdateData is called or OK is pressed. A
 * page never ends on Enter, Escape or EndDialog, while a popup hides or returns its end code from
 * DoModal. Create must come before ShowWindow and UpdateData. WaitCursor and IconButton are
 * checked on their own.
 */
#include "TestDialogs.h"

#include "ScriptedPrompter.h"
#include "UserActions.h"
#include "platform/ComboBox.h"
#include "platform/DeviceContext.h"
#include "platform/DrawArea.h"
#include "platform/IconButton.h"
#include "platform/ListView.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Counts OnOK and OnCancel and records each OnSize, so the tests can show that a page ignores
// Enter and Escape and reports its resizes.
class CountingPage : public testdlg::ExchangePage {
public:
    int oks = 0, cancels = 0;
    std::vector<QSize> sizes;
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }
    void OnSize(int cx, int cy) override { sizes.emplace_back(cx, cy); }
};

// The "Print Setting" kind of popup: a radio group and a number.
class ScalePopup : public plat::Dialog {
public:
    ScalePopup()
        : plat::Dialog(testdlg::kPopup)
    {
    }
    int scaleType = -1;
    double scale = 0.0;
    std::string name;
    std::vector<bool> shows;
    // Links members to controls by id. The radio group starting at 1067 gives index 0 for 1067 and
    // 1 for 1068. Reading a non-number into scale stops the exchange with a message.
    void DoDataExchange(plat::DataExchange& dx) override
    {
        dx.Text(1043, name);
        dx.Radio(1067, scaleType);
        dx.Text(1066, scale);
    }
    // Records every show and hide so the whole sequence can be checked.
    void OnShowWindow(bool show) override { shows.push_back(show); }
};

TEST(Dialog, BuildsControlsByIdInDialogUnits)
{
    testdlg::Register();
    QWidget view;
    plat::Dialog page(testdlg::kPage);
    ASSERT_TRUE(page.Create(&view));
    EXPECT_FALSE(page.isVisible());
    EXPECT_FALSE(page.isWindow());
    EXPECT_EQ(page.parentWidget(), &view);
    const QSize base = plat::DialogBaseUnits();
    EXPECT_GT(base.width(), 4);
    EXPECT_GT(base.height(), 10);
    // x px = dlu * baseX / 4, y px = dlu * baseY / 8.
    EXPECT_EQ(page.size(), QSize((300 * base.width() + 2) / 4, (200 * base.height() + 4) / 8));
    EXPECT_EQ(
        page.ItemRect(1001).topLeft(), QPoint((40 * base.width() + 2) / 4, (38 * base.height() + 4) / 8));
    EXPECT_NE(page.edit(1001), nullptr);
    EXPECT_NE(page.comboBox(1009), nullptr);
    EXPECT_NE(page.listView(1005), nullptr);
    EXPECT_NE(page.drawArea(1026), nullptr);
    EXPECT_NE(page.button(1054), nullptr);
    // Typed accessors return null on a control of another kind: 1005 is a list view.
    EXPECT_EQ(page.edit(1005), nullptr); // wrong kind
    EXPECT_EQ(page.item(4242), nullptr);
    EXPECT_EQ(page.GetItemText(4242), "");
    page.SetItemText(4242, "x"); // harmless
    // A second Create fails even with no parent.
    EXPECT_FALSE(page.Create(nullptr)); // once only

    // The mouse passes through draw areas, labels and group frames to the page
    // itself (its OnMouseMove and friends), but not through other controls.
    view.resize(page.size());
    page.ShowWindow(true);
    view.show();
    // A point in draw area 1026, and one inside group frame 1023, have no child there, so the page
    // itself gets the mouse. Over edit 1001 a child is found.
    EXPECT_EQ(page.childAt(page.ItemRect(1026).center()), nullptr);
    EXPECT_EQ(page.childAt(page.ItemRect(1023).topLeft() + QPoint(3, 60)), nullptr);
    EXPECT_NE(page.childAt(page.ItemRect(1001).center()), nullptr);

    testdlg::ExchangePage notCreated;
    // Without controls, UpdateData returns false and first keeps its 1.0.
    EXPECT_FALSE(notCreated.UpdateData(true)); // no controls yet: no message, members kept
    EXPECT_EQ(notCreated.first, 1.0);

    // -777 has no registered template, so Create fails and DoModal returns -1.
    plat::Dialog missing(-777);
    EXPECT_FALSE(missing.Create(nullptr));
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST(Dialog, CaptionsStayReadable)
{
    testdlg::Register();
    plat::Dialog page(testdlg::kPage);
    ASSERT_TRUE(page.Create(nullptr));
    // A one-line label keeps its whole caption inside its box.
    QLabel* label = page.staticText(1030);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->wordWrap());
    // The caption's advance is no wider than the label, so it fits on one line.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
    // Group frames lie beneath the other controls, a later frame above an earlier one.
    const QObjectList& order = page.children();
    const auto at = [&](QWidget* w) { return order.indexOf(w); };
    EXPECT_LT(at(page.item(1023)), at(page.item(1024)));
    EXPECT_LT(at(page.item(1024)), at(page.item(1054)));
    EXPECT_LT(at(page.item(1024)), at(page.item(1004)));
}

// Records what reaches the page's mouse handlers.
class MousePage : public plat::Dialog {
public:
    MousePage()
        : plat::Dialog(testdlg::kPage)
    {
    }
    std::vector<std::string> seen;
    void OnLButtonDown(const QPoint& p, Qt::KeyboardModifiers) override { note("down", p); }
    void OnLButtonUp(const QPoint& p, Qt::KeyboardModifiers) override { note("up", p); }
    void OnMouseMove(const QPoint& p, Qt::MouseButtons) override { note("move", p); }
    void OnMouseWheel(int delta, const QPoint&) override { seen.push_back("wheel " + std::to_string(delta)); }

private:
    void note(const char* what, QPoint p)
    {
        seen.push_back(std::string(what) + " " + std::to_string(p.x()) + "," + std::to_string(p.y()));
    }
};

TEST(Dialog, MouseReachesThePageHandlersInPageCoordinates)
{
    testdlg::Register();
    MousePage page;
    ASSERT_TRUE(page.Create(nullptr));
    page.show();
    user::Press(&page, QPoint(300, 200));
    user::Move(&page, QPoint(310, 205), Qt::LeftButton);
    user::Release(&page, QPoint(310, 205));
    // Mouse tracking is on, so a move without a button still reaches OnMouseMove.
    user::Move(&page, QPoint(320, 210)); // no button held: still reported
    user::Wheel(&page, QPoint(320, 210), -120);
    EXPECT_EQ(page.seen,
        (std::vector<std::string> {
            "down 300,200", "move 310,205", "up 310,205", "move 320,210", "wheel -120" }));
    EXPECT_TRUE(page.hasMouseTracking());
}

TEST(Dialog, EnterAndEscapeInsideAPageDoNothing)
{
    testdlg::Register();
    QWidget view;
    view.resize(800, 600);
    CountingPage page;
    ASSERT_TRUE(page.Create(&view));
    // OnSize runs once during Create, before any show.
    ASSERT_EQ(page.sizes.size(), 1u); // the first size comes while the page is created
    view.show();
    page.ShowWindow(true);
    page.edit(1006)->setFocus();
    for (int key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape })
        user::Key(page.edit(1006), key);
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.oks, 0);
    EXPECT_EQ(page.cancels, 0);
    page.EndDialog(plat::IDCANCEL); // a page never ends
    EXPECT_TRUE(page.isVisible());

    // After the queued resize is processed, OnSize gets the new 700×500.
    page.MoveWindow(-2, -2, 700, 500);
    QApplication::processEvents();
    ASSERT_GE(page.sizes.size(), 2u);
    EXPECT_EQ(page.sizes.back(), QSize(700, 500));
}

TEST(Dialog, PopupOkStoresAndHidesCancelOnlyHides)
{
    testdlg::Register();
    ScalePopup popup;
    ASSERT_TRUE(popup.Create(nullptr));
    EXPECT_TRUE(popup.isWindow());
    EXPECT_EQ(popup.windowTitle(), QStringLiteral("Print Setting"));
    popup.scaleType = 0;
    popup.scale = 1.0;
    // UpdateData(false) writes members into controls, so scale 1.0 shows as "1".
    popup.UpdateData(false);
    popup.ShowWindow(true);
    EXPECT_EQ(popup.GetItemText(1066), "1");
    EXPECT_TRUE(popup.radio(1067)->isChecked());

    // A bad number: the message, the dialog stays open.
    popup.SetItemText(1066, "abc");
    {
        // The prompter expects exactly this message while in scope. Return in edit 1043 triggers
        // OK, the exchange fails on "abc", and focus moves to the bad edit 1066.
        ScriptedPrompter prompts;
        prompts.ExpectMessage("Enter a number.", plat::IDOK, plat::MsgIcon::Exclamation);
        user::Key(popup.edit(1043), Qt::Key_Return);
    }
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.focusWidget(), popup.edit(1066));

    // The user picks "Fixed Scale" and types 500; OK stores and hides.
    user::Click(popup.radio(1068), QPoint(3, 3));
    EXPECT_FALSE(popup.radio(1067)->isChecked());
    user::Click(popup.radio(1068), QPoint(3, 3)); // clicking again keeps it checked
    EXPECT_TRUE(popup.radio(1068)->isChecked());
    popup.SetItemText(1066, "500");
    popup.ClickButton(plat::IDOK);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.endCode(), plat::IDOK);
    EXPECT_EQ(popup.scaleType, 1);
    EXPECT_EQ(popup.scale, 500.0);

    // Shown again, Escape cancels: nothing read.
    popup.ShowWindow(true);
    popup.SetItemText(1066, "7");
    // Escape ends with IDCANCEL without reading controls, so "7" never reaches scale.
    user::Key(popup.edit(1066), Qt::Key_Escape);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.endCode(), plat::IDCANCEL);
    EXPECT_EQ(popup.scale, 500.0);
    // Shown, hidden by OK, shown, hidden by Escape.
    EXPECT_EQ(popup.shows, (std::vector<bool> { true, false, true, false }));

    // -1 clears every radio of the group, and RadioGroup lists its ids in order.
    popup.CheckRadio(1067, -1);
    EXPECT_EQ(popup.GetCheckedRadio(1067), -1);
    EXPECT_EQ(popup.RadioGroup(1067), (std::vector<int> { 1067, 1068 }));
}

TEST(Dialog, ModelessPopupIsCentredOnItsParentWindow)
{
    testdlg::Register();
    QWidget frame;
    frame.setGeometry(100, 80, 900, 700);
    frame.show();
    ScalePopup popup;
    ASSERT_TRUE(popup.Create(&frame));
    EXPECT_FALSE(popup.isVisible());
    popup.ShowWindow(true);
    // Centres are compared within 40 pixels of Manhattan distance, which allows for window frames.
    const QPoint offset = popup.frameGeometry().center() - frame.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 40) << offset.x() << "," << offset.y();
}

TEST(Dialog, DoModalReturnsTheEndCode)
{
    testdlg::Register();
    for (int button : { plat::IDOK, plat::IDCANCEL }) {
        ScalePopup popup;
        popup.scale = 2.5;
        // A zero-delay timer fires once DoModal's loop runs, after OnInitDialog has filled the
        // edit with 2.5. The click ends the loop: OK stores 4, Cancel keeps 2.5.
        QTimer::singleShot(0, &popup, [&] {
            EXPECT_EQ(popup.GetItemText(1066), "2.5"); // OnInitDialog showed the members
            popup.SetItemText(1066, "4");
            popup.ClickButton(button);
        });
        EXPECT_EQ(popup.DoModal(), button);
        EXPECT_EQ(popup.scale, button == plat::IDOK ? 4.0 : 2.5);
    }
}

TEST(Dialog, RendersFromItsTemplate)
{
    testdlg::Register();
    plat::Dialog page(testdlg::kPage);
    ASSERT_TRUE(page.Create(nullptr));
    page.SetItemText(1001, "Line A");
    page.SetItemText(1006, "12.5");
    page.listBox(1004);
    plat::ListView* view = page.listView(1005);
    view->InsertColumn(0, "No.", plat::ListView::kFormatCentre, 40);
    view->InsertColumn(1, "X(m)", plat::ListView::kFormatCentre, 80);
    view->InsertItem(0, "1");
    view->SetItemText(0, 1, "100.0000");
    page.comboBox(1009)->AddString("Line");
    page.comboBox(1009)->SetCurSel(0);
    // An icon id with no image leaves the button without an icon.
    page.button(1054)->SetIcon(99999, 16, 0); // a missing icon: none drawn
    EXPECT_FALSE(page.button(1054)->hasIcon());
    page.button(1054)->SetIcon(144, 16, 0);
    // The handler paints draw area 1026 through a device context whose origin is the area's
    // corner.
    page.onPaint(1026, [](plat::DeviceContext& dc) {
        dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 1, QColor(0, 0, 255)));
        dc.MoveTo(10, 10);
        dc.LineTo(150, 60);
        dc.SetBkMode(plat::BackgroundMode::Transparent);
        dc.TextOut(12, 40, "drawn");
    });
    page.show();
    const QImage image = page.grab().toImage();
    image.save(QStringLiteral("/tmp/galvora_platform_dialog.png"));
    // The draw area is white with the handler's blue line in it.
    const QRect area = page.ItemRect(1026);
    EXPECT_EQ(image.pixelColor(area.topLeft() + QPoint(2, 60)), QColor(Qt::white));
    // The line's start pixel (10,10), relative to the area, is blue, and (2,60) away from the line
    // keeps the white background.
    EXPECT_EQ(image.pixelColor(area.topLeft() + QPoint(10, 10)), QColor(0, 0, 255));
}

TEST(WaitCursor, ShowsTheWaitCursorWhileItLives)
{
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        // Nesting is allowed. Once both are destroyed, no override cursor remains.
        plat::WaitCursor outer;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        plat::WaitCursor inner;
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(IconButton, ColoursFollowTheMouseAndFocus)
{
    plat::IconButton b(QStringLiteral("Add(&I)"));
    b.resize(80, 24);
    b.show();
    EXPECT_NE(b.faceColour(), plat::IconButton::kHoverColour);
    // The enter event is sent directly so hovering does not depend on the real pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&b, &enter);
    EXPECT_TRUE(b.isHovered());
    EXPECT_EQ(b.faceColour(), QColor(252, 205, 135));
    b.setDown(true);
    // A pressed button takes its own colour over the hover colour.
    EXPECT_EQ(b.faceColour(), QColor(217, 214, 197));
    b.setDown(false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&b, &leave);
    EXPECT_FALSE(b.isHovered());
    // Not hovered: the 1-pixel frame colour is drawn around it.
    const QImage image = b.grab().toImage();
    // The frame colour sits on the edge pixel (0,10).
    EXPECT_EQ(image.pixelColor(0, 10), QColor(0, 128, 192));
    // Not auto-default, so focus does not make it the dialog's default button.
    EXPECT_FALSE(b.autoDefault());
}

} // namespace
