/*
 * Implements a folder bar: folder headers stack at the top and bottom, and the open folder's items
 * fill the space between as an icon above up to two lines of text. All geometry is worked out from
 * the folder list, selFolder_, firstItem_ and the widget height, so painting, hit testing and
 * mouse handling share the same rectangles. Four timers drive the bar: hover expiry, repeated
 * scrolling while an arrow is held, the selected item's pulse and the folder slide. While the
 * slide runs, items and arrows have no rectangles, so they are neither drawn nor hit.
 */
#include "OutlookBar.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace plat {

namespace {
    constexpr int kHeaderHeight = 22;
    constexpr int kIconSize = 32;
    constexpr int kArrowSize = 16;
    constexpr int kItemGap = 6;
    const QColor kBackground(128, 128, 128);
} // namespace

OutlookBar::OutlookBar(QWidget* parent, unsigned flags)
    : QWidget(parent)
    , flags_(flags)
{
    // Tracking is on so the hover mark follows the pointer without a button held.
    setMouseTracking(true);
    // paintEvent fills the whole rectangle with kBackground first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hoverTimer_.setInterval(100);
    scrollTimer_.setInterval(300);
    animTimer_.setInterval(10);
    connect(&hoverTimer_, &QTimer::timeout, this, &OutlookBar::OnHoverTick);
    connect(&scrollTimer_, &QTimer::timeout, this, &OutlookBar::OnScrollTick);
    // The selection timer gets a period only in SetSelectedItemAnimation; until that runs, a
    // selected item is never drawn as selected.
    connect(&selectionTimer_, &QTimer::timeout, this, &OutlookBar::OnSelectionTick);
    connect(&animTimer_, &QTimer::timeout, this, &OutlookBar::OnAnimationTick);
}

void OutlookBar::SetLargeImages(std::vector<QPixmap> images)
{
    images_ = std::move(images);
    update();
}

// A zero or negative period becomes 1 ms; a slide always takes kAnimSteps ticks.
void OutlookBar::SetAnimationTickCount(int ms) { animTimer_.setInterval(ms > 0 ? ms : 1); }

void OutlookBar::SetSelectedItemAnimation(int ms)
{
    if (ms > 0)
        selectionTimer_.start(ms);
    else
        selectionTimer_.stop();
}

int OutlookBar::AddFolder(const QString& text, long data)
{
    folders_.push_back(Folder { text, data, {} });
    update();
    return int(folders_.size()) - 1;
}

int OutlookBar::InsertItem(int folder, int index, const QString& text, int image, long data)
{
    if (folder < 0 || folder >= GetFolderCount())
        return -1;
    auto& items = folders_[folder].items;
    // An index past the end appends: with 3 items, index 7 inserts at 3 and returns 3; a negative
    // index inserts at 0.
    const int at = std::clamp(index, 0, int(items.size()));
    items.insert(items.begin() + at, Item { text, image, data });
    update();
    return at;
}

void OutlookBar::SetSelFolder(int folder)
{
    if (folder < 0 || folder >= GetFolderCount() || folder == selFolder_)
        return;
    // The old folder is kept so the headers can slide from its layout to the new one.
    animFrom_ = selFolder_;
    selFolder_ = folder;
    // The new folder shows from its first item, with no hover mark.
    firstItem_ = 0;
    hoverItem_ = -1;
    // Without the flag, or while hidden, the switch is instant; kFolderChanged is sent either way.
    if ((flags_ & kAnimateFolders) && isVisible()) {
        animStep_ = 0;
        animTimer_.start();
    }
    update();
    Notify(kFolderChanged, folder);
}

int OutlookBar::GetItemCount(int folder) const
{
    return folder >= 0 && folder < GetFolderCount() ? int(folders_[folder].items.size()) : 0;
}

QString OutlookBar::FolderText(int folder) const
{
    return folder >= 0 && folder < GetFolderCount() ? folders_[folder].text : QString();
}

QString OutlookBar::ItemText(int folder, int item) const
{
    if (item < 0 || item >= GetItemCount(folder))
        return QString();
    return folders_[folder].items[item].text;
}

int OutlookBar::ItemImage(int folder, int item) const
{
    if (item < 0 || item >= GetItemCount(folder))
        return -1;
    return folders_[folder].items[item].image;
}

// ---- geometry ---------------------------------------------------------------

// Folders up to the open one stack at the top, the rest at the bottom.
int OutlookBar::HeaderTop(int folder, int openFolder) const
{
    // With 4 folders, 22-pixel headers, height 300 and folder 1 open: folders 0 and 1 sit at 0 and
    // 22, folder 2 at 300 - 2 * 22 = 256 and folder 3 at 278.
    if (folder <= openFolder)
        return folder * kHeaderHeight;
    return height() - (GetFolderCount() - folder) * kHeaderHeight;
}

