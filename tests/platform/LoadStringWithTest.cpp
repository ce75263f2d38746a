/*
 * Registers four test strings and checks LoadStringWith against them. With one value, it replaces
 * only the first mark of the kind asked. With several values, it fills marks in order and leaves
 * extra marks, or drops extra values. Values go in as plain text, and an unknown id gives "". The
 * file-name messages built in ReadNoteMessages must likewise keep marks inside names.
 */
#include "platform/Resources.h"
#include "res/ReadNoteMessages.h"

#include <gtest/gtest.h>

namespace {

// The test strings take negative ids; -7999 is never registered and stands for an unknown id.
constexpr int kNameString = -7001;
constexpr int kCountString = -7002;
constexpr int kPlainString = -7003;
constexpr int kStopString = -7004;

// Each test registers the strings itself, so either test works when run alone.
void RegisterTestStrings()
{
    static const plat::StringEntry entries[] = {
        { kNameString, "Replace %s? (%s stays)" },
        { kCountString, "%s: %d alignments" },
        { kPlainString, "Nothing to fill" },
        { kStopString, "%d of %s stopped at %d." },
    };
    plat::AddStrings(entries, std::size(entries));
}

} // namespace

// For example, "120" with mark "%d" skips the "%s" before it in kCountString and fills the first
// "%d". A text holding no such mark comes back as stored.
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

// With only "3", just the first %d is filled and the rest stay as marks; with four values, the
// fourth has no mark and is dropped.
TEST(LoadStringWith, FillsSeveralMarksInTheirOrder)
{
    RegisterTestStrings();
    struct Case {
        int id;
        std::initializer_list<std::string_view> values;
        std::string expected;
    };
    const Case cases[] = {
        { kStopString, { "3", "a.TLN", "7" }, "3 of a.TLN stopped at 7." },
        // Marks inside a value are left as they are, not taken for the next.
        { kStopString, { "3", "%d%s.TLN", "7" }, "3 of %d%s.TLN stopped at 7." },
        { kStopString, { "3" }, "3 of %s stopped at %d." },
        { kStopString, { "1", "2", "3", "4" }, "1 of 2 stopped at 3." },
        { kPlainString, { "x" }, "Nothing to fill" },
        { -7999, { "x" }, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::LoadStringWith(c.id, c.values), c.expected) << c.expected;
}

// A file name such as "gap%d.TLN" goes through the message unchanged while the numbers still fill
// their places.
TEST(ReadNoteMessages, KeepFileNamesThatHoldMarks)
{
    EXPECT_EQ(res::ReadStoppedText("gap%d.TLN", 6, 5),
        "The reading of gap%d.TLN stopped at line 6: the 5 lines after it were not read.");
    EXPECT_EQ(res::RecordsLeftOutText("a%s%d.HLN", 2),
        "2 record lines of a%s%d.HLN were left out: they hold only blanks or commas, or too few characters "
        "to be "
        "read back once saved.");
}
