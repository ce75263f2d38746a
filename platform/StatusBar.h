// Status bar: a stretching message pane that shows its idle text whenever no
// prompt is up, followed by key-state indicator panes (CAPS, NUM, SCRL).
#pragma once

#include <QLabel>
#include <QStatusBar>
#include <map>
#include <vector>

namespace plat {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    // The class library's ids of the three key indicators.
    static constexpr int kIndicatorCaps = 59137;
    static constexpr int kIndicatorNum = 59138;
    static constexpr int kIndicatorScroll = 59139;

    explicit StatusBar(QWidget* parent = nullptr);

    // Panes after the message pane, one per string id; the string's text is
    // shown while that indicator is on. Returns false for an empty list.
    bool SetIndicators(const std::vector<int>& ids);
    void SetIndicatorOn(int id, bool on);
    bool IsIndicatorOn(int id) const;
    // Text of the message pane while no prompt is shown ("Ready").
    void SetIdleText(const QString& text);
    // What the message pane shows now: a prompt, or the idle text.
    QString MessageText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* message_;
    std::map<int, QLabel*> indicators_;
    std::map<int, QString> texts_;
};

} // namespace plat
