// The list view's row store against a plain vector of strings.
#include "platform/CompactRows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::size_t Bytes(const std::vector<std::string>& rows)
{
    std::size_t n = 0;
    for (const std::string& r : rows)
        n += r.size() + (r.size() < 0x80 ? 1 : r.size() < 0x4000 ? 2 : 3);
    return n;
}

void ExpectSame(const plat::CompactRows& rows, const std::vector<std::string>& expected, int step)
{
    ASSERT_EQ(rows.size(), expected.size()) << "step " << step;
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(rows[i], expected[i]) << "step " << step << ", row " << i;
}

TEST(CompactRows, RandomChangesKeepEveryRowAndBoundTheUnusedBytes)
{
    std::mt19937 random(1311);
    // Lengths round the one-byte and two-byte length limits, now and then a
    // row longer than a whole block.
    const std::size_t lengths[] = { 0, 1, 5, 60, 127, 128, 129, 3000, 16383, 16384, 70000 };
    auto text = [&random, &lengths] {
        const std::size_t n = random() % 50 == 0 ? 1100000 : lengths[random() % std::size(lengths)];
        return std::string(n, static_cast<char>('a' + random() % 26));
    };
    plat::CompactRows rows;
    std::vector<std::string> expected;
    for (int step = 0; step < 3000; ++step) {
        const int what = static_cast<int>(random() % 10);
        std::size_t at = expected.empty() ? 0 : random() % expected.size();
        if (what < 4 || expected.empty()) {
            at = random() % (expected.size() + 1);
            const std::string t = text();
            rows.Insert(at, t);
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), t);
        } else if (what < 8) {
            const std::string t = text();
            rows.Set(at, t);
            expected[at] = t;
        } else {
            rows.Erase(at);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        }
        ASSERT_EQ(rows.size(), expected.size()) << "step " << step;
        if (at < expected.size()) {
            ASSERT_EQ(rows[at], expected[at]) << "step " << step;
        }
        if (step % 50 == 0)
            ExpectSame(rows, expected, step);
        ASSERT_LE(rows.StoredBytes(), 2 * Bytes(expected) + 4096) << "step " << step;
    }
    ExpectSame(rows, expected, -1);
    rows.Clear();
    EXPECT_EQ(rows.size(), 0u);
    EXPECT_EQ(rows.StoredBytes(), 0u);
}

TEST(CompactRows, RowsFilledCellByCellLeaveAlmostNoUnusedBytes)
{
    // As a list view fills: a short row appended, then grown once per cell.
    plat::CompactRows rows;
    std::vector<std::string> expected;
    for (int i = 0; i < 20000; ++i) {
        std::string row = std::to_string(i);
        rows.Insert(rows.size(), row);
        for (int cell = 0; cell < 9; ++cell) {
            row += "|P" + std::to_string(i * cell);
            rows.Set(rows.size() - 1, row);
        }
        expected.push_back(row);
    }
    ExpectSame(rows, expected, 0);
    // Each row grows where it is; only a row moved on to a fresh block
    // leaves its shorter copy behind. A copy per cell would be ten times the rows.
    EXPECT_GE(rows.StoredBytes(), Bytes(expected));
    EXPECT_LE(rows.StoredBytes(), Bytes(expected) + Bytes(expected) / 100);
}

} // namespace
