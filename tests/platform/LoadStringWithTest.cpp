#include "platform/Resources.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNameString = -7001;
constexpr int kCountString = -7002;
constexpr int kPlainString = -7003;

void RegisterTestStrings()
{
    static const plat::StringEntry entries[] = {
        { kNameString, "Replace %s? (%s stays)" },
        { kCountString, "%s: %d alignments" },
        { kPlainString, "Nothing to fill" },
    };
    plat::AddStrings(entries, std::size(entries));
}

} // namespace

TEST(LoadStringWith, ReplacesOnlyTheFirstMarkOfTheKindAsked)
{
    RegisterTestStrings();
    struct Case {
        int id;
        std::string text;
        const char* mark;
        std::string expected;
    };
    const Case cases[] = {
        { kNameString, "C:\\a.hln", "%s", "Replace C:\\a.hln? (%s stays)" },
        { kCountString, "120", "%d", "%s: 120 alignments" },
        // The inserted text is never read as a format, nor scanned again.
        { kNameString, "%d%s%n", "%s", "Replace %d%s%n? (%s stays)" },
        { kPlainString, "x", "%s", "Nothing to fill" },
        { kNameString, "", "%s", "Replace ? (%s stays)" },
        { -7999, "x", "%s", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::LoadStringWith(c.id, c.text, c.mark), c.expected) << c.text;
}
