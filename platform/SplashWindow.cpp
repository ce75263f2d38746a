/*
 * Shows a loaded picture in a frameless splash window, placed by CentredOrigin on the primary
 * screen and painted pixel for pixel.
 */
#include "SplashWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace plat {

QPoint CentredOrigin(QSize screen, QSize picture)
{
    // Screen 1920x1080 and picture 500x301 give (710, 389), since 779 / 2 truncates.
    return QPoint((screen.width() - picture.width()) / 2, (screen.height() - picture.height()) / 2);
}

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With both attributes set, Qt skips clearing the background, which paintEvent covers entirely
    // with the picture.
    setAttribute(Qt::WA_NoSystemBackground);
}

bool SplashWindow::Open(const QString& resourcePath)
{
    if (!picture_.load(resourcePath))
        return false;
    // Without a primary screen, the screen is taken as the picture's size, giving origin (0, 0).
    QSize screen(picture_.size());
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screen = primary->geometry().size();
    setGeometry(QRect(CentredOrigin(screen, picture_.size()), picture_.size()));
    show();
    return true;
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

} // namespace plat
