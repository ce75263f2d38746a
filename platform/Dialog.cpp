/*
 * Builds a QDialog from the dialog template found by its id. build creates a widget for each
 * template control, keeps the first widget for each id, and connects the controls' signals to
 * handler maps filled through onClicked, onSelChange, onListClick and onEditChange. A dialog is
 * built once, by Create when modeless or by DoModal; after building, OnInitDialog loads the data
 * into the controls, and OnOK saves it back and ends the dialog only when the exchange succeeds.
 * Child templates are pages inside a parent widget: Enter, Escape, close and EndDialog never end
 * them unless they run modally. The item text accessors convert between bytes and display text and
 * remember what they set, so unchanged text returns the exact bytes given. Qt events are passed on
 * to the overridable On* hooks, which do nothing by default.
 */
#include "platform/Dialog.h"

#include "platform/ComboBox.h"
#include "platform/ControlFactory.h"
#include "platform/DataExchange.h"
#include "platform/DrawArea.h"
#include "platform/IconButton.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"
#include "platform/TextBytes.h"
#include "platform/VectorState.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace plat {

// The template may still be null here; Create and DoModal look it up again.
Dialog::Dialog(int templateId)
    : QDialog(nullptr)
    , templateId_(templateId)
    , template_(FindDialogTemplate(templateId))
{
}

Dialog::~Dialog() = default;

// Without a template the dialog counts as a top-level one.
bool Dialog::isChildPage() const { return template_ && template_->child; }

QRect Dialog::MapDialogRect(const QRect& r) const
{
    return MapDialogUnits(r.x(), r.y(), r.width(), r.height());
}

// template_ must be non-null, because it is dereferenced without a check.
void Dialog::build(QWidget* parent)
{
    const DialogTemplate& t = *template_;
    // A page becomes a plain widget inside its parent and can be resized; a top-level dialog gets
    // its own fixed-size window with the template's caption.
    if (t.child) {
        setParent(parent, Qt::Widget);
    } else {
        setParent(
            parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setWindowTitle(QString::fromLocal8Bit(t.caption));
    }
    setFont(DialogFont());
    setMouseTracking(true);
    const QRect size = MapDialogUnits(0, 0, t.cx, t.cy);
    if (t.child)
        resize(size.size());
    else
        setFixedSize(size.size());

    // The index counts every template control, including those CreateControl rejects, so each
    // object name ends in the control's position in the template.
    int index = 0;
    std::vector<QWidget*> groups;
    for (const ControlTemplate& control : t.controls) {
        QWidget* w = makeControl(control, index++);
        if (!w)
            continue;
        if (control.kind == ControlKind::GroupBox)
            groups.push_back(w);
        if (control.style & kHidden)
            w->hide();
        if (control.style & kDisabled)
            w->setEnabled(false);
        // The first control with a given id wins, and id -1 is never stored, so item() cannot
        // reach controls with that id.
        if (control.id != -1 && !items_.count(control.id))
            items_[control.id] = w;
    }
    // Group frames lie beneath every other control, a later frame above an
    // earlier one, so an overlapping frame never strikes through a caption.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        (*it)->lower();
    // created_ is set before OnSize so the page can lay out its controls. Recording lastSize_
    // stops the first resize event at this same size from calling OnSize a second time.
    created_ = true;
    lastSize_ = this->size();
    OnSize(lastSize_.width(), lastSize_.height());
}

QWidget* Dialog::makeControl(const ControlTemplate& c, int index)
{
    // Controls that CreateControl cannot make are skipped without an entry.
    QWidget* w = CreateControl(c, this);
    if (!w)
        return nullptr;
    w->setObjectName(QStringLiteral("ctl%1_%2").arg(c.id).arg(index));
    const int id = c.id;
    // A copy runs, so a handler may replace itself while it runs.
    auto run = [](const std::map<int, std::function<void()>>& handlers, int key) {
        auto it = handlers.find(key);
        if (it == handlers.end() || !it->second)
            return;
        const std::function<void()> handler = it->second;
        // The handler may compute; painting may have left the AVX upper
        // state set, which slows every SSE instruction of that work.
        ClearUpperVectorState();
        handler();
    };
    // The first matching cast decides which signal is used; labels, group boxes and other kinds
    // get no connection.
    if (auto* b = qobject_cast<IconButton*>(w)) {
        // A clicked handler registered for the id takes precedence over the built-in OK and Cancel
        // behaviour.
        connect(b, &QPushButton::clicked, this, [this, id, run] {
            if (clicked_.count(id))
                run(clicked_, id);
            else if (id == kIdOk)
                OnOK();
            else if (id == kIdCancel)
                OnCancel();
        });
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        connect(e, &QLineEdit::textChanged, this, [this, id, run] { run(editChange_, id); });
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        connect(m, &QPlainTextEdit::textChanged, this, [this, id, run] { run(editChange_, id); });
    } else if (auto* l = qobject_cast<ListBox*>(w)) {
        connect(l, &ListBox::selChange, this, [this, id, run] { run(selChange_, id); });
    } else if (auto* cb = qobject_cast<ComboBox*>(w)) {
        connect(cb, &ComboBox::selChange, this, [this, id, run] { run(selChange_, id); });
    } else if (auto* lv = qobject_cast<ListView*>(w)) {
        connect(lv, &ListView::click, this, [this, id, run] { run(listClick_, id); });
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        // Radios go through radioClicked so the group's checks are set before the handler runs.
        connect(r, &QRadioButton::clicked, this, [this, id] { radioClicked(id); });
    } else if (auto* x = qobject_cast<QCheckBox*>(w)) {
        connect(x, &QCheckBox::clicked, this, [this, id, run] { run(clicked_, id); });
    }
    return w;
}

// Worked example: with controls [radio A (kGroup), radio B, radio C], clicking C walks back from C
// to B and then to A, where the walk stops at index 0. RadioGroup(A) is {A, B, C}, so C is checked
// and A and B are cleared. The walk also stops at a radio that has kGroup or whose predecessor is
// not a radio. When the id appears more than once, the first match is used.
void Dialog::radioClicked(int id)
{
    // Find the group this radio belongs to and keep exactly this one checked.
    const std::vector<ControlTemplate>& controls = template_->controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id != id)
            continue;
        std::size_t first = i;
        while (
            first > 0 && !(controls[first].style & kGroup) && controls[first - 1].kind == ControlKind::Radio)
            --first;
        for (int member : RadioGroup(controls[first].id))
            if (QRadioButton* r = radio(member))
                r->setChecked(member == id);
        break;
    }
    auto it = clicked_.find(id);
    if (it != clicked_.end() && it->second) {
        // As in makeControl, a copy runs, and the AVX upper state is cleared before the handler's
        // work.
        const std::function<void()> handler = it->second;
        ClearUpperVectorState();
        handler();
    }
}

