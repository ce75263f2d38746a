// The application object of Galvora: start-up (splash window, shared small
// image list, the frame with its view and pages) and the application-level
// commands (About, Print Setup).
#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CMainFrame;

namespace plat {
class ImageList;
}

class CGalvoraApp {
public:
    // Results of the component initialisation, with the values the start-up
    // compares against: only kInitOk lets the program start.
    static constexpr long kInitOk = 0; // S_OK
    static constexpr long kInitAlready = 1; // S_FALSE: already initialised

    struct Options {
        int splashPauseMs = 1000; // how long the splash window stays up alone
        bool showFrame = true; // show the frame maximised at the end
    };

    CGalvoraApp();
    explicit CGalvoraApp(Options options);
    ~CGalvoraApp();
    CGalvoraApp(const CGalvoraApp&) = delete;
    CGalvoraApp& operator=(const CGalvoraApp&) = delete;

    // The one live application object, or null.
    static CGalvoraApp* Instance();

    // Runs the start-up with the program's arguments (without the program
    // name). True: run the event loop; false: end the program.
    bool InitInstance(const QStringList& arguments = {});

    CMainFrame* MainFrame() const { return frame_.get(); }
    // The list views' shared 16 x 16 images (one image); never changed by them.
    const plat::ImageList& SmallImageList() const;

    void OnAppAbout();
    // "Print Setup": the printer setup dialog on the session's printer choice,
    // which later prints and previews start from; Cancel keeps the choice.
    void OnFilePrintSetup();

    // The component initialisation of the platform; a test replaces it to
    // force a failure. An empty function restores the real one.
    using ComponentInit = std::function<long()>;
    static void SetComponentInit(ComponentInit init);

private:
    bool ProcessShellCommand(const QStringList& arguments);

    Options options_;
    std::unique_ptr<CMainFrame> frame_;
};
