// The elements an import left out, kept as its message shows them: the
// first few by name, and how many in all. However many a file holds, they
// cost no more than the names shown.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace design {

struct LeftOutElements {
    static constexpr std::size_t kNamed = 10;

    // The first kNamed of them, each as "\"entry\", what".
    std::vector<std::string> named;
    int count = 0;

    // Counts one more, named while fewer than kNamed are: "\"entry\", "
    // followed by the pieces of `what`.
    void Add(std::string_view entry, std::initializer_list<std::string_view> what)
    {
        ++count;
        if (named.size() >= kNamed)
            return;
        std::string text = "\"" + std::string(entry) + "\", ";
        for (std::string_view piece : what)
            text += piece;
        named.push_back(std::move(text));
    }
    bool empty() const { return count == 0; }
};

} // namespace design
