#include "app/CGalvoraApp.h"
#include "res/Registry.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(galvora);
    QApplication qt(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    res::RegisterResources();

    CGalvoraApp app;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments))
        return 0;
    return qt.exec();
}
