// Compute on the compute page, as a user reaches it: "Import(&D)..." of a
// cross-section file, "Import(&M)..." of a measurement file, then
// "Compute(&C)" on the real page (offscreen), so the design outline, the
// segment grid and the area overlay all see the input. The input holds the
// design file, a line beginning "#measured", then the measurement file;
// without that line the whole input is both files.
#include "FuzzInput.h"

#include "compute/CComputePage.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "res/ComputeIds.h"
#include "res/Registry.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <fstream>
#include <memory>
#include <string>

namespace {

// Answers each file dialog with the next file and every message with OK.
class Answers : public plat::Prompter {
public:
    std::string next;
    int Message(const plat::MessageRequest&) override { return plat::IDOK; }
    plat::FileResult File(const plat::FileRequest&) override
    {
        plat::FileResult r;
        r.ok = true;
        r.paths = { next };
        return r;
    }
};

struct Shown {
    QWidget host;
    CComputePage page;
};

QTemporaryDir* folder = nullptr;
Answers* answers = nullptr;

void Write(const std::string& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

// Outside the C-linkage functions: the resource's initialiser has C++ linkage.
static void InitResources() { Q_INIT_RESOURCE(galvora); }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InitResources();
    // These live as long as the process. The settings are read from the
    // temporary folder, never the user's.
    folder = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", folder->path().toLocal8Bit());
    new QApplication(*argc, *argv);
    plat::InitApplicationLocale();
    res::RegisterResources();
    answers = new Answers;
    plat::SetPrompter(answers);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::Bytes(data, size);
    // The line "#measured", whatever its line end.
    std::string_view design = bytes, measured = bytes;
    if (const std::size_t at = bytes.find("\n#measured"); at != std::string_view::npos) {
        const std::size_t next = bytes.find('\n', at + 1);
        design = bytes.substr(0, at + 1);
        measured = next == std::string_view::npos ? std::string_view() : bytes.substr(next + 1);
    }
    const std::string path = folder->path().toStdString();
    const std::string designPath = path + "/design.TLN", measuredPath = path + "/measured.obs";
    Write(designPath, design);
    Write(measuredPath, measured);

    // A new page for each input, so that an input gives the same run alone.
    auto shown = std::make_unique<Shown>();
    shown->host.resize(1100, 720);
    FUZZ_CHECK(shown->page.Create(&shown->host));
    shown->page.MoveWindow(0, 0, 1100, 720);
    shown->host.show();
    shown->page.ShowWindow(true);
    CComputePage& p = shown->page;
    answers->next = designPath;
    p.ClickButton(res::IDC_IMPORT_DESIGN);
    answers->next = measuredPath;
    p.ClickButton(res::IDC_IMPORT_MEASURE);
    p.ClickButton(res::IDC_COMPUTE);

    const compute::ComputeModel& m = p.Model();
    FUZZ_CHECK(m.DesignX.size() == m.DesignY.size());
    if (m.SelectedDesign >= 0 && !m.DesignX.empty() && !m.MeasuredX.empty()) {
        FUZZ_CHECK(m.Deviations.size() == m.MeasuredX.size());
        FUZZ_CHECK(m.FootX.size() == m.Deviations.size());
        // Areas are never negative.
        FUZZ_CHECK(!(m.DesignArea < 0) && !(m.MeasureArea < 0) && !(m.FillArea < 0));
    }
    QApplication::processEvents();
    return 0;
}
