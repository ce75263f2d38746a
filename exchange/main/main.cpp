#include "exchange/CKestrionDlg.h"
#include "platform/Numbers.h"
#include "platform/SafeSave.h"
#include "res/kestrion/KestrionRegistry.h"

#include <QApplication>

// Kestrion is its dialog: the program ends when the dialog ends.
int main(int argc, char** argv)
{
    // The pictures live in a static library: register them before use.
    Q_INIT_RESOURCE(kestrion);
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Kestrion");
    QApplication::setApplicationVersion("1.0.0.0");
    plat::InitApplicationLocale();
    plat::IgnoreFileSizeLimitSignal();
    kres::RegisterResources();
    CKestrionDlg dialog;
    dialog.DoModal(nullptr);
    dialog.DestroyWindow();
    return 0;
}
