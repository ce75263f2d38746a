#include "platform/DialogUnits.h"

#include <QFontMetrics>

namespace plat {

QFont DialogFont()
{
    // "MS Shell Dlg" 8 pt is 11 pixels high at 96 pixels per inch, with base
    // units of 6 x 13 pixels, for which the templates were drawn. DejaVu Sans
    // at that size is a pixel wider per unit (a page would be a sixth wider
    // than designed); its condensed face has the same 6 x 13.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(11);
    return font;
}

QSize DialogBaseUnits()
{
    static const QSize units = [] {
        const QFontMetrics fm(DialogFont());
        const int width
            = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        // The average width of the 52 letters, rounded, as the dialog manager takes it.
        return QSize((width / 26 + 1) / 2, fm.height());
    }();
    return units;
}

namespace {
    int mulDiv(int a, int b, int c)
    {
        const long long p = static_cast<long long>(a) * b;
        return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
    }
} // namespace

QRect MapDialogUnits(int x, int y, int cx, int cy)
{
    const QSize base = DialogBaseUnits();
    return QRect(mulDiv(x, base.width(), 4), mulDiv(y, base.height(), 8), mulDiv(cx, base.width(), 4),
        mulDiv(cy, base.height(), 8));
}

} // namespace plat
