/*
 * Builds Galvora's main window in a fixed order: the constructor sizes the frame, OnCreateClient
 * fills the splitter with the navigation bar and the view, and OnCreate adds the menu,
 * accelerators, toolbar and status bar. Every command is a QAction stored in commands_ by id.
 * MakeCommand fills that map and Command looks actions up in it, so the menu must be built before
 * the toolbar and the View toggles fetch their actions. Bar clicks pass through OnOutBarNotify to
 * the view or to the data exchange tool. Closing the window asks the view's pages about unsaved
 * changes before they are destroyed.
 */
#include "CMainFrame.h"

#include "CGalvoraApp.h"
#include "CGalvoraView.h"
#include "FrameRules.h"
#include "platform/ImageStrip.h"
#include "platform/OutlookBar.h"
#include "platform/Profile.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/ShellOpen.h"
#include "platform/StaticSplitter.h"
#include "platform/StatusBar.h"
#include "platform/TrueColorToolBar.h"
#include "res/AppIds.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <functional>

using namespace res;

namespace {

// Loaded strings are decoded from the local 8-bit encoding.
QString Text(int id) { return QString::fromLocal8Bit(plat::LoadString(id)); }

// Flags the bar is created with: large icons, animated folders, item drags.
constexpr unsigned kBarFlags = 0x1FC;

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/res/icon_%1.png").arg(IDI_PROGRAM)));
    setWindowTitle(Text(IDS_APP_TITLE));
    // The minimum size and the starting size are the same pair of constants.
    setMinimumSize(app::kMinFrameWidth, app::kMinFrameHeight);
    resize(app::kMinFrameWidth, app::kMinFrameHeight);
    // OnCreateClient must run first because BuildMenu, called from OnCreate, connects actions to
    // view_, which OnCreateClient creates.
    OnCreateClient();
    OnCreate();
}

CMainFrame::~CMainFrame() = default;

QRect CMainFrame::OnSizing(const QRect& proposed) { return app::ApplyMinimumFrameSize(proposed); }

QAction* CMainFrame::Command(int id) const
{
    // Returns null for an id that MakeCommand never made. The lambdas that call trigger() on the
    // result use only ids made earlier in BuildMenu or BuildAccelerators.
    auto it = commands_.find(id);
    return it == commands_.end() ? nullptr : it->second;
}

QAction* CMainFrame::MakeCommand(int id, const QString& text)
{
    auto* action = new QAction(text, this);
    // The command's string holds its status-bar prompt and tooltip.
    const QString prompt = Text(id);
    // A prompt of "Print the page\nPrint" gives the status tip "Print the page" and the tooltip
    // "Print". Without a newline the whole string becomes the status tip and no tooltip is set.
    const int cut = prompt.indexOf('\n');
    action->setStatusTip(cut < 0 ? prompt : prompt.left(cut));
    if (cut >= 0)
        action->setToolTip(prompt.mid(cut + 1));
    // Making the same id again replaces the map entry, but the earlier action stays a child of the
    // frame.
    commands_[id] = action;
    return action;
}

bool CMainFrame::OnCreateClient()
{
    splitter_ = new plat::StaticSplitter(2, this);
    view_ = new CGalvoraView;
    splitter_->SetPane(1, view_);

    outBar_ = new plat::OutlookBar(nullptr, kBarFlags);
    splitter_->SetPane(0, outBar_);
    // The bar's notifications get the long result of OnOutBarNotify as their answer.
    outBar_->SetNotifyHandler([this](int code, long data) { return OnOutBarNotify(code, data); });
    const QImage strip(QStringLiteral(":/res/bitmap_%1.png").arg(IDB_BAR_IMAGES));
    outBar_->SetLargeImages(plat::SplitImageStrip(strip, 32, QColor(255, 0, 255)));
    outBar_->SetAnimationTickCount(10);
    outBar_->SetSelectedItemAnimation(200);

    // SetSelFolder below uses the constant kFolderFunctions, not the index this call returns.
    const int tools = outBar_->AddFolder(Text(IDS_FOLDER_TOOLS), 0);
    // The data exchange item uses image 7, the one after the seven function images.
    outBar_->InsertItem(tools, 0, Text(IDS_ITEM_DATA_EXCHANGE), 7, 0);
    const int functions = outBar_->AddFolder(Text(IDS_FOLDER_FUNCTIONS), 0);
    // Item i takes the string id IDS_ITEM_HORIZONTAL + i and image i. Items 0 to 6 are the indices
    // that ShowFunctionPage interprets.
    for (int item = 0; item < 7; ++item)
        outBar_->InsertItem(functions, item, Text(IDS_ITEM_HORIZONTAL + item), item, 0);
    outBar_->SetSelFolder(kFolderFunctions);

    splitter_->SetColumnInfo(0, app::kBarColumnWidth, 0);
    splitter_->SetColumnInfo(1, app::kViewColumnWidth, 0);
    splitter_->RecalcLayout();
    setCentralWidget(splitter_);
    // The view keeps the bar so that its repaint can select the item of the page shown.
    view_->SetOutBar(outBar_);
    view_->setFocus();
    return true;
}

