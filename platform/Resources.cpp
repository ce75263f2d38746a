/*
 * Keeps two process-wide tables keyed by id, one for strings and one for dialog templates.
 * AddStrings and AddDialogTemplate fill them, and the lookup functions read them. An unknown id
 * gives an empty string or a null template.
 */
#include "Resources.h"

#include <algorithm>
#include <map>

namespace plat {

namespace {
    // Function-local static built on first call, so registration works whatever the order of the
    // start-up code that calls AddStrings.
    std::map<int, std::string>& strings()
    {
        static std::map<int, std::string> table;
        return table;
    }
    std::map<int, DialogTemplate>& dialogs()
    {
        static std::map<int, DialogTemplate> table;
        return table;
    }
} // namespace

std::string LoadString(int id)
{
    auto it = strings().find(id);
    return it == strings().end() ? std::string() : it->second;
}

std::string LoadStringWith(int id, const std::string& text, const char* mark)
{
    std::string s = LoadString(id);
    const std::string markText = mark;
    const std::size_t at = s.find(markText);
    // An empty mark leaves the string as loaded.
    if (!markText.empty() && at != std::string::npos)
        s.replace(at, markText.size(), text);
    return s;
}

std::string LoadStringWith(int id, std::initializer_list<std::string_view> values)
{
    std::string s = LoadString(id);
    std::size_t from = 0;
    for (const std::string_view value : values) {
        // npos is the largest size_t, so min picks whichever mark comes first and gives npos only
        // when neither remains after from.
        const std::size_t at = std::min(s.find("%s", from), s.find("%d", from));
        if (at == std::string::npos)
            break;
        s.replace(at, 2, value);
        // Searching resumes after the inserted value, so marks inside it are never filled. "Copy
        // %s to %d" with {"a%d", "7"}: %s at 5 gives "Copy a%d to %d", from becomes 8, and %d at
        // 12 gets 7.
        from = at + value.size();
    }
    return s;
}

const DialogTemplate* FindDialogTemplate(int id)
{
    auto it = dialogs().find(id);
    // The pointer refers to the map node, which insertions of other ids leave in place.
    return it == dialogs().end() ? nullptr : &it->second;
}

void AddStrings(const StringEntry* entries, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        strings()[entries[i].id] = entries[i].text;
}

void AddDialogTemplate(DialogTemplate tmpl)
{
    const int id = tmpl.id;
    dialogs()[id] = std::move(tmpl);
}

} // namespace plat