QRect OutlookBar::FolderHeaderRect(int folder) const
{
    if (folder < 0 || folder >= GetFolderCount())
        return QRect();
    int top = HeaderTop(folder, selFolder_);
    if (animTimer_.isActive()) {
        const int from = HeaderTop(folder, animFrom_);
        // The top moves linearly between the two layouts; folder 2 opening from the layout above
        // goes from 256 to 44, so step 4 of 8 gives 256 + (44 - 256) * 4 / 8 = 150.
        top = from + (top - from) * animStep_ / kAnimSteps;
    }
    return QRect(0, top, width(), kHeaderHeight);
}

QRect OutlookBar::ItemArea() const
{
    // The space from below the open folder's header to the first header under it; with the numbers
    // above it spans 44 to 256. Its height is clamped at 0 when the bar is too short.
    const int top = (selFolder_ + 1) * kHeaderHeight;
    const int bottom = height() - (GetFolderCount() - selFolder_ - 1) * kHeaderHeight;
    return QRect(0, top, width(), std::max(0, bottom - top));
}

// Icon, a 4-pixel gap, two text lines and kItemGap, so items follow one another at this pitch.
int OutlookBar::ItemHeight() const { return kIconSize + 4 + 2 * fontMetrics().height() + kItemGap; }

int OutlookBar::ItemTop(int item) const
{
    // Tops count from firstItem_, so items scrolled out above get tops above the area.
    return ItemArea().top() + kItemGap + (item - firstItem_) * ItemHeight();
}

QRect OutlookBar::ItemRect(int item) const
{
    // Items above the first visible one, and every item during the slide, have no rectangle.
    if (animTimer_.isActive() || item < firstItem_ || item >= GetItemCount(selFolder_))
        return QRect();
    const QRect area = ItemArea();
    const QRect cell(0, ItemTop(item), width(), ItemHeight() - kItemGap);
    // A cell that starts inside the area is kept even when its lower part runs past; painting
    // clips it to ItemArea.
    if (cell.top() >= area.bottom())
        return QRect();
    return cell;
}

bool OutlookBar::CanScrollDown() const
{
    const int count = GetItemCount(selFolder_);
    if (count == 0)
        return false;
    // True while the last cell, without its trailing gap, ends below the area; QRect::bottom() is
    // one less than top + height, hence the + 1.
    return ItemTop(count - 1) + ItemHeight() - kItemGap > ItemArea().bottom() + 1;
}

QRect OutlookBar::ScrollArrowRect(bool up) const
{
    if (animTimer_.isActive())
        return QRect();
    const QRect area = ItemArea();
    // Both arrows are hidden when the area is shorter than two arrows plus 4 pixels, 36 pixels.
    if (area.height() < 2 * kArrowSize + 4)
        return QRect();
    const int left = width() - kArrowSize - 4;
    // The up arrow shows only when scrolled down, the down arrow only while items lie below.
    if (up)
        return firstItem_ > 0 ? QRect(left, area.top() + 4, kArrowSize, kArrowSize) : QRect();
    return CanScrollDown() ? QRect(left, area.bottom() - kArrowSize - 3, kArrowSize, kArrowSize) : QRect();
}

OutlookBar::HitResult OutlookBar::HitTest(QPoint pos) const
{
    // Nothing is clickable during the slide.
    if (animTimer_.isActive())
        return {};
    for (int f = 0; f < GetFolderCount(); ++f)
        if (FolderHeaderRect(f).contains(pos))
            return { Hit::Folder, f };
    // Arrows lie over the item area, so they are tested before the items beneath them.
    if (ScrollArrowRect(true).contains(pos))
        return { Hit::UpArrow, -1 };
    if (ScrollArrowRect(false).contains(pos))
        return { Hit::DownArrow, -1 };
    if (!ItemArea().contains(pos))
        return {};
    for (int i = firstItem_; i < GetItemCount(selFolder_); ++i) {
        const QRect r = ItemRect(i);
        // Visible cells are contiguous from firstItem_, so the first empty rectangle ends them;
        // the gaps between cells hit nothing.
        if (r.isEmpty())
            break;
        if (r.contains(pos))
            return { Hit::Item, i };
    }
    return {};
}

