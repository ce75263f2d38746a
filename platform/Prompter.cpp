/*
 * Routes message boxes and file dialogs through one replaceable Prompter pointer, falling back to
 * a Qt prompter built at first use, and adds helpers for save paths, extensions and dialog filter
 * strings. ParseFilter splits a '|'-separated filter into label and pattern pairs, splitPatterns
 * breaks each pattern list at ';', and MatchesFilter tests a file name against those patterns with
 * a case-insensitive wildcard matcher. The message caption is a plain global that is set and read
 * directly.
 */
#include "platform/Prompter.h"

#include "platform/QtPrompter.h"
#include "platform/Resources.h"

#include <QFileInfo>

#include <cctype>

namespace plat {

namespace {
    // Not owned: whoever installs a prompter keeps it alive while it is installed.
    Prompter* g_prompter = nullptr;
    std::string g_caption = "Galvora";

    Prompter& defaultPrompter()
    {
        static QtPrompter prompter;
        return prompter;
    }

    std::vector<std::string> splitPatterns(const std::string& text)
    {
        std::vector<std::string> out;
        std::string cur;
        for (char c : text) {
            // Empty pieces are dropped and spaces that lead a piece are skipped, so "*.a; *.b;;"
            // gives "*.a" and "*.b"; only the last piece has its trailing spaces removed.
            if (c == ';') {
                if (!cur.empty())
                    out.push_back(cur);
                cur.clear();
            } else if (c != ' ' || !cur.empty()) {
                cur += c;
            }
        }
        while (!cur.empty() && cur.back() == ' ')
            cur.pop_back();
        if (!cur.empty())
            out.push_back(cur);
        return out;
    }

    bool wildMatch(const char* pat, const char* name)
    {
        // Iterative matcher with one back-tracking point: linear enough for file names.
        const char* starPat = nullptr;
        const char* starName = nullptr;
        while (*name) {
            // A star records where to resume: the pattern after it and the current name position.
            // On a later mismatch the star absorbs one more character and matching retries, so
            // "*.txt" against "a.txt" first fails on 'a', then matches.
            if (*pat == '*') {
                starPat = ++pat;
                starName = name;
            } else if (*pat == '?'
                || std::tolower(static_cast<unsigned char>(*pat))
                    == std::tolower(static_cast<unsigned char>(*name))) {
                ++pat;
                ++name;
            } else if (starPat) {
                pat = starPat;
                name = ++starName;
            } else {
                return false;
            }
        }
        // Once the name is used up, only stars may remain in the pattern: "a*" matches "a", but
        // "a?" does not.
        while (*pat == '*')
            ++pat;
        return *pat == '\0';
    }
} // namespace

Prompter& CurrentPrompter() { return g_prompter ? *g_prompter : defaultPrompter(); }

Prompter* SetPrompter(Prompter* prompter)
{
    Prompter* previous = g_prompter;
    g_prompter = prompter;
    return previous;
}

int MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon)
{
    MessageRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    return CurrentPrompter().Message(request);
}

int MessageBoxId(int stringId, MsgButtons buttons, MsgIcon icon)
{
    return MessageBox(LoadString(stringId), buttons, icon);
}

FileResult FileDialog(const FileRequest& request) { return CurrentPrompter().File(request); }

std::string AskSavePath(
    FileRequest request, const std::function<std::string(const std::string&)>& finish, int replaceStringId)
{
    request.open = false;
    request.overwritePrompt = false;
    const FileResult chosen = FileDialog(request);
    // Cancel, or a dialog that returns no path, gives the empty answer that means nothing is to be
    // written.
    if (!chosen.ok || chosen.path().empty())
        return {};
    // `finish` runs before the existence check, so the question is about the final name, such as
    // "report" that becomes "report.xls".
    const std::string path = finish(chosen.path());
    // A folder under the name is not offered for replacing: the write fails
    // and says so.
    const QFileInfo existing(QString::fromLocal8Bit(path.c_str()));
    // Any answer other than IDYES keeps the existing file and returns an empty path.
    if (existing.exists() && !existing.isDir()
        && MessageBox(LoadStringWith(replaceStringId, path), MsgButtons::YesNo, MsgIcon::Exclamation)
            != IDYES)
        return {};
    return path;
}

std::string WithExtension(const std::string& path, const std::string& ext)
{
    // An empty `ext` always matches, so the path comes back unchanged.
    if (path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
        return path;
    return path + ext;
}

std::vector<FilterEntry> ParseFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        parts.push_back(cur);
    std::vector<FilterEntry> out;
    // Parts are taken in pairs, and an unpaired last part is dropped: "Text|*.txt||" splits into
    // "Text", "*.txt" and "", which gives one entry.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() && parts[i + 1].empty())
            break; // the "||" that ends the list
        out.push_back({ parts[i], splitPatterns(parts[i + 1]) });
    }
    return out;
}

bool MatchesFilter(const std::string& fileName, const std::vector<std::string>& patterns)
{
    // The first matching pattern is enough; an empty list never matches.
    for (const std::string& p : patterns)
        if (wildMatch(p.c_str(), fileName.c_str()))
            return true;
    return false;
}

// A single global shared by every message box whose request has no caption of its own.
void SetMessageCaption(const std::string& caption) { g_caption = caption; }

std::string MessageCaption() { return g_caption; }

} // namespace plat
