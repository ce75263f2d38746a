/*
 * Carries one run of a dialog's data exchange, in one direction chosen at construction: members to
 * controls when showing, controls to members when saving. Each method records its field in
 * lastId_, so that a MinMax call that follows reports against that field. The first failure sets
 * failed_ and shows a single message. From then on every method returns at once, which is why the
 * order of the calls decides which members are updated.
 */
#include "platform/DataExchange.h"

#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"

#include <QCheckBox>

namespace plat {

namespace {

    // The class library's own texts; a string table may override them.
    std::string text(int id)
    {
        // A non-empty entry in the string table overrides the built-in text.
        std::string s = LoadString(id);
        if (!s.empty())
            return s;
        // Any id other than kIdsEnterNumber falls back to the range text.
        return id == kIdsEnterNumber ? "Enter a number." : "Enter a number between %1 and %2.";
    }

    std::string fillRange(const std::string& low, const std::string& high)
    {
        std::string s = text(kIdsEnterNumberRange);
        // Only the first "%1" and the first "%2" are replaced; for ints 0 and 100 the result is
        // "Enter a number between 0 and 100."
        const std::size_t p1 = s.find("%1");
        if (p1 != std::string::npos)
            s.replace(p1, 2, low);
        const std::size_t p2 = s.find("%2");
        if (p2 != std::string::npos)
            s.replace(p2, 2, high);
        return s;
    }

} // namespace

std::string RangeMessage(double min, double max)
{
    return fillRange(FormatDouble15(min), FormatDouble15(max));
}

std::string RangeMessage(int min, int max) { return fillRange(std::to_string(min), std::to_string(max)); }

DataExchange::DataExchange(Dialog& dialog, bool save)
    : dialog_(dialog)
    , save_(save)
{
}

void DataExchange::Fail(int id, const std::string& message)
{
    // Only the first failure is reported, so the user sees one message per exchange.
    if (failed_)
        return;
    failed_ = true;
    MessageBox(message, MsgButtons::Ok, MsgIcon::Exclamation);
    dialog_.FocusItem(id);
}

void DataExchange::Text(int id, std::string& value)
{
    if (failed_)
        return;
    // Recorded before the direction is chosen, so a MinMax call after this one names this field.
    lastId_ = id;
    if (save_)
        value = dialog_.GetItemText(id);
    else
        dialog_.SetItemText(id, value);
}

bool DataExchange::readNumber(int id, double& out)
{
    bool ok = false;
    // The result of ParseLeadingDouble is used only when ok is set; on failure the caller's member
    // is left alone.
    out = ParseLeadingDouble(dialog_.GetItemText(id), &ok);
    if (!ok)
        Fail(id, text(kIdsEnterNumber));
    return ok;
}

void DataExchange::Text(int id, double& value)
{
    if (failed_)
        return;
    lastId_ = id;
    if (!save_) {
        dialog_.SetItemText(id, FormatDouble15(value));
        return;
    }
    double read = 0;
    if (readNumber(id, read))
        value = read;
}

void DataExchange::Text(int id, int& value)
{
    if (failed_)
        return;
    lastId_ = id;
    if (!save_) {
        dialog_.SetItemText(id, std::to_string(value));
        return;
    }
    bool ok = false;
    const int read = ParseLeadingInt(dialog_.GetItemText(id), &ok);
    if (!ok)
        Fail(id, text(kIdsEnterNumber));
    else
        value = read;
}

void DataExchange::Text(int id, double& value, double min, double max)
{
    if (failed_)
        return;
    lastId_ = id;
    if (!save_) {
        dialog_.SetItemText(id, FormatDouble15(value));
        return;
    }
    double read = 0;
    if (!readNumber(id, read))
        return;
    // The range is checked only after a successful parse, and a value out of range is not stored.
    if (read < min || read > max)
        Fail(id, RangeMessage(min, max));
    else
        value = read;
}

void DataExchange::Text(int id, int& value, int min, int max)
{
    if (failed_)
        return;
    // Starting from the member means that, when showing, the int Text call below writes the member
    // itself. That call also sets lastId_ and reports any parse failure.
    int read = value;
    Text(id, read);
    // When showing, or after a parse failure, there is nothing to check.
    if (failed_ || !save_)
        return;
    if (read < min || read > max)
        Fail(id, RangeMessage(min, max));
    else
        value = read;
}

void DataExchange::MinMax(double value, double min, double max)
{
    // The value was already stored by the earlier Text call, so a failure here only reports and
    // focuses lastId_.
    if (failed_ || !save_)
        return;
    if (value < min || value > max)
        Fail(lastId_, RangeMessage(min, max));
}

void DataExchange::MinMax(int value, int min, int max)
{
    if (failed_ || !save_)
        return;
    if (value < min || value > max)
        Fail(lastId_, RangeMessage(min, max));
}

void DataExchange::Radio(int firstId, int& index)
{
    if (failed_)
        return;
    lastId_ = firstId;
    if (save_)
        index = dialog_.GetCheckedRadio(firstId);
    else
        dialog_.CheckRadio(firstId, index);
}

void DataExchange::Check(int id, int& state)
{
    if (failed_)
        return;
    lastId_ = id;
    QCheckBox* box = dialog_.checkBox(id);
    if (!box)
        return;
    if (save_) {
        // Maps Checked to 1, PartiallyChecked to 2, anything else to 0.
        state = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    } else {
        // The tristate mode is switched on only when showing state 2, so a plain check box cannot
        // be cycled into the indeterminate state by the user.
        box->setTristate(state == 2);
        box->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

void DataExchange::CBIndex(int id, int& index)
{
    if (failed_)
        return;
    lastId_ = id;
    if (ComboBox* box = dialog_.comboBox(id)) {
        if (save_)
            index = box->GetCurSel();
        else
            box->SetCurSel(index);
    }
}

void DataExchange::CBString(int id, std::string& value)
{
    if (failed_)
        return;
    lastId_ = id;
    ComboBox* box = dialog_.comboBox(id);
    if (!box)
        return;
    if (save_) {
        value = box->GetWindowText();
        return;
    }
    // The exact entry first: "COM1" must not pick "COM10" listed before it.
    int found = box->FindStringExact(-1, value);
    // The prefix search runs only when no entry matches exactly.
    if (found < 0)
        found = box->FindString(-1, value);
    if (found >= 0)
        box->SetCurSel(found);
    else
        box->SetWindowText(value);
}

void DataExchange::LBIndex(int id, int& index)
{
    if (failed_)
        return;
    lastId_ = id;
    if (ListBox* box = dialog_.listBox(id)) {
        if (save_)
            index = box->GetCurSel();
        else
            box->SetCurSel(index);
    }
}

void DataExchange::LBString(int id, std::string& value)
{
    if (failed_)
        return;
    lastId_ = id;
    ListBox* box = dialog_.listBox(id);
    if (!box)
        return;
    if (save_) {
        value = box->GetText(box->GetCurSel());
        return;
    }
    const int found = box->FindStringExact(-1, value);
    // Only an exact match is looked for; with none, -1 is passed to SetCurSel.
    box->SetCurSel(found);
}

} // namespace plat