bool CMainFrame::OnCreate()
{
    BuildMenu();
    BuildAccelerators();

    toolBar_ = new plat::TrueColorToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    // These actions come from Command, so BuildMenu must already have made these ids.
    toolBar_->SetButtons({ Command(ID_DATA_EXCHANGE_TOOLS), nullptr, Command(ID_SAVE_AS_EXCEL_FILE),
        Command(ID_SAVE_AS_BMP_IMAGE), Command(ID_SAVE_AS_DXF_FILE), nullptr, Command(ID_APP_ABOUT) });
    toolBar_->LoadTrueColorToolBar(24, QStringLiteral(":/res/bitmap_%1.png").arg(IDB_TOOLBAR));
    addToolBar(Qt::TopToolBarArea, toolBar_);

    statusBar_ = new plat::StatusBar(this);
    statusBar_->SetIndicators({ IDS_INDICATOR_CAPS, IDS_INDICATOR_NUM, IDS_INDICATOR_SCRL });
    statusBar_->SetIdleText(Text(IDS_IDLE_MESSAGE));
    setStatusBar(statusBar_);

    // The toolbar is kept in step in both directions. The menu toggle shows or hides it, and a
    // visibility change made elsewhere updates the check mark. The status bar is linked one way
    // only.
    connect(Command(ID_VIEW_TOOLBAR), &QAction::toggled, toolBar_, &QWidget::setVisible);
    connect(toolBar_, &QToolBar::visibilityChanged, Command(ID_VIEW_TOOLBAR), &QAction::setChecked);
    connect(Command(ID_VIEW_STATUS_BAR), &QAction::toggled, statusBar_, &QWidget::setVisible);
    return true;
}

void CMainFrame::BuildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File(&F)"));
    file->addAction(MakeCommand(ID_FILE_PRINT, QStringLiteral("Print(&P)...\tCtrl+P")));
    file->addAction(MakeCommand(ID_FILE_PRINT_PREVIEW, QStringLiteral("Print Preview(&V)")));
    file->addAction(MakeCommand(ID_FILE_PRINT_SETUP, QStringLiteral("Print Setup(&R)...")));
    file->addSeparator();
    file->addAction(MakeCommand(ID_SAVE_AS_EXCEL_FILE, QStringLiteral("Save As Excel File(&E)...")));
    file->addAction(MakeCommand(ID_SAVE_AS_BMP_IMAGE, QStringLiteral("Save As BMP Image(&B)...")));
    file->addAction(MakeCommand(ID_SAVE_AS_DXF_FILE, QStringLiteral("Save As DXF File(&F)...")));
    file->addSeparator();
    file->addAction(MakeCommand(ID_APP_EXIT, QStringLiteral("Exit(&X)")));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools(&T)"));
    tools->addAction(MakeCommand(ID_DATA_EXCHANGE_TOOLS, QStringLiteral("Data Exchange Tools(&D)...")));

    QMenu* view = menuBar()->addMenu(QStringLiteral("View(&V)"));
    QAction* toolbar = MakeCommand(ID_VIEW_TOOLBAR, QStringLiteral("Toolbar(&T)"));
    QAction* status = MakeCommand(ID_VIEW_STATUS_BAR, QStringLiteral("Status Bar(&S)"));
    // Both toggles start checked, matching bars that are visible when created.
    for (QAction* toggle : { toolbar, status }) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
        view->addAction(toggle);
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    help->addAction(MakeCommand(ID_APP_ABOUT, QStringLiteral("About Galvora(&A)...")));

    // Commands are routed to the view first, then the frame, then the application.
    connect(Command(ID_FILE_PRINT), &QAction::triggered, view_, &CGalvoraView::OnFilePrint);
    connect(Command(ID_FILE_PRINT_PREVIEW), &QAction::triggered, view_, &CGalvoraView::OnFilePrintPreview);
    // The handler does nothing when no application object is live.
    connect(Command(ID_FILE_PRINT_SETUP), &QAction::triggered, this, [] {
        if (CGalvoraApp* app = CGalvoraApp::Instance())
            app->OnFilePrintSetup();
    });
    connect(Command(ID_SAVE_AS_EXCEL_FILE), &QAction::triggered, view_, &CGalvoraView::OnSaveAsExcelFile);
    connect(Command(ID_SAVE_AS_BMP_IMAGE), &QAction::triggered, view_, &CGalvoraView::OnSaveAsBmpImage);
    connect(Command(ID_SAVE_AS_DXF_FILE), &QAction::triggered, view_, &CGalvoraView::OnSaveAsDxfFile);
    // Exit closes the window, so it goes through closeEvent and its save questions.
    connect(Command(ID_APP_EXIT), &QAction::triggered, this, &QWidget::close);
    connect(Command(ID_DATA_EXCHANGE_TOOLS), &QAction::triggered, this, &CMainFrame::OnDataExchangeTools);
    connect(Command(ID_APP_ABOUT), &QAction::triggered, this, [] {
        if (CGalvoraApp* app = CGalvoraApp::Instance())
            app->OnAppAbout();
    });
}

