// A dialog built from a dialog template (platform/Resources.h): the base of
// every page and dialog of both programs.
//
// Two uses:
// - pages: Create(parent) builds a hidden child widget of the view; Enter and
//   Escape inside it do nothing, so a page never closes;
// - popups: DoModal() runs a modal dialog and returns its end code; Create()
//   makes a modeless one (hidden until ShowWindow(true)). Their buttons 1 and
//   2 call OnOK() / OnCancel(), as do Enter and Escape and the close box.
//
// Controls are found by id (item(), typed accessors). Pages connect their
// handlers with onClicked/onSelChange/onListClick/... in OnInitDialog.
#pragma once

#include "platform/DialogUnits.h"
#include "platform/Resources.h"

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace plat {

class ComboBox;
class DataExchange;
class DeviceContext;
class DrawArea;
class IconButton;
class ListBox;
class ListView;

// End codes and the ids of the OK and Cancel buttons.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(int templateId);
    ~Dialog() override;

    int templateId() const { return templateId_; }
    const DialogTemplate* dialogTemplate() const { return template_; }
    bool isCreated() const { return created_; }
    bool isChildPage() const;

    // Builds the controls and runs OnInitDialog. The window stays hidden.
    // False when the template is missing (or already created).
    bool Create(QWidget* parent);
    // Runs the dialog modally; its end code (IDOK/IDCANCEL or EndDialog's),
    // -1 when the template is missing.
    int DoModal(QWidget* parent = nullptr);
    // Ends a modal run with `code`, or hides a modeless popup. Does nothing
    // on a child page.
    void EndDialog(int code);
    int endCode() const { return endCode_; }
    // Runs OnDestroy (a page's save prompt) and hides the window; once.
    void DestroyWindow();

    void ShowWindow(bool show);
    void MoveWindow(int x, int y, int width, int height);

    // Controls by id; nullptr when the id is missing or of another kind.
    QWidget* item(int id) const;
    QLineEdit* edit(int id) const; // single-line edit
    QPlainTextEdit* multiEdit(int id) const; // multi-line edit
    ComboBox* comboBox(int id) const;
    ListBox* listBox(int id) const;
    ListView* listView(int id) const;
    IconButton* button(int id) const;
    QCheckBox* checkBox(int id) const;
    QRadioButton* radio(int id) const;
    QLabel* staticText(int id) const;
    QGroupBox* groupBox(int id) const;
    DrawArea* drawArea(int id) const;

    // Window text of any control (edit, static, button, group, combo), as bytes.
    std::string GetItemText(int id) const;
    void SetItemText(int id, const std::string& text);
    void EnableItem(int id, bool enable);
    void ShowItem(int id, bool show);
    // Gives the focus to control `id`; for an edit also selects its whole
    // text and scrolls it into view.
    void FocusItem(int id);
    void SelectItemText(int id);
    // Control rectangle in the dialog's client coordinates.
    QRect ItemRect(int id) const;
    void MoveItem(int id, const QRect& rect);
    void InvalidateItem(int id);

    // Radio groups: the buttons from `firstId` up to the next group start.
    std::vector<int> RadioGroup(int firstId) const;
    int GetCheckedRadio(int firstId) const; // index in the group, -1 none
    void CheckRadio(int firstId, int index); // -1 unchecks all

    // Handlers of control actions (user actions only, except clicks sent by
    // ClickButton). Setting a handler again replaces the previous one.
    void onClicked(int id, std::function<void()> handler); // push button, radio, check box
    void onSelChange(int id, std::function<void()> handler); // combo box, list box
    void onListClick(int id, std::function<void()> handler); // list view left click
    void onEditChange(int id, std::function<void()> handler); // edit text changed (also from code)
    void onPaint(int id, std::function<void(DeviceContext& dc)> handler); // draw area

    // Presses button `id` as the user would (its click handler runs).
    void ClickButton(int id);

    // Data exchange between the members and the controls: save = true reads
    // the controls into the members (false after the first field that fails),
    // save = false shows the members. False (and nothing done) before Create.
    bool UpdateData(bool save = true);

    // Dialog units to pixels with this dialog's font.
    QRect MapDialogRect(const QRect& dialogUnits) const;

protected:
    // Base: shows the members (UpdateData(false)); returns true.
    virtual bool OnInitDialog();
    // Base: UpdateData(true), then EndDialog(IDOK) when it succeeded.
    virtual void OnOK();
    // Base: EndDialog(IDCANCEL).
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange& dx);
    // Client size changes; the first call comes while the dialog is created.
    virtual void OnSize(int cx, int cy);
    virtual void OnShowWindow(bool show);
    virtual void OnDestroy();
    // Mouse on the dialog itself or over a draw area, in client coordinates.
    virtual void OnLButtonDown(const QPoint& pos, Qt::KeyboardModifiers modifiers);
    virtual void OnLButtonUp(const QPoint& pos, Qt::KeyboardModifiers modifiers);
    virtual void OnMouseMove(const QPoint& pos, Qt::MouseButtons buttons);
    virtual void OnMouseWheel(int delta, const QPoint& pos);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void reject() override;
    void accept() override;

private:
    void build(QWidget* parent);
    QWidget* makeControl(const ControlTemplate& control, int index);
    void radioClicked(int id);

    int templateId_;
    const DialogTemplate* template_;
    bool created_ = false;
    bool destroyed_ = false;
    int endCode_ = 0;
    QSize lastSize_ { -1, -1 };
    std::map<int, QWidget*> items_;
    std::map<int, std::function<void()>> clicked_;
    std::map<int, std::function<void()>> selChange_;
    std::map<int, std::function<void()>> listClick_;
    std::map<int, std::function<void()>> editChange_;
    std::map<int, std::pair<QString, std::string>> shownBytes_; // text shown, bytes it came from
};

} // namespace plat
