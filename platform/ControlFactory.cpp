#include "platform/ControlFactory.h"

#include "platform/ComboBox.h"
#include "platform/DialogUnits.h"
#include "platform/DrawArea.h"
#include "platform/GroupBox.h"
#include "platform/IconButton.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace plat {

namespace {

    // A one-line label whose caption is wider than its box (a few templates
    // give a caption less room than it takes) gets a smaller font rather than
    // losing the end of its caption; taller labels wrap their words.
    void fitLabel(QLabel* label, QSize box, unsigned style)
    {
        const QFontMetrics fm(label->font());
        const bool oneLine = (style & kCentreV) || box.height() < 2 * fm.height();
        label->setWordWrap(!oneLine);
        if (!oneLine)
            return;
        // A caption may break its own line: the widest of its lines counts.
        const QStringList lines = QString(label->text()).remove(QLatin1Char('&')).split(QLatin1Char('\n'));
        auto widest = [&lines](const QFont& font) {
            const QFontMetrics metrics(font);
            int width = 0;
            for (const QString& line : lines)
                width = std::max(width, metrics.horizontalAdvance(line));
            return width;
        };
        const int room = box.width() - ((style & (kStaticEdge | kBorder)) ? 4 : 0);
        QFont font = label->font();
        int pixels = font.pixelSize();
        while (pixels > 8 && widest(font) > room) {
            font.setPixelSize(--pixels);
        }
        if (pixels != label->font().pixelSize())
            label->setFont(font);
    }

} // namespace

QWidget* CreateControl(const ControlTemplate& c, QWidget* parent)
{
    const QString caption = QString::fromLocal8Bit(c.caption);
    QRect geometry = MapDialogUnits(c.x, c.y, c.cx, c.cy);
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::PushButton:
        w = new IconButton(caption, parent);
        break;
    case ControlKind::Edit:
        if (c.style & kMultiLine) {
            auto* e = new QPlainTextEdit(caption, parent);
            e->setReadOnly(c.style & kReadOnly);
            e->setLineWrapMode(c.style & kAutoHScroll ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            w = e;
        } else {
            auto* e = new QLineEdit(caption, parent);
            e->setReadOnly(c.style & kReadOnly);
            if (c.style & kNumber)
                e->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
            w = e;
        }
        break;
    case ControlKind::Static: {
        auto* l = new QLabel(caption, parent);
        Qt::Alignment align = Qt::AlignLeft;
        if (c.style & kCentre)
            align = Qt::AlignHCenter;
        if (c.style & kRight)
            align = Qt::AlignRight;
        align |= (c.style & kCentreV) ? Qt::AlignVCenter : Qt::AlignTop;
        l->setAlignment(align);
        fitLabel(l, geometry.size(), c.style);
        if (c.style & (kStaticEdge | kBorder))
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = l;
        break;
    }
    case ControlKind::GroupBox:
        w = new GroupBox(caption, parent);
        break;
    case ControlKind::DrawArea:
        w = new DrawArea(parent);
        break;
    case ControlKind::ListBox:
        w = new ListBox(c.style & kSorted, parent);
        break;
    case ControlKind::ComboBox: {
        auto* cb = new ComboBox(c.style & kSorted, c.style & kDropDown, parent);
        // The template's height is that of the open list; the box itself
        // keeps its natural height.
        const int boxHeight = cb->sizeHint().height();
        const int itemHeight = std::max(1, cb->fontMetrics().height() + 2);
        cb->setMaxVisibleItems(std::max(1, (geometry.height() - boxHeight) / itemHeight));
        geometry.setHeight(boxHeight);
        w = cb;
        break;
    }
    case ControlKind::ListView: {
        auto* lv = new ListView(c.style & kSingleSel, parent);
        if (c.style & kNoSortHeader)
            lv->header()->setSectionsClickable(false);
        w = lv;
        break;
    }
    case ControlKind::Radio: {
        auto* r = new QRadioButton(caption, parent);
        r->setAutoExclusive(false); // the group is kept exclusive here, so "none" stays possible
        w = r;
        break;
    }
    case ControlKind::CheckBox:
        w = new QCheckBox(caption, parent);
        break;
    }
    if (!w)
        return nullptr;
    if (c.kind == ControlKind::Radio || c.kind == ControlKind::CheckBox)
        // The templates leave a narrow gap between the box and its caption;
        // the style's wider one would cut off the caption's last letters.
        w->setStyleSheet(QStringLiteral("spacing: 3px"));
    w->setGeometry(geometry);
    return w;
}

} // namespace plat
