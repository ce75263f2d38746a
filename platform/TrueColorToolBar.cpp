/*
 * SetButtons records the non-separator actions in order, and LoadTrueColorToolBar later gives them
 * icons by index from pictures cut out of one strip. Buttons set after loading get no pictures.
 */
#include "TrueColorToolBar.h"

#include "ImageStrip.h"

#include <QAction>
#include <QIcon>
#include <QImage>

namespace plat {

TrueColorToolBar::TrueColorToolBar(QWidget* parent)
    : QToolBar(parent)
{
    setMovable(true);
    setFloatable(true);
}

void TrueColorToolBar::SetButtons(const QList<QAction*>& buttons)
{
    // Removes every action and separator that is already on the toolbar, so repeated calls rebuild
    // it.
    clear();
    buttons_.clear();
    for (QAction* action : buttons) {
        if (action) {
            addAction(action);
            buttons_ << action;
        } else {
            addSeparator();
        }
    }
}

bool TrueColorToolBar::LoadTrueColorToolBar(int buttonWidth, const QString& resourcePath)
{
    const QImage strip(resourcePath);
    if (strip.isNull())
        return false;
    const std::vector<QPixmap> pictures = SplitImageStrip(strip, buttonWidth, FirstStoredPixel(strip));
    // Stops at whichever runs out first, the buttons or the pictures.
    for (int i = 0; i < buttons_.size() && i < int(pictures.size()); ++i)
        buttons_[i]->setIcon(QIcon(pictures[i]));
    // Icons are one picture wide and the full strip high.
    setIconSize(QSize(buttonWidth, strip.height()));
    return true;
}

} // namespace plat
