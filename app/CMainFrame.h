// Galvora's main window: menu, accelerators, toolbar and status bar around a
// static splitter holding the navigation bar and the page-hosting view. It is
// the switchboard between the bar and the view, and starts the data exchange
// tool.
#pragma once

#include <QMainWindow>
#include <map>
#include <vector>

class QAction;
class CGalvoraView;

namespace plat {
class OutlookBar;
class StaticSplitter;
class StatusBar;
class TrueColorToolBar;
}

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Bar folders.
    static constexpr int kFolderTools = 0;
    static constexpr int kFolderFunctions = 1;

    // Builds the whole frame (client area, toolbar, status bar), 850 x 610.
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The bar's notification: code 1 runs the clicked item of the open folder;
    // codes 2 to 4 answer 1, every other code 0.
    long OnOutBarNotify(int code, long data);
    // Starts the data exchange tool, asking for it when the stored path holds
    // nothing.
    void OnDataExchangeTools();
    // The minimum-size rule applied to a proposed frame rectangle.
    static QRect OnSizing(const QRect& proposed);

    CGalvoraView* View() const { return view_; }
    plat::OutlookBar* OutBar() const { return outBar_; }
    plat::StatusBar* StatusBar() const { return statusBar_; }
    plat::TrueColorToolBar* ToolBar() const { return toolBar_; }
    plat::StaticSplitter* Splitter() const { return splitter_; }
    // The action of a command id (menu, toolbar or accelerator); null if none.
    QAction* Command(int id) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool OnCreateClient();
    bool OnCreate();
    QAction* MakeCommand(int id, const QString& text);
    void BuildMenu();
    void BuildAccelerators();
    void SwitchPane(int step);
    bool FocusInPage() const;

    plat::StaticSplitter* splitter_ = nullptr;
    plat::OutlookBar* outBar_ = nullptr;
    plat::StatusBar* statusBar_ = nullptr;
    plat::TrueColorToolBar* toolBar_ = nullptr;
    CGalvoraView* view_ = nullptr;
    std::map<int, QAction*> commands_;
};
