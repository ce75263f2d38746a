// Small dialog templates the platform tests build dialogs from.
#pragma once

#include "platform/DataExchange.h"
#include "platform/Dialog.h"

#include <string>

namespace testdlg {

constexpr int kPage = 59001; // child page: edits, combo, list box, list view, draw area, buttons
constexpr int kPopup = 59002; // popup with OK/Cancel, radio group, number edit

void Register();

// A page exchanging a text, two doubles with ranges and an int.
class ExchangePage : public plat::Dialog {
public:
    ExchangePage()
        : plat::Dialog(kPage)
    {
    }
    std::string name = "start";
    double first = 1.0;
    double second = 2.0;
    int count = 3;
    bool rangedFirst = false; // check `first` against 0..100 without storing out-of-range values
    bool storedRange = false; // check `second` against 0..999999 after storing it

    void DoDataExchange(plat::DataExchange& dx) override
    {
        dx.Text(1001, name);
        if (rangedFirst)
            dx.Text(1006, first, 0.0, 100.0);
        else
            dx.Text(1006, first);
        dx.Text(1007, second);
        if (storedRange)
            dx.MinMax(second, 0.0, 999999.0);
        dx.Text(1008, count);
    }
};

} // namespace testdlg
