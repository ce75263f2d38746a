// Exchange between a dialog's members and its controls, run by
// Dialog::UpdateData through the dialog's DoDataExchange(dx).
//
// Showing (save() false) writes each member into its control; doubles
// appear with up to 15 significant digits ("%.15g": 1.0 shows "1").
// Reading (save() true) takes each control into its member, in the order of
// the calls. At the first field that fails, the message box "Enter a number."
// or "Enter a number between %1 and %2." (exclamation icon) is shown through
// the prompter, that field's text is selected and given the focus, and every
// later call does nothing: that field's member and the later ones keep their
// values. UpdateData then returns false.
//
// A number field reads its leading number as strtod does in the C locale
// ("12abc" is 12, " 3.5 m" is 3.5); a field that does not begin with a number
// (an empty one too) fails.
#pragma once

#include <string>

namespace plat {

class Dialog;

// Ids of the messages above in the string table.
constexpr int kIdsEnterNumber = 61713; // "Enter a number."
constexpr int kIdsEnterNumberRange = 61715; // "Enter a number between %1 and %2."

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool save);

    bool save() const { return save_; }
    bool failed() const { return failed_; }

    // Edit (or static, combo edit) text.
    void Text(int id, std::string& value);
    void Text(int id, double& value);
    void Text(int id, int& value);
    // A number with its range: out of range fails and leaves the member as it
    // was.
    void Text(int id, double& value, double min, double max);
    void Text(int id, int& value, int min, int max);
    // The range check of the value read by the Text call just before, which
    // has already stored it: out of range fails, the value stays stored.
    // Nothing happens while showing.
    void MinMax(double value, double min, double max);
    void MinMax(int value, int min, int max);

    // Radio group starting at `firstId`: index of the checked button, -1 none.
    void Radio(int firstId, int& index);
    // Check box: 0 unchecked, 1 checked, 2 indeterminate.
    void Check(int id, int& state);
    // Combo box: the selected index (-1 none), or its text. Showing a text
    // selects the entry equal to it, else the first that begins with it
    // (case-insensitive); with none, a drop-down combo shows the text in its
    // edit and a drop-down list keeps its choice.
    void CBIndex(int id, int& index);
    void CBString(int id, std::string& text);
    // List box: selected index (-1 none) or selected text.
    void LBIndex(int id, int& index);
    void LBString(int id, std::string& text);

    // Shows the message, selects and focuses field `id`, stops the exchange.
    void Fail(int id, const std::string& message);

private:
    bool readNumber(int id, double& out);

    Dialog& dialog_;
    bool save_;
    bool failed_ = false;
    int lastId_ = -1;
};

// "Enter a number between %1 and %2." with the bounds filled in.
std::string RangeMessage(double min, double max);
std::string RangeMessage(int min, int max);

} // namespace plat