bool Dialog::Create(QWidget* parent)
{
    // Looked up again here: a page may be constructed before the resource
    // tables are registered.
    if (!template_)
        template_ = FindDialogTemplate(templateId_);
    // Returns false with no template or when the dialog is already built, so a second Create does
    // nothing.
    if (!template_ || created_)
        return false;
    build(parent);
    // The page stays hidden until the caller shows it; OnInitDialog runs after the controls exist.
    hide();
    OnInitDialog();
    return true;
}

int Dialog::DoModal(QWidget* parent)
{
    if (!template_)
        template_ = FindDialogTemplate(templateId_);
    if (!template_)
        return -1;
    // Controls are built and initialised only on the first call; later calls show the same
    // controls again without another OnInitDialog.
    if (!created_) {
        if (template_->child) {
            // A child template run modally still gets a window of its own.
            build(nullptr);
            // A child template is built without a parent and then reparented as a Qt::Dialog
            // window.
            setParent(parent, Qt::Dialog);
        } else {
            build(parent);
        }
        OnInitDialog();
    }
    setModal(true);
    // Cancel is preset so a dialog closed without EndDialog records Cancel; the value returned is
    // the code exec gives, which is whatever done() received.
    endCode_ = kIdCancel;
    const int code = exec();
    return code;
}

void Dialog::EndDialog(int code)
{
    // A modeless page ignores EndDialog.
    if (isChildPage() && !isModal())
        return;
    endCode_ = code;
    QDialog::done(code);
}

void Dialog::DestroyWindow()
{
    // Runs only once, and only after building; the widget is hidden, not deleted.
    if (destroyed_ || !created_)
        return;
    destroyed_ = true;
    OnDestroy();
    hide();
}

void Dialog::ShowWindow(bool show)
{
    setVisible(show);
    // Only top-level windows are raised and activated; a page is just made visible.
    if (show && !isChildPage()) {
        raise();
        activateWindow();
    }
}

void Dialog::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

// Null for unknown ids; each typed accessor below is also null when the widget is of another type.
QWidget* Dialog::item(int id) const
{
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
}

QLineEdit* Dialog::edit(int id) const { return qobject_cast<QLineEdit*>(item(id)); }
QPlainTextEdit* Dialog::multiEdit(int id) const { return qobject_cast<QPlainTextEdit*>(item(id)); }
ComboBox* Dialog::comboBox(int id) const { return qobject_cast<ComboBox*>(item(id)); }
ListBox* Dialog::listBox(int id) const { return qobject_cast<ListBox*>(item(id)); }
ListView* Dialog::listView(int id) const { return qobject_cast<ListView*>(item(id)); }
IconButton* Dialog::button(int id) const { return qobject_cast<IconButton*>(item(id)); }
QCheckBox* Dialog::checkBox(int id) const { return qobject_cast<QCheckBox*>(item(id)); }
QRadioButton* Dialog::radio(int id) const { return qobject_cast<QRadioButton*>(item(id)); }
QLabel* Dialog::staticText(int id) const { return qobject_cast<QLabel*>(item(id)); }
QGroupBox* Dialog::groupBox(int id) const { return qobject_cast<QGroupBox*>(item(id)); }
DrawArea* Dialog::drawArea(int id) const { return qobject_cast<DrawArea*>(item(id)); }

