#include "design/EntryTable.h"
#include "design/RowRecords.h"

#include <gtest/gtest.h>

#include <memory>

using design::EntryTable;

TEST(DesignEntryTable, NeverHoldsMoreEntriesThanSlots)
{
    EntryTable table(3);
    EXPECT_TRUE(table.Append("a"));
    EXPECT_TRUE(table.Append("b", { "r1" }));
    EXPECT_TRUE(table.Append("c"));
    EXPECT_TRUE(table.IsFull());
    EXPECT_FALSE(table.Append("d"));
    EXPECT_FALSE(table.Append("d", { "r" }));
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.IndexOf("d"), -1);
}

TEST(DesignEntryTable, RemovingMiddleEntryMovesLaterRecordsUpAndFreesLastSlot)
{
    EntryTable table(3);
    table.Append("a", { "a1" });
    table.Append("b", { "b1", "b2" });
    table.Append("c", { "c1" });
    table.Remove(1);
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Name(1), "c");
    EXPECT_EQ(table.Records(1), std::vector<std::string> { "c1" });
    // The slot after the last entry is empty, so a new entry starts bare even
    // though every slot was in use before.
    EXPECT_TRUE(table.Records(2).empty());
    ASSERT_TRUE(table.Append("d"));
    EXPECT_TRUE(table.Records(2).empty());
}

TEST(DesignEntryTable, LookupIsExactAndOutOfRangeReadsEmpty)
{
    EntryTable table(5);
    table.Append("Tunnel");
    EXPECT_EQ(table.IndexOf("Tunnel"), 0);
    EXPECT_EQ(table.IndexOf("tunnel"), -1);
    EXPECT_EQ(table.Name(-1), "");
    EXPECT_EQ(table.Name(7), "");
    EXPECT_TRUE(table.Records(7).empty());
    table.Remove(9); // no effect
    table.Rename(9, "x");
    table.SetRecords(-1, { "x" });
    EXPECT_EQ(table.Count(), 1);
}

TEST(DesignEntryTable, EntriesSharingAFilesRecordsReadAndEditAsTheirOwn)
{
    auto shared = std::make_shared<design::SharedRecords>();
    shared->bytes = "r0\nr1\nr2\nr3\n";
    for (int i = 0; i < 4; ++i)
        shared->records.push_back(std::string_view(shared->bytes).substr(3 * i, 2));
    EntryTable table(3);
    ASSERT_TRUE(table.Append("a", shared, 0, 1));
    ASSERT_TRUE(table.Append("b", shared, 1, 3));
    ASSERT_TRUE(table.Append("c", shared, 3, 5)); // past the records: none
    EXPECT_FALSE(table.Append("d", shared, 0, 1));
    EXPECT_EQ(table.RecordCount(1), 3u);
    EXPECT_EQ(table.Record(1, 2), "r3");
    EXPECT_EQ(table.Record(1, 3), "");
    EXPECT_EQ(table.RecordCount(2), 0u);

    // The file's bytes stay while an entry uses them, also once the import
    // let them go; an edit gives the entry records of its own.
    std::weak_ptr<design::SharedRecords> held = shared;
    shared.reset();
    EXPECT_EQ(table.Records(1), (std::vector<std::string> { "r1", "r2", "r3" }));
    EXPECT_FALSE(held.expired()); // entry a still shares them
    table.SetRecords(0, { "own" });
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(table.Record(0, 0), "own");
    EXPECT_EQ(table.Record(1, 0), "r1");
}

namespace {
// Rows are shown for records with "ok" in them in these tests.
bool Listed(const std::string& r) { return r.find("ok") != std::string::npos; }
}

TEST(DesignRowRecords, RowsSkipUnlistedRecords)
{
    const std::vector<std::string> records { "bad1", "ok0", "bad2", "ok1", "ok2" };
    struct Case {
        int row, index;
    } cases[] = { { 0, 1 }, { 1, 3 }, { 2, 4 }, { 3, -1 }, { -1, -1 } };
    for (const Case& c : cases)
        EXPECT_EQ(design::RecordIndexOfRow(records, c.row, Listed), c.index) << "row " << c.row;
}

TEST(DesignRowRecords, RebuildKeepsUnlistedRecordsInPlace)
{
    const std::vector<std::string> records { "bad1", "ok0", "bad2", "ok1" };
    using V = std::vector<std::string>;
    EXPECT_EQ(
        design::RebuildRecords(records, { "okA", "okB" }, Listed), (V { "bad1", "okA", "bad2", "okB" }));
    EXPECT_EQ(design::RebuildRecords(records, { "okA", "okB", "okC" }, Listed),
        (V { "bad1", "okA", "bad2", "okB", "okC" }));
    EXPECT_EQ(design::RebuildRecords(records, { "okA" }, Listed), (V { "bad1", "okA", "bad2" }));
    EXPECT_EQ(design::RebuildRecords({}, { "okA" }, Listed), (V { "okA" }));
}
