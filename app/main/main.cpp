/*
 * Sets up Qt, the locale, the file-size signal and the resources before the application object
 * exists, then gives InitInstance the arguments without the program name and runs the event loop.
 */
#include "app/CGalvoraApp.h"
#include "platform/Numbers.h"
#include "platform/SafeSave.h"
#include "res/Registry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(galvora);
    QApplication qt(argc, argv);
    plat::InitApplicationLocale();
    plat::IgnoreFileSizeLimitSignal();
    res::RegisterResources();

    CGalvoraApp app;
    // QApplication has taken its own options out of argc/argv by now.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A start that InitInstance refuses still exits with code 0.
    if (!app.InitInstance(arguments))
        return 0;
    return qt.exec();
}
