// The owner-drawn push button of every dialog: a flat face that lights up
// under the mouse, an optional 16-pixel icon left of the caption, and the
// fixed colours below.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

namespace plat {

class IconButton : public QPushButton {
    Q_OBJECT
public:
    static inline const QColor kHoverColour { 252, 205, 135 };
    static inline const QColor kPressedColour { 217, 214, 197 };
    static inline const QColor kFocusColour { 234, 234, 234 };
    static inline const QColor kFrameColour { 0, 128, 192 }; // 1-pixel frame while the mouse is not over it

    explicit IconButton(const QString& caption = QString(), QWidget* parent = nullptr);

    // Loads icon ":/res/icon_<iconId>.png" drawn `drawnWidth` pixels wide
    // (square); a missing icon leaves the button without one. The second icon
    // (shown while pressed) is not used by the programs: pass 0.
    void SetIcon(int iconId, int drawnWidth, int secondIconId = 0);
    int iconId() const { return iconId_; }
    bool hasIcon() const { return !pixmap_.isNull(); }
    bool isHovered() const { return hovered_; }

    // The face colour for the current state (hover, pressed, focus, plain).
    QColor faceColour() const;
    // Width of what the face shows: the icon, the gap and the caption.
    int ContentWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int captionWidth() const;
    int iconGap() const; // between icon and caption, 0 without either

    int iconId_ = 0;
    int drawnWidth_ = 0;
    QPixmap pixmap_;
    bool hovered_ = false;
};

} // namespace plat
