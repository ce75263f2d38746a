// The one seam through which the programs talk to the user in a blocking way:
// message boxes and file open/save dialogs. Pages never build a QMessageBox or
// QFileDialog themselves; they call the functions below, which go to the
// current prompter. The default prompter shows real Qt dialogs; tests install
// a scripted one (tests/support/ScriptedPrompter.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plat {

// Results of a message box, with the values the pages compare against.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Stop, Exclamation, Question, Information };

struct MessageRequest {
    std::string text; // bytes in the local 8-bit encoding
    std::string caption; // empty: the application's name
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};

struct FileRequest {
    bool open = true; // open dialog, otherwise save dialog
    std::string title; // empty: "Open" / "Save As"
    std::string filter; // "Label|*.ext|Label|*.a;*.b||"
    int filterIndex = 1; // 1-based filter preselected
    std::string defaultExt; // appended on save when the name has none ("txt", no dot)
    std::string initialName; // file name proposed in the name field
    std::string initialDir; // folder shown first; empty: the current one
    bool overwritePrompt = false; // save: ask before replacing an existing file
    bool hideReadOnly = true; // the read-only check box is never shown here
    bool multiSelect = false; // open: several files may be chosen
};

struct FileResult {
    bool ok = false; // false when the user cancelled
    std::vector<std::string> paths; // chosen paths (one unless multiSelect)
    int filterIndex = 1; // 1-based filter chosen by the user
    std::string path() const { return paths.empty() ? std::string() : paths.front(); }
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows a message box; returns IDOK, IDCANCEL, IDYES or IDNO.
    virtual int Message(const MessageRequest& request) = 0;
    // Shows a file dialog; see FileResult.
    virtual FileResult File(const FileRequest& request) = 0;
};

// The prompter every call below uses. Never null: the default shows Qt dialogs.
Prompter& CurrentPrompter();
// Installs `prompter` (nullptr restores the default) and returns the previous one.
Prompter* SetPrompter(Prompter* prompter);

// Convenience forms used by the pages.
int MessageBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);
// The text of string `stringId` ("%s" left as is; format before if needed).
int MessageBoxId(int stringId, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);
FileResult FileDialog(const FileRequest& request);

// A save dialog for a file whose name the command finishes after the dialog
// (`finish`, an extension rule). The dialog's own overwrite question would be
// about the name typed, not the file written, so it is switched off; when the
// finished name exists, string `replaceStringId` ("%s": the path) asks
// Yes/No with the exclamation icon. Returns the path to write; empty when the
// user cancelled or keeps the existing file.
std::string AskSavePath(
    FileRequest request, const std::function<std::string(const std::string&)>& finish, int replaceStringId);

// `path` with `ext` (".xls") appended unless it already ends in exactly `ext`
// (case-sensitive: "a.XLS" becomes "a.XLS.xls").
std::string WithExtension(const std::string& path, const std::string& ext);

// Splits "Label|*.ext|Label|*.a;*.b||" into (label, patterns) pairs; an odd
// trailing label without a pattern is dropped.
struct FilterEntry {
    std::string label;
    std::vector<std::string> patterns;
};
std::vector<FilterEntry> ParseFilter(const std::string& filter);

// True when `fileName` (no folder) matches one of the wildcard `patterns`
// (* and ?), without regard to letter case.
bool MatchesFilter(const std::string& fileName, const std::vector<std::string>& patterns);

// Caption of message boxes whose request has none ("Galvora" by default).
void SetMessageCaption(const std::string& caption);
std::string MessageCaption();

} // namespace plat
