// A toolbar whose button pictures come from one 24-bit strip, with the colour
// of the strip's first stored pixel transparent.
#pragma once

#include <QList>
#include <QString>
#include <QToolBar>

class QAction;

namespace plat {

class TrueColorToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit TrueColorToolBar(QWidget* parent = nullptr);

    // Lays out the buttons in order; a null action is a separator.
    void SetButtons(const QList<QAction*>& buttons);
    // Gives the buttons (separators skipped) the pictures of the strip at
    // `resourcePath`, `buttonWidth` pixels each, in order. False when the
    // strip cannot be loaded; buttons beyond the strip keep no picture.
    bool LoadTrueColorToolBar(int buttonWidth, const QString& resourcePath);

private:
    QList<QAction*> buttons_;
};

} // namespace plat
