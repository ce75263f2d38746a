#include "app/CGalvoraApp.h"
#include "platform/Numbers.h"
#include "res/Registry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(galvora);
    QApplication qt(argc, argv);
    plat::InitApplicationLocale();
    res::RegisterResources();

    CGalvoraApp app;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments))
        return 0;
    return qt.exec();
}