// The gap between items nearest to `pos`, as the index the item would take.
int OutlookBar::InsertionIndex(QPoint pos) const
{
    const int count = GetItemCount(selFolder_);
    // The pointer's y is compared with each visible item's midpoint: above the middle of item 2
    // gives 2, below the last midpoint gives the count, above the first visible item gives
    // firstItem_.
    for (int i = firstItem_; i < count; ++i)
        if (pos.y() < ItemTop(i) + ItemHeight() / 2)
            return i;
    return count;
}

// ---- behaviour --------------------------------------------------------------

long OutlookBar::Notify(int code, long data) { return notify_ ? notify_(code, data) : 0; }

void OutlookBar::Scroll(int step)
{
    const int count = GetItemCount(selFolder_);
    // One item per call; when no move is possible in that direction the repeat timer stops, so a
    // held arrow ends itself at either end of the list.
    if (step < 0 && firstItem_ > 0)
        --firstItem_;
    else if (step > 0 && CanScrollDown() && firstItem_ < count - 1)
        ++firstItem_;
    else
        scrollTimer_.stop();
    update();
}

void OutlookBar::SetHoverItem(int item)
{
    if (item == hoverItem_)
        return;
    hoverItem_ = item;
    // The hover timer runs only while an item is marked, and drops the mark once the pointer has
    // left it even without a mouse-move event.
    if (item >= 0) {
        setCursor(Qt::PointingHandCursor);
        hoverTimer_.start();
    } else {
        unsetCursor();
        hoverTimer_.stop();
    }
    update();
}

void OutlookBar::OnHoverTick()
{
    if (dragging_)
        return;
    // The pointer comes from the global cursor position, since this runs from the timer rather
    // than a mouse event.
    const HitResult hit = HitTest(mapFromGlobal(QCursor::pos()));
    if (!underMouse() || hit.kind != Hit::Item || hit.index != hoverItem_)
        SetHoverItem(-1);
}

void OutlookBar::OnScrollTick() { Scroll(scrollStep_); }

void OutlookBar::OnSelectionTick()
{
    // A changed selection is drawn at once; an unchanged one pulses a few
    // times after it was chosen and then stays still.
    if (shownSelItem_ != selItem_) {
        shownSelItem_ = selItem_;
        selPhase_ = 0;
        update();
    } else if (selPhase_ < 6 && shownSelItem_ >= 0) {
        ++selPhase_;
        update(ItemRect(shownSelItem_));
    }
}

void OutlookBar::OnAnimationTick()
{
    // After kAnimSteps ticks the timer stops, so the headers settle in their final places and
    // items and arrows come back at this repaint.
    if (++animStep_ >= kAnimSteps)
        animTimer_.stop();
    update();
}

void OutlookBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The press is kept as a hit so release can demand the same target; pressPos_ measures the
    // drag distance.
    pressed_ = HitTest(event->position().toPoint());
    pressPos_ = event->position().toPoint();
    // An arrow scrolls one step at once, then every 300 ms until released or the end is reached.
    if (pressed_.kind == Hit::UpArrow || pressed_.kind == Hit::DownArrow) {
        scrollStep_ = pressed_.kind == Hit::UpArrow ? -1 : 1;
        Scroll(scrollStep_);
        scrollTimer_.start();
    }
    update();
}

void OutlookBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (pressed_.kind == Hit::Item && (event->buttons() & Qt::LeftButton)) {
        // A drag starts only from a pressed item, with kDragItems set, once the pointer has moved
        // the platform's start-drag distance in Manhattan length.
        if (!dragging_ && (flags_ & kDragItems)
            && (pos - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            SetHoverItem(-1);
            setCursor(Qt::DragMoveCursor);
        }
        if (dragging_) {
            // While dragging, the insertion line follows the pointer, the cursor tells whether it
            // is over the item area, and hover tracking is skipped.
            insertAt_ = InsertionIndex(pos);
            setCursor(ItemArea().contains(pos) ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
            update();
            return;
        }
    }
    const HitResult hit = HitTest(pos);
    SetHoverItem(hit.kind == Hit::Item ? hit.index : -1);
}

void OutlookBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Every left release clears the press and stops the scroll repeat, whatever it lands on.
    const HitResult pressed = pressed_;
    pressed_ = {};
    scrollTimer_.stop();
    if (dragging_) {
        // Items are never moved: the drag only shows where they would go.
        dragging_ = false;
        insertAt_ = -1;
        unsetCursor();
        update();
        return;
    }
    const HitResult hit = HitTest(event->position().toPoint());
    update();
    // As with a button, a click counts only when press and release hit the same folder or item;
    // moving off first cancels it.
    if (hit.kind != pressed.kind || hit.index != pressed.index)
        return;
    if (hit.kind == Hit::Item) {
        // selItem_ changes at once but is drawn only at the next selection tick.
        selItem_ = hit.index;
        Notify(kItemClicked, hit.index);
    } else if (hit.kind == Hit::Folder) {
        SetSelFolder(hit.index);
    }
}

