// The cross-section page showing one long section: a .TLN of N rows and one
// of 4N are imported through the page's button and painted, in the same run,
// and the report ends with the ratio of their times.
//
// With a file argument it imports that file once and prints the peak memory:
//   bench_TransectPageRows FILE.TLN      (bench/make_large_inputs.py writes one)
#include "design/CTransectPage.h"
#include "platform/ListView.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "res/DesignIds.h"
#include "res/Registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Answers the open dialog with one file and every message with OK.
class FilePrompter : public plat::Prompter {
public:
    std::string path;
    int Message(const plat::MessageRequest&) override { return plat::IDOK; }
    plat::FileResult File(const plat::FileRequest&) override
    {
        plat::FileResult r;
        r.ok = true;
        r.paths = { path };
        r.filterIndex = 1;
        return r;
    }
};

// One closed outline of `rows` short lines round a circle, as a long
// measured-looking section would be.
void WriteSection(const QString& path, int rows)
{
    std::string bytes = ">>Long," + std::to_string(rows) + "\r\r\n";
    auto point = [rows](int i) {
        const double a = 6.283185307179586 * (i % rows) / rows;
        return plat::Format("%.4f,%.4f", 5 * std::sin(a), 5 * std::cos(a));
    };
    for (int i = 0; i < rows; ++i)
        bytes += "P" + std::to_string(i) + "," + point(i) + ",0,P" + std::to_string(i + 1) + ","
            + point(i + 1) + ",,\r\r\n";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Imports `path` into the page and paints it; returns the milliseconds.
qint64 ImportAndPaint(design::CTransectPage& page, FilePrompter& prompter, const QString& path)
{
    prompter.path = path.toStdString();
    QElapsedTimer clock;
    clock.start();
    page.ClickButton(res::IDC_IMPORT);
    page.repaint();
    QApplication::processEvents();
    return clock.elapsed();
}

long PeakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(galvora);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    plat::InitApplicationLocale();
    res::RegisterResources();
    FilePrompter prompter;
    plat::SetPrompter(&prompter);

    QWidget host;
    host.resize(1000, 700);
    design::CTransectPage page;
    page.Create(&host);
    page.ShowWindow(true);
    host.show();
    QApplication::processEvents();

    if (argc == 2) {
        const long before = PeakKilobytes();
        const qint64 ms = ImportAndPaint(page, prompter, QString::fromLocal8Bit(argv[1]));
        std::printf("%d rows in %lld ms; peak %ld kB (%ld kB before the import)\n",
            page.ElementList()->GetItemCount(), static_cast<long long>(ms), PeakKilobytes(), before);
        return 0;
    }

    QTemporaryDir dir;
    const int n = 25000;
    const QString small = dir.filePath("small.TLN"), large = dir.filePath("large.TLN");
    WriteSection(small, n);
    WriteSection(large, 4 * n);
    ImportAndPaint(page, prompter, small); // warm up
    qint64 t1 = 0, t4 = 0;
    for (int i = 0; i < 3; ++i) {
        t1 += ImportAndPaint(page, prompter, small);
        t4 += ImportAndPaint(page, prompter, large);
    }
    const double ratio = static_cast<double>(t4) / static_cast<double>(std::max<qint64>(t1, 1));
    std::printf("cross-section page, %d rows: %lld ms; %d rows: %lld ms; ratio %.2f (linear ~4, limit 5)\n",
        n, static_cast<long long>(t1 / 3), 4 * n, static_cast<long long>(t4 / 3), ratio);
    return ratio <= 5.0 ? 0 : 1;
}