std::string Dialog::GetItemText(int id) const
{
    // Combo boxes keep their own text handling and skip the cache.
    if (auto* c = comboBox(id))
        return c->GetWindowText();
    QString shown;
    bool multiLine = false;
    if (auto* e = edit(id))
        shown = e->text();
    else if (auto* m = multiEdit(id)) {
        shown = m->toPlainText();
        multiLine = true;
    } else if (auto* l = staticText(id))
        shown = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(item(id)))
        shown = b->text();
    else if (auto* g = groupBox(id))
        shown = g->title();
    else
        return std::string();
    // Unchanged since it was set: the very bytes given, whatever they were.
    auto cached = shownBytes_.find(id);
    // When the widget still shows what SetItemText left in it, the original bytes are returned, so
    // bytes that the display conversion would alter survive a round trip.
    if (cached != shownBytes_.end() && cached->second.first == shown)
        return cached->second.second;
    if (multiLine)
        shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); // lines of a multi-line edit end CR LF
    // Any other kind of item gives an empty string.
    return FromDisplay(shown);
}

void Dialog::SetItemText(int id, const std::string& bytes)
{
    QString text = ToDisplay(bytes);
    if (auto* e = edit(id)) {
        e->setText(text);
        // The text is read back after setting, so the cache compares against what the widget
        // actually holds.
        text = e->text();
    } else if (auto* m = multiEdit(id)) {
        // Multi-line bytes use CR LF; the widget is given LF, and GetItemText turns LF back into
        // CR LF.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m->setPlainText(text);
        text = m->toPlainText();
    } else if (auto* l = staticText(id))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(item(id)))
        b->setText(text);
    else if (auto* g = groupBox(id))
        g->setTitle(text);
    else if (auto* c = comboBox(id)) {
        // A combo box is handed the bytes directly and nothing is cached; unknown items are left
        // unchanged.
        c->SetWindowText(bytes);
        return;
    } else
        return;
    shownBytes_[id] = { text, bytes };
}

void Dialog::EnableItem(int id, bool enable)
{
    if (QWidget* w = item(id))
        w->setEnabled(enable);
}

void Dialog::ShowItem(int id, bool show)
{
    if (QWidget* w = item(id))
        w->setVisible(show);
}

void Dialog::FocusItem(int id)
{
    QWidget* w = item(id);
    if (!w)
        return;
    w->setFocus(Qt::OtherFocusReason);
    // Focusing an edit also selects its whole text.
    SelectItemText(id);
}

void Dialog::SelectItemText(int id)
{
    if (auto* e = edit(id)) {
        e->selectAll(); // caret at the end, the text scrolled into view
    } else if (auto* m = multiEdit(id)) {
        m->selectAll();
        m->ensureCursorVisible();
    }
}

QRect Dialog::ItemRect(int id) const
{
    QWidget* w = item(id);
    return w ? w->geometry() : QRect();
}

void Dialog::MoveItem(int id, const QRect& rect)
{
    if (QWidget* w = item(id))
        w->setGeometry(rect);
}

void Dialog::InvalidateItem(int id)
{
    if (QWidget* w = item(id))
        w->update();
}

// Returns an empty list when firstId is not a radio. Otherwise the run goes from that radio up to
// the next control that is not a radio or that carries kGroup. For example, [A (kGroup), B, C
// (kGroup)] with A gives {A, B}.
std::vector<int> Dialog::RadioGroup(int firstId) const
{
    std::vector<int> ids;
    if (!template_)
        return ids;
    const std::vector<ControlTemplate>& controls = template_->controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id != firstId || controls[i].kind != ControlKind::Radio)
            continue;
        ids.push_back(firstId);
        for (std::size_t k = i + 1; k < controls.size(); ++k) {
            if (controls[k].kind != ControlKind::Radio || (controls[k].style & kGroup))
                break;
            ids.push_back(controls[k].id);
        }
        break;
    }
    return ids;
}

// The index is the position within the group, or -1 when none is checked.
int Dialog::GetCheckedRadio(int firstId) const
{
    const std::vector<int> ids = RadioGroup(firstId);
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (QRadioButton* r = radio(ids[i]); r && r->isChecked())
            return static_cast<int>(i);
    return -1;
}

