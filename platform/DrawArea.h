// The white rectangle a page draws into. It paints its white background and
// then calls the page's paint handler with a device context over it. Mouse
// events pass through to the page (its handlers get page coordinates).
#pragma once

#include <QWidget>
#include <functional>

namespace plat {

class DeviceContext;

class DrawArea : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(DeviceContext& dc)>;

    explicit DrawArea(QWidget* parent = nullptr);

    void SetPaintHandler(PaintHandler handler) { handler_ = std::move(handler); }
    // Whether the background is erased to white before the handler runs
    // (a chart that copies a full off-screen image turns it off).
    void SetEraseBackground(bool erase) { erase_ = erase; }
    void Invalidate() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler handler_;
    bool erase_ = true;
};

} // namespace plat
