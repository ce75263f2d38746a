#include "design/ImportKind.h"

#include <algorithm>

namespace design {

namespace {
    char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    bool EndsWithNoCase(std::string_view text, std::string_view end)
    {
        return text.size() >= end.size()
            && std::equal(
                end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) { return Lower(a) == Lower(b); });
    }
} // namespace

int ImportFilterOfFile(
    const std::string& path, int filterIndex, std::initializer_list<std::string_view> extensions)
{
    int index = 1;
    for (std::string_view extension : extensions) {
        if (EndsWithNoCase(path, extension))
            return index;
        ++index;
    }
    return filterIndex;
}

std::string NamingFile(const std::string& message, const std::string& path) { return message + "\n" + path; }

} // namespace design