// An index outside the group unchecks every radio.
void Dialog::CheckRadio(int firstId, int index)
{
    const std::vector<int> ids = RadioGroup(firstId);
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (QRadioButton* r = radio(ids[i]))
            r->setChecked(static_cast<int>(i) == index);
}

// A new handler replaces any earlier one for the id; a null function is skipped when the signal
// fires.
void Dialog::onClicked(int id, std::function<void()> handler) { clicked_[id] = std::move(handler); }
void Dialog::onSelChange(int id, std::function<void()> handler) { selChange_[id] = std::move(handler); }
void Dialog::onListClick(int id, std::function<void()> handler) { listClick_[id] = std::move(handler); }
void Dialog::onEditChange(int id, std::function<void()> handler) { editChange_[id] = std::move(handler); }

// The item must already exist, so this works only after Create or DoModal; otherwise the call does
// nothing.
void Dialog::onPaint(int id, std::function<void(DeviceContext& dc)> handler)
{
    if (DrawArea* area = drawArea(id))
        area->SetPaintHandler(std::move(handler));
}

void Dialog::ClickButton(int id)
{
    if (auto* b = qobject_cast<QAbstractButton*>(item(id)))
        b->click();
}

bool Dialog::UpdateData(bool save)
{
    // Returns false before building, and also when the exchange reports a failure.
    if (!created_)
        return false; // no controls to exchange with yet
    DataExchange dx(*this, save);
    DoDataExchange(dx);
    return !dx.failed();
}

bool Dialog::OnInitDialog()
{
    // false pushes the data into the controls.
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    // The dialog stays open when the exchange fails.
    if (UpdateData(true))
        EndDialog(kIdOk);
}

void Dialog::OnCancel() { EndDialog(kIdCancel); }

void Dialog::DoDataExchange(DataExchange&) { }
void Dialog::OnSize(int, int) { }
void Dialog::OnShowWindow(bool) { }
void Dialog::OnDestroy() { }
void Dialog::OnLButtonDown(const QPoint&, Qt::KeyboardModifiers) { }
void Dialog::OnLButtonUp(const QPoint&, Qt::KeyboardModifiers) { }
void Dialog::OnMouseMove(const QPoint&, Qt::MouseButtons) { }
void Dialog::OnMouseWheel(int, const QPoint&) { }

void Dialog::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Enter clicks the focused button if it belongs to this dialog. Otherwise a top-level dialog
    // clicks the first push button marked kDefaultButton whose id is not OK, and with none found
    // it runs OnOK.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        // Enter presses the button that has the focus.
        if (auto* b = qobject_cast<QAbstractButton*>(focusWidget()); b && isAncestorOf(b)) {
            b->click();
            return;
        }
        if (isChildPage())
            return; // a page never closes
        for (const ControlTemplate& c : template_->controls)
            if (c.kind == ControlKind::PushButton && (c.style & kDefaultButton) && c.id != kIdOk) {
                ClickButton(c.id);
                return;
            }
        OnOK();
        return;
    }
    if (key == Qt::Key_Escape) {
        // Escape is accepted even on a page, so it never reaches the parent.
        event->accept();
        if (!isChildPage())
            OnCancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    // The close is always refused here; a top-level dialog closes only through OnCancel, via
    // EndDialog, so closing with the window button behaves like Cancel.
    event->ignore();
    if (!isChildPage() && isVisible())
        OnCancel();
}

// Qt's reject and accept are routed to OnCancel and OnOK, so closing through Qt also goes through
// the data exchange and EndDialog.
void Dialog::reject()
{
    if (!isChildPage())
        OnCancel();
}

void Dialog::accept()
{
    if (!isChildPage())
        OnOK();
}

void Dialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // OnSize is called only after building, and only when the size has actually changed.
    if (!created_ || size() == lastSize_)
        return;
    lastSize_ = size();
    OnSize(lastSize_.width(), lastSize_.height());
}

void Dialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Events from the window system, such as restoring a minimised window, do not call
    // OnShowWindow.
    if (!event->spontaneous())
        OnShowWindow(true);
}

void Dialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        OnShowWindow(false);
}

void Dialog::mousePressEvent(QMouseEvent* event)
{
    // Only the left button is forwarded, and the base handler still runs afterwards.
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint(), event->modifiers());
    QDialog::mousePressEvent(event);
}

void Dialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->position().toPoint(), event->modifiers());
    QDialog::mouseReleaseEvent(event);
}

void Dialog::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(event->position().toPoint(), event->buttons());
    QDialog::mouseMoveEvent(event);
}

void Dialog::wheelEvent(QWheelEvent* event)
{
    // Only the vertical wheel delta is forwarded; accepting the event keeps it from reaching the
    // parent.
    OnMouseWheel(event->angleDelta().y(), event->position().toPoint());
    event->accept();
}

} // namespace plat
