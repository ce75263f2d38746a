// Draws Kestrion's program icon and writes it as a PNG file next to this
// source. Not part of the build: run it by hand when the picture changes.
//   g++ -std=c++20 -fPIC MakeKestrionArtwork.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/mkkes
//   QT_QPA_PLATFORM=offscreen /tmp/mkkes res/kestrion/images
// The icon keeps an alpha channel.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

// Renders `draw` in a w x h logical area, four times oversampled, so the
// small picture keeps smooth edges.
QImage render(int w, int h, const Draw& draw)
{
    QImage big(w * 4, h * 4, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(4, 4);
    draw(p);
    p.end();
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool save(const QImage& img, const QString& dir, const QString& name)
{
    const QString path = dir + "/" + name;
    if (img.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

QPen pen(const QColor& c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The program icon, on a 32 x 32 grid: a total station on its tripod at the
// left, a serial cable running to a small computer screen at the right, with
// the two arrows of the exchange between them.
void programIcon(QPainter& p)
{
    // tripod legs
    p.setPen(pen(QColor(120, 85, 40), 1.6));
    p.drawLine(QPointF(10, 18), QPointF(4, 30));
    p.drawLine(QPointF(10, 18), QPointF(10, 30.5));
    p.drawLine(QPointF(10, 18), QPointF(16, 30));
    // tribrach plate
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(5, 16.5, 10, 2.5), 1, 1);
    // the instrument's standards and body
    QLinearGradient body(QPointF(4, 4), QPointF(16, 16));
    body.setColorAt(0, QColor(255, 214, 60));
    body.setColorAt(1, QColor(214, 150, 10));
    p.setBrush(body);
    p.setPen(pen(QColor(110, 75, 0), 0.8));
    p.drawRoundedRect(QRectF(4.5, 6, 11, 10.5), 1.8, 1.8);
    // telescope barrel through the standards
    p.setBrush(QColor(45, 45, 55));
    p.setPen(pen(QColor(20, 20, 25), 0.6));
    p.drawRoundedRect(QRectF(6.5, 2, 7, 6.5), 1.2, 1.2);
    p.setBrush(QColor(120, 190, 255));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(10, 5.2), 1.9, 1.9);
    // display and keys on the body
    p.setBrush(QColor(170, 220, 190));
    p.drawRect(QRectF(6.5, 10, 7, 3));
    p.setBrush(QColor(80, 60, 20));
    for (int k = 0; k < 3; ++k)
        p.drawRect(QRectF(6.8 + k * 2.4, 14, 1.6, 1.2));

    // the computer at the right
    p.setBrush(QColor(70, 75, 90));
    p.setPen(pen(QColor(30, 30, 40), 0.7));
    p.drawRoundedRect(QRectF(20, 15, 11, 8.5), 1, 1);
    QLinearGradient screen(QPointF(21, 16), QPointF(30, 22));
    screen.setColorAt(0, QColor(90, 170, 255));
    screen.setColorAt(1, QColor(20, 80, 180));
    p.setBrush(screen);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(21.3, 16.3, 8.4, 5.9));
    p.setBrush(QColor(70, 75, 90));
    p.drawRect(QRectF(24.5, 23.5, 2, 2));
    p.drawRoundedRect(QRectF(21.5, 25.3, 8, 1.7), 0.6, 0.6);

    // the serial cable from the instrument's side to the computer
    QPainterPath cable;
    cable.moveTo(15.5, 12);
    cable.cubicTo(20, 12, 17, 27, 21.5, 26.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(30, 30, 30), 1.1));
    p.drawPath(cable);

    // the exchange: one arrow each way above the computer
    const auto arrow = [&p](QPointF from, QPointF to, const QColor& c) {
        p.setPen(pen(c, 1.4));
        p.drawLine(from, to);
        const double dir = to.x() > from.x() ? -1 : 1;
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        QPainterPath head;
        head.moveTo(to + QPointF(-dir * 0.8, 0));
        head.lineTo(to + QPointF(dir * 2.6, -2));
        head.lineTo(to + QPointF(dir * 2.6, 2));
        head.closeSubpath();
        p.drawPath(head);
    };
    arrow(QPointF(19, 4.5), QPointF(30, 4.5), QColor(30, 150, 60));
    arrow(QPointF(30, 10), QPointF(19, 10), QColor(220, 60, 40));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    return save(render(32, 32, programIcon), dir, "icon_128.png") ? 0 : 1;
}
