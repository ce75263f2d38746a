/*
 * Picks an import's reader by the file's name ending, and refuses a file of another page's kind,
 * first by its name and then by its bytes.
 */
#include "design/ImportKind.h"

#include <algorithm>

namespace design {

namespace {
    // Only ASCII A to Z are folded, without regard to locale.
    char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    bool EndsWithNoCase(std::string_view text, std::string_view end)
    {
        // The comparison runs from the end backwards, so a name shorter than the extension never
        // matches.
        return text.size() >= end.size()
            && std::equal(
                end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) { return Lower(a) == Lower(b); });
    }
} // namespace

int ImportFilterOfFile(
    const std::string& path, int filterIndex, std::initializer_list<std::string_view> extensions)
{
    // Indices count from 1, and the first matching extension in list order wins.
    int index = 1;
    for (std::string_view extension : extensions) {
        if (EndsWithNoCase(path, extension))
            return index;
        ++index;
    }
    return filterIndex;
}

OtherKind OtherKindOfName(const std::string& path, common::BlockFileKind pageKind)
{
    const common::BlockFileKind kind = common::KindOfFileName(path);
    // A name of no known kind, or of the page's own kind, is not refused here.
    if (kind == common::BlockFileKind::Unknown || kind == pageKind)
        return {};
    return { true, kind };
}

OtherKind OtherKindOfBytes(
    std::string_view bytes, common::BlockFileKind pageKind, bool holdsRecords, bool holdsPageRecord)
{
    const common::BlockFileKind kind = common::KindOfBlockFile(bytes);
    if (kind != common::BlockFileKind::Unknown && kind != pageKind)
        return { true, kind };
    // None of the records is the page's, and their kind is not plain, so the message names only
    // the page's kind.
    if (holdsRecords && !holdsPageRecord)
        return { true, common::BlockFileKind::Unknown };
    return {};
}

std::string NamingFile(const std::string& message, const std::string& path) { return message + "\n" + path; }

} // namespace design