// Leaving drops the hover mark at once, unless a drag is going on.
void OutlookBar::leaveEvent(QEvent*)
{
    if (!dragging_)
        SetHoverItem(-1);
}

// When the bar grows, firstItem_ steps back while the last item still fits, undoing the step that
// would hide items below again: if items 1 to 9 fit, it goes to 1; if backing to 1 pushes item 9
// out, it returns to 2.
void OutlookBar::resizeEvent(QResizeEvent*)
{
    // Keep as many items in view as the new height allows.
    while (firstItem_ > 0 && !CanScrollDown()) {
        --firstItem_;
        if (CanScrollDown()) {
            ++firstItem_;
            break;
        }
    }
}

// ---- drawing ----------------------------------------------------------------

void OutlookBar::DrawItem(QPainter& p, int item)
{
    // The frame around the icon shows state by priority: selected (sunken, filled, shade set by
    // selPhase_), pressed with the pointer still on it (sunken), then hovered (raised).
    const QRect cell = ItemRect(item);
    if (cell.isEmpty())
        return;
    const QRect icon((width() - kIconSize) / 2, cell.top() + 2, kIconSize, kIconSize);
    const QRect frame = icon.adjusted(-3, -3, 3, 3);
    const bool pressedHere
        = pressed_.kind == Hit::Item && pressed_.index == item && !dragging_ && hoverItem_ == item;
    if (item == shownSelItem_) {
        // the selected item: a sunken, lit frame that pulses after a change
        const int light = (selPhase_ % 2 == 0) ? 170 : 150;
        p.fillRect(frame, QColor(light, light, light));
        qDrawShadePanel(&p, frame, palette(), true, 1);
    } else if (pressedHere) {
        qDrawShadePanel(&p, frame, palette(), true, 1);
    } else if (item == hoverItem_) {
        qDrawShadePanel(&p, frame, palette(), false, 1);
    }
    const int image = ItemImage(selFolder_, item);
    // An image index outside the image list draws no icon, only the text.
    if (image >= 0 && image < int(images_.size())) {
        // A pressed or selected icon is drawn one pixel down and right, so it looks pushed in.
        const QPoint at = icon.topLeft() + (pressedHere || item == shownSelItem_ ? QPoint(1, 1) : QPoint());
        p.drawPixmap(at, images_[image]);
    }
    // Two wrapped text lines below the icon, the height ItemHeight reserves for them.
    const QRect text(2, icon.bottom() + 4, width() - 4, 2 * fontMetrics().height());
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, ItemText(selFolder_, item));
}

void OutlookBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    // During the slide only the background and the headers are painted, at their in-between
    // positions.
    if (!animTimer_.isActive()) {
        p.save();
        // Clipping keeps a partly visible last item from drawing over the headers below.
        p.setClipRect(ItemArea());
        for (int i = firstItem_; i < GetItemCount(selFolder_); ++i)
            DrawItem(p, i);
        if (dragging_ && insertAt_ >= 0) {
            // The line sits in the gap above the target item, never above the area's top.
            const int y = std::max(ItemArea().top() + 2, ItemTop(insertAt_) - kItemGap / 2);
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(6, y, width() - 7, y);
        }
        p.restore();
        for (bool up : { true, false }) {
            const QRect r = ScrollArrowRect(up);
            if (r.isEmpty())
                continue;
            // An arrow looks held while the repeat timer runs in its direction.
            const bool held = scrollTimer_.isActive() && (scrollStep_ < 0) == up;
            qDrawWinButton(&p, r, palette(), held, &palette().brush(QPalette::Button));
            const int cx = r.center().x(), cy = r.center().y();
            QPolygon arrow;
            if (up)
                arrow << QPoint(cx - 4, cy + 2) << QPoint(cx + 4, cy + 2) << QPoint(cx, cy - 2);
            else
                arrow << QPoint(cx - 4, cy - 2) << QPoint(cx + 4, cy - 2) << QPoint(cx, cy + 2);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawPolygon(arrow);
        }
    }
    // Headers are painted last, so they cover anything beneath them, also during the slide.
    for (int f = 0; f < GetFolderCount(); ++f) {
        const QRect r = FolderHeaderRect(f);
        const bool held = pressed_.kind == Hit::Folder && pressed_.index == f;
        qDrawWinButton(&p, r, palette(), held, &palette().brush(QPalette::Button));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, folders_[f].text);
    }
}

} // namespace plat
