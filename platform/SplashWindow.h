// A borderless start-up window showing one picture 1:1, centred on the
// primary screen. It never erases its background: the picture covers it.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

namespace plat {

// Top-left corner that centres a picture of `picture` size on a screen of
// `screen` size (halves truncated toward zero; negative when it is larger).
QPoint CentredOrigin(QSize screen, QSize picture);

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow();

    // Loads the picture, places the window centred on the primary screen and
    // shows it. False when the picture cannot be loaded (the window then
    // stays hidden).
    bool Open(const QString& resourcePath);
    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
};

} // namespace plat
