// A group frame drawn the classic way: an etched rectangle whose top line
// runs through the middle of the caption, so controls placed by dialog
// units sit inside it as they were laid out.
#pragma once

#include <QGroupBox>

namespace plat {

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace plat
