// Bad input never crashes, hangs or stores past a table: random texts made of
// the characters the formats give meaning to, run under the sanitizers.
#include "common/CrossSectionFile.h"
#include "common/RoadFile.h"
#include "common/TextSplit.h"
#include "common/XmlStream.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace common;

namespace {

std::string RandomText(std::mt19937& rng, size_t maxLength)
{
    // The alphabet is built from the marks the formats react to, so headers, commas, line ends,
    // quotes, tags and the letters of EndRoad come up often.
    static const std::string alphabet = ">>>,,,\r\r\n\n\"<</ =aBEndRoad";
    std::uniform_int_distribution<size_t> length(0, maxLength);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text(length(rng), ' ');
    for (char& c : text)
        c = alphabet[pick(rng)];
    return text;
}

TEST(Robustness, BlockReadersKeepWithinTheirSlots)
{
    // A fixed seed feeds the same texts on every run, so a failure can be repeated.
    std::mt19937 rng(20261212);
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = RandomText(rng, 300);
        // A limit of only 3 slots makes overflow likely. Both readers must stay within it, no name
        // may hold a comma and no record may hold a line feed.
        for (const BlockReadResult& r : { RoadFile::Read(bytes, 3), CrossSectionFile::Read(bytes, 3) }) {
            ASSERT_LE(r.blocks.size(), 3u) << bytes;
            ASSERT_GE(r.droppedBlocks, 0);
            for (const Block& b : r.blocks) {
                ASSERT_EQ(b.name.find(','), std::string::npos) << bytes;
                for (const std::string& record : b.records)
                    ASSERT_EQ(record.find('\n'), std::string::npos) << bytes;
            }
        }
    }
}

TEST(Robustness, TextHelpersReturnPartsOfTheirInput)
{
    std::mt19937 rng(7);
    for (int i = 0; i < 3000; ++i) {
        const std::string line = RandomText(rng, 80);
        EXPECT_LE(XmlPointText(line).size(), line.size());
        std::vector<std::string> fields;
        int commas = -1;
        SplitByComma(line, fields, commas);
        // Empty input is skipped because splitting it leaves the fields and the count unchanged;
        // any other input gives one more field than commas.
        if (!line.empty()) {
            EXPECT_EQ(fields.size(), static_cast<size_t>(commas) + 1);
        }
    }
}

} // namespace
