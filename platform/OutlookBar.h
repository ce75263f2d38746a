// Outlook-style navigation bar: folders with headers, the open folder showing
// its items as a large icon with the text below. The owner hears about item
// clicks and folder changes through one notification callback.
#pragma once

#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace plat {

class OutlookBar : public QWidget {
    Q_OBJECT
public:
    // Creation flags; only large icons are drawn, so kSmallIcons is ignored.
    enum Flag : unsigned {
        kSmallIcons = 0x1,
        kDragItems = 0x80,
        kAnimateFolders = 0x100,
        kSelectionFrame = 0x200,
    };
    // Notification codes passed to the owner.
    enum Notification {
        kItemClicked = 1, // data: item index in the open folder
        kItemRenamed = 2,
        kFolderRenamed = 3,
        kDragItemsDone = 4,
        kFolderChanged = 5, // data: the new folder index
    };
    // The owner's answer goes back to the bar (the bar ignores it).
    using NotifyHandler = std::function<long(int code, long data)>;

    explicit OutlookBar(QWidget* parent = nullptr, unsigned flags = 0);

    void SetNotifyHandler(NotifyHandler handler) { notify_ = std::move(handler); }
    void SetLargeImages(std::vector<QPixmap> images);
    // Milliseconds per step of the folder-switch animation.
    void SetAnimationTickCount(int ms);
    // Period of the selected item's animation; 0 stops it.
    void SetSelectedItemAnimation(int ms);

    // Returns the new folder's index.
    int AddFolder(const QString& text, long data);
    // Inserts before `index` (clamped to the folder's item count); returns the
    // item's index, or -1 for a folder that does not exist.
    int InsertItem(int folder, int index, const QString& text, int image, long data);

    // Opens `folder` (animated when the flag says so) and sends kFolderChanged
    // when it differs from the open one; an index out of range is ignored.
    void SetSelFolder(int folder);
    int GetSelFolder() const { return selFolder_; }
    int GetFolderCount() const { return int(folders_.size()); }
    int GetItemCount(int folder) const;
    QString FolderText(int folder) const;
    QString ItemText(int folder, int item) const;
    int ItemImage(int folder, int item) const;

    // The selected item of the open folder; shown at the next animation tick.
    void SetSelectedItem(int item) { selItem_ = item; }
    int GetSelectedItem() const { return selItem_; }
    // The selected item as the bar last drew it (-1 for none).
    int ShownSelectedItem() const { return shownSelItem_; }

    // Geometry, in the bar's coordinates, for tests and drawing.
    QRect FolderHeaderRect(int folder) const;
    QRect ItemRect(int item) const; // empty when the item is scrolled out
    QRect ScrollArrowRect(bool up) const; // empty when that arrow is hidden
    int FirstVisibleItem() const { return firstItem_; }
    int HoverItem() const { return hoverItem_; }
    bool IsDragging() const { return dragging_; }
    bool IsAnimatingFolders() const { return animTimer_.isActive(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    struct Item {
        QString text;
        int image = -1;
        long data = 0;
    };
    struct Folder {
        QString text;
        long data = 0;
        std::vector<Item> items;
    };
    enum class Hit { None, Folder, Item, UpArrow, DownArrow };
    struct HitResult {
        Hit kind = Hit::None;
        int index = -1;
    };

    HitResult HitTest(QPoint pos) const;
    int HeaderTop(int folder, int openFolder) const;
    QRect ItemArea() const;
    int ItemHeight() const;
    int ItemTop(int item) const;
    bool CanScrollDown() const;
    void Scroll(int step);
    void SetHoverItem(int item);
    int InsertionIndex(QPoint pos) const;
    long Notify(int code, long data);
    void OnHoverTick();
    void OnScrollTick();
    void OnSelectionTick();
    void OnAnimationTick();
    void DrawItem(class QPainter& p, int item);

    unsigned flags_;
    NotifyHandler notify_;
    std::vector<QPixmap> images_;
    std::vector<Folder> folders_;
    int selFolder_ = 0;
    int selItem_ = -1;
    int shownSelItem_ = -1;
    int selPhase_ = 0;
    int firstItem_ = 0;
    int hoverItem_ = -1;
    HitResult pressed_;
    QPoint pressPos_;
    bool dragging_ = false;
    int insertAt_ = -1;
    int scrollStep_ = 0;

    // folder switch animation: headers slide from the old layout to the new
    int animFrom_ = 0;
    int animStep_ = 0;
    static constexpr int kAnimSteps = 8;

    QTimer hoverTimer_; // 100 ms: clears the hover mark once the mouse left
    QTimer scrollTimer_; // 300 ms: repeats a held scroll arrow
    QTimer selectionTimer_; // shows and animates the selected item
    QTimer animTimer_; // steps of the folder switch
};

} // namespace plat
