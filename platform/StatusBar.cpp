/*
 * Builds a status bar from a stretching message label followed by one permanent label per
 * indicator id. An application-wide event filter watches lock-key presses and toggles the matching
 * indicator. An indicator counts as on while its label shows text, and `texts_` keeps each
 * indicator's text so it can be put back when the indicator turns on again.
 */
#include "StatusBar.h"

#include "Resources.h"

#include <QApplication>
#include <QKeyEvent>

namespace plat {

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
    , message_(new QLabel(this))
{
    // Stretch factor 1 lets the message label take whatever width the permanent indicator panes
    // leave.
    addWidget(message_, 1);
    // Lock keys are followed as the user presses them; Qt reports no lock state.
    qApp->installEventFilter(this);
}

bool StatusBar::SetIndicators(const std::vector<int>& ids)
{
    // Labels from an earlier call are deleted, so a repeated call replaces the panes instead of
    // adding more.
    for (auto& [id, label] : indicators_)
        delete label;
    indicators_.clear();
    texts_.clear();
    for (int id : ids) {
        QString text = QString::fromLocal8Bit(LoadString(id));
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        // The minimum width fits the text plus 10 pixels, so the pane keeps its width while its
        // text is cleared.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 10);
        addPermanentWidget(label);
        indicators_[id] = label;
        texts_[id] = text;
    }
    return !ids.empty();
}

void StatusBar::SetIndicatorOn(int id, bool on)
{
    // Ids that were never passed to SetIndicators are ignored.
    auto it = indicators_.find(id);
    if (it != indicators_.end())
        it->second->setText(on ? texts_[id] : QString());
}

bool StatusBar::IsIndicatorOn(int id) const
{
    auto it = indicators_.find(id);
    // An unknown id reads as off.
    return it != indicators_.end() && !it->second->text().isEmpty();
}

void StatusBar::SetIdleText(const QString& text) { message_->setText(text); }

QString StatusBar::MessageText() const
{
    const QString prompt = currentMessage();
    // A temporary message shown through QStatusBar takes precedence; without one, the idle text is
    // shown.
    return prompt.isEmpty() ? message_->text() : prompt;
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat events are skipped, so holding a lock key toggles its indicator once.
        if (!key->isAutoRepeat()) {
            const int id = key->key() == Qt::Key_CapsLock ? kIndicatorCaps
                : key->key() == Qt::Key_NumLock           ? kIndicatorNum
                : key->key() == Qt::Key_ScrollLock        ? kIndicatorScroll
                                                          : 0;
            // The application filter may see one key event for several receivers, so only the
            // delivery to the focus widget toggles.
            if (id && watched == QApplication::focusWidget())
                SetIndicatorOn(id, !IsIndicatorOn(id));
        }
    }
    // The event is always passed on and never consumed here.
    return QStatusBar::eventFilter(watched, event);
}

} // namespace plat
