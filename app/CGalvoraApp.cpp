/*
 * Runs the program's start-up in a fixed order: component initialisation, splash, shared image
 * list, application names, a pause, the command-line check, and then building and showing the
 * frame. A file-scope pointer records the live application object, and the frame's menu handlers
 * reach the About and Print Setup commands through it. frame_ exists only after
 * ProcessShellCommand has succeeded, so MainFrame and both commands depend on InitInstance having
 * run. The component initialisation can be replaced through a static hook.
 */
#include "CGalvoraApp.h"

#include "CAboutDlg.h"
#include "CGalvoraView.h"
#include "CMainFrame.h"
#include "CSplash.h"
#include "platform/Printing.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "res/AppIds.h"
#include "res/AppImages.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

using namespace res;

namespace {

CGalvoraApp* g_app = nullptr;

// Nothing needs initialising on this platform; the hook lets a test fail it.
CGalvoraApp::ComponentInit& ComponentInitHook()
{
    // This function-local static is built on first use and is shared by SetComponentInit and
    // InitializeComponents. An empty function means the default.
    static CGalvoraApp::ComponentInit hook;
    return hook;
}

long InitializeComponents()
{
    const auto& hook = ComponentInitHook();
    // An empty hook counts as success. Any other result, kInitAlready included, stops the
    // start-up.
    return hook ? hook() : CGalvoraApp::kInitOk;
}

} // namespace

CGalvoraApp::CGalvoraApp()
    : CGalvoraApp(Options {})
{
}

CGalvoraApp::CGalvoraApp(Options options)
    : options_(options)
{
    // A second application object takes over the pointer; the destructor clears the pointer only
    // while it still refers to this object.
    g_app = this;
}

CGalvoraApp::~CGalvoraApp()
{
    // The frame goes first, so Instance still returns this object while the frame and its view are
    // torn down.
    frame_.reset();
    if (g_app == this)
        g_app = nullptr;
}

CGalvoraApp* CGalvoraApp::Instance() { return g_app; }

void CGalvoraApp::SetComponentInit(ComponentInit init) { ComponentInitHook() = std::move(init); }

bool CGalvoraApp::InitInstance(const QStringList& arguments)
{
    if (InitializeComponents() != kInitOk) {
        plat::MessageBoxId(IDS_COM_INIT_FAILED, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return false;
    }

    CSplash splash;
    // The splash object is local, so it lasts until InitInstance returns, covering the pause and
    // the building of the frame.
    splash.Create(IDB_SPLASH);

    res::SmallImageList();

    QCoreApplication::setOrganizationName(QStringLiteral("Torvalen"));
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(plat::LoadString(IDS_APP_TITLE)));

    // The pause blocks the GUI thread; a value of zero or less skips it.
    if (options_.splashPauseMs > 0)
        QThread::msleep(options_.splashPauseMs);

    // On failure frame_ stays null and none of the steps below runs.
    if (!ProcessShellCommand(arguments))
        return false;

    if (options_.showFrame) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // The frame is centred on the screen's available area before it is maximised.
            QRect placed = frame_->frameGeometry();
            placed.moveCenter(screen->availableGeometry().center());
            frame_->move(placed.topLeft());
        }
        frame_->showMaximized();
    }
    // The title is set even when showFrame is false.
    frame_->setWindowTitle(QString::fromLocal8Bit(plat::LoadString(IDS_MAIN_TITLE)));
    frame_->update();
    return true;
}

bool CGalvoraApp::ProcessShellCommand(const QStringList& arguments)
{
    // A file named on the command line becomes the (empty) document: it must
    // open, but nothing is read from it.
    for (const QString& argument : arguments) {
        // Arguments beginning with '-' are skipped. Every other argument must open read-only, and
        // the first one that fails stops the start-up. With no arguments the frame is built at
        // once.
        if (argument.startsWith('-'))
            continue;
        QFile document(argument);
        if (!document.open(QIODevice::ReadOnly)) {
            plat::MessageBox("Failed to open document.", plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
            return false;
        }
    }
    frame_ = std::make_unique<CMainFrame>();
    // The view's first update creates its pages.
    frame_->View()->OnInitialUpdate();
    return true;
}

const plat::ImageList& CGalvoraApp::SmallImageList() const { return res::SmallImageList(); }

void CGalvoraApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal(frame_.get());
}

void CGalvoraApp::OnFilePrintSetup()
{
    // The choice stays for the session: the next print dialog and preview
    // start from it.
    plat::PrintSetup(frame_.get());
}