void CMainFrame::BuildAccelerators()
{
    // The accelerators act only while the focus is outside the pages: a page
    // keeps every key for itself, as a dialog does.
    auto key = [this](const QKeySequence& sequence, std::function<void()> run) {
        // Each accelerator is an action with no menu entry, added to the frame so its shortcut is
        // live.
        auto* accelerator = new QAction(this);
        accelerator->setShortcut(sequence);
        connect(accelerator, &QAction::triggered, this, [this, run] {
            // Focus is checked when the key fires, not when the accelerator is made.
            if (!FocusInPage())
                run();
        });
        addAction(accelerator);
    };
    // This key triggers the same action as the menu entry; the "Ctrl+P" in the menu text is only
    // text.
    key(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Command(ID_FILE_PRINT)->trigger(); });
    // New, Open and Save have no menu entry and the document stores nothing:
    // New only re-sends the view's first update, which leaves the pages
    // alone; none of them writes or empties a file.
    QAction* fileNew = MakeCommand(ID_FILE_NEW, QString());
    connect(fileNew, &QAction::triggered, view_, &CGalvoraView::OnInitialUpdate);
    MakeCommand(ID_FILE_OPEN, QString());
    MakeCommand(ID_FILE_SAVE, QString());
    key(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { Command(ID_FILE_NEW)->trigger(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Command(ID_FILE_OPEN)->trigger(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Command(ID_FILE_SAVE)->trigger(); });
    // Edit keys are not taken here: inside a page's fields they stay the
    // fields' own clipboard and undo keys.
    MakeCommand(ID_NEXT_PANE, QString());
    MakeCommand(ID_PREV_PANE, QString());
    // Both directions call SwitchPane, which ignores the step.
    connect(Command(ID_NEXT_PANE), &QAction::triggered, this, [this] { SwitchPane(1); });
    connect(Command(ID_PREV_PANE), &QAction::triggered, this, [this] { SwitchPane(-1); });
    key(QKeySequence(Qt::Key_F6), [this] { Command(ID_NEXT_PANE)->trigger(); });
    key(QKeySequence(Qt::SHIFT | Qt::Key_F6), [this] { Command(ID_PREV_PANE)->trigger(); });
}

bool CMainFrame::FocusInPage() const
{
    // With no focus widget no page matches, so the accelerators act.
    QWidget* focus = QApplication::focusWidget();
    // Page slots are null until the view's first update; null entries are skipped.
    for (int i = 0; i < 4; ++i)
        if (QWidget* page = view_->PageAt(i); page && (page == focus || page->isAncestorOf(focus)))
            return true;
    return false;
}

void CMainFrame::SwitchPane(int)
{
    // With two panes, next and previous both go to the other one.
    if (outBar_->hasFocus() || outBar_->isAncestorOf(QApplication::focusWidget()))
        view_->setFocus();
    else
        outBar_->setFocus();
}

long CMainFrame::OnOutBarNotify(int code, long data)
{
    if (code == plat::OutlookBar::kItemClicked) {
        // The folder is read from the bar when the click arrives; data carries the clicked item's
        // index.
        const int folder = outBar_->GetSelFolder();
        // In the tools folder only item 0 runs anything. Clicks in any folder other than tools or
        // functions are ignored.
        if (folder == kFolderTools && data == 0)
            OnDataExchangeTools();
        else if (folder == kFolderFunctions)
            view_->ShowFunctionPage(kFolderFunctions, int(data));
        return 0;
    }
    // Codes 2 to 4 get 1 without any further action.
    if (code >= 2 && code <= 4)
        return 1;
    return 0;
}

void CMainFrame::OnDataExchangeTools()
{
    // The fallback path is used when the profile holds no entry.
    const std::string fallback = app::DefaultToolPath(app::GetAppDirectory());
    std::string path = plat::GetProfileString("Tools", "DataExchange", fallback);
    // The file dialog appears only when the stored or default path names no existing file. Cancel
    // or an empty choice returns without starting anything.
    if (!QFileInfo::exists(QString::fromLocal8Bit(path))) {
        plat::FileRequest request;
        request.open = true;
        request.filter = app::WidenExecutablePatterns(plat::LoadString(IDS_TOOLS_FILTER));
        request.hideReadOnly = true;
        request.multiSelect = false;
        const plat::FileResult chosen = plat::FileDialog(request);
        if (!chosen.ok || chosen.path().empty())
            return;
        path = chosen.path();
        // The chosen path is stored, so the next start finds it and skips the dialog.
        plat::WriteProfileString("Tools", "DataExchange", path);
    }
    // A start the desktop refuses is not reported.
    plat::ShellOpen(path);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The design pages ask about unsaved changes before the program ends;
    // a cancelled question or a save that did not happen keeps it running.
    if (!view_->AskSavePages()) {
        // Ignoring the event keeps the window and every page open.
        event->ignore();
        return;
    }
    // Once AskSavePages has returned true the pages do not ask again, and DestroyPages acts only
    // once.
    view_->DestroyPages();
    QMainWindow::closeEvent(event);
}
