#include "platform/Numbers.h"
#include "res/kestrion/KestrionRegistry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    plat::InitApplicationLocale();
    kres::RegisterResources();
    return 0;
}
