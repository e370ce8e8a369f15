// Both stores keep the same promises: the latest save per player, never an older one over a
// newer, a short history of what was replaced, and ids kept as plain data.
#include <gtest/gtest.h>

#include "CloudTestEnv.h"

namespace {

// Runs each test once per kind from StoreKinds, with a history limit of 3 so that a few saves are
// enough to overflow it.
class RecordStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    ScratchFolder folder;
    std::unique_ptr<RecordStore> store = OpenStore(GetParam(), folder.Path(), 3);
};

TEST_P(RecordStoreTest, ASavedRecordReadsBackAndAnUnknownPlayerHasNone) {
    const std::string player = UniquePlayer("a");
    EXPECT_EQ(store->Put(player, R"({"money":5})", 100), PutResult::Stored);
    const GetResult got = store->Get(player);
    ASSERT_TRUE(got.ok);
    ASSERT_TRUE(got.record);
    EXPECT_EQ(got.record->data, R"({"money":5})");
    EXPECT_EQ(got.record->stamp, 100);
    // A missing player is a successful lookup without a record; `ok` separates that from a store
    // failure.
    const GetResult none = store->Get(UniquePlayer("nobody"));
    EXPECT_TRUE(none.ok);
    EXPECT_FALSE(none.record);
}

TEST_P(RecordStoreTest, AnOlderOrRepeatedStampNeverReplacesTheStoredRecord) {
    const std::string player = UniquePlayer("b");
    ASSERT_EQ(store->Put(player, "new", 200), PutResult::Stored);
    // A stamp has to be strictly greater: with 200 stored, both 200 and 150 are stale, and a
    // refused save leaves no trace in the history.
    EXPECT_EQ(store->Put(player, "same time", 200), PutResult::Stale);
    EXPECT_EQ(store->Put(player, "older", 150), PutResult::Stale);
    EXPECT_EQ(store->Get(player).record->data, "new");
    EXPECT_TRUE(store->History(player).empty());
}

TEST_P(RecordStoreTest, TheHistoryKeepsTheNewestReplacedVersions) {
    const std::string player = UniquePlayer("c");
    // After six saves v6 is current and v1 to v5 were replaced. The limit of 3 keeps v5, v4 and
    // v3, newest first.
    for (int i = 1; i <= 6; ++i) ASSERT_EQ(store->Put(player, "v" + std::to_string(i), i), PutResult::Stored);
    std::vector<std::string> history;
    for (const auto& r : store->History(player)) history.push_back(r.data);
    EXPECT_EQ(history, (std::vector<std::string>{"v5", "v4", "v3"}));
    EXPECT_EQ(store->Get(player).record->data, "v6");
}

TEST_P(RecordStoreTest, IdsAndRecordsAreKeptAsPlainData) {
    // The quote would close an SQL literal if the id were pasted into a statement.
    const std::string player = UniquePlayer("x'); DROP TABLE records; --");
    const std::string record = "{\"name\":\"'\\\"鱼\\\"\"}";
    ASSERT_EQ(store->Put(player, record, 1), PutResult::Stored);
    EXPECT_EQ(store->Get(player).record->data, record);
    // A second player shows that the table still accepts writes and that the first row is
    // untouched.
    const std::string other = UniquePlayer("other");
    ASSERT_EQ(store->Put(other, "{}", 1), PutResult::Stored);
    EXPECT_EQ(store->Get(player).record->data, record);
}

INSTANTIATE_TEST_SUITE_P(Stores, RecordStoreTest, ::testing::ValuesIn(StoreKinds()),
                         [](const auto& info) { return info.param; });

}  // namespace
