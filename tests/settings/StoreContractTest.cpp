// SPDX-License-Identifier: GPL-3.0-or-later
// What every settings store promises the game, checked on the file store and the memory store.
#include "settings/IniStore.h"
#include "sim/MemoryStore.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// One section, key and value, as written to and read back from a store.
struct Entry {
    std::string Section;
    std::string Key;
    std::string Value;
};

// Values a player or the game can produce, and names with the characters the file syntax uses.
const std::vector<Entry> kEntries = {
    {"Play Options", "Initial Balls", "5"},
    {"Play Options", "Control Paddle with Mouse", "True"},
    {"High Scores", "High Score 0", "Marnoc, 1, 4/3/2009, 100"},
    {"High Scores", "High Score 49", "Zoë*, 70, 12/31/2024, 123456789"},
    {"High Scores", "Current User", "  blanks at both ends  "},
    {"Game Options", "Background Image", "/home/anne/Pictures/My \"Best\" Picture=1.bmp"},
    {"Game Options", "Windows Path", "C:\\Games\\Quorvel\\BackgroundTurquoise.bmp"},
    {"Game Options", "Empty", ""},
    {"Game Options", "Quoted", "\"quoted\""},
    {"Game Options", "Lone Quote", "\""},
    {"Game Options", "Control", "tab\there\nnew line\r\x01"},
    {"Game Options", "Looks Like Syntax", "; [not a section] # nor a comment"},
    {"Game Options", "Escapes", "\\n \\x41 %41 \\"},
    {"Game Options", "Unicode", "日本語 — ünïcödé ✓"},
    {"Sec/tion [x] = ; #", "Key=With/Odd\\Chars %20", "v"},
    {" Blank Section ", " blank key ", "w"},
    {"", "No Section", "top level"},
};

// Only the two specializations are defined. Each gives Open, which makes a store, and Reopen,
// which hands back a store that should see what the earlier one wrote.
template <typename S> struct StoreFixture;

template <> struct StoreFixture<MemoryStore> {
    std::unique_ptr<Store> Open() { return std::make_unique<MemoryStore>(store); }
    // A memory store has nothing to reload from, so the same object is returned.
    std::unique_ptr<Store> Reopen(std::unique_ptr<Store> old) { return old; }
    MemoryStore store;
};

template <> struct StoreFixture<IniStore> {
    std::unique_ptr<Store> Open() {
        return std::make_unique<IniStore>(dir.filePath(QStringLiteral("Quorvel.conf")));
    }
    // Drops the old store and opens a new one on the same file, so the values must come back from
    // disk.
    std::unique_ptr<Store> Reopen(std::unique_ptr<Store> /*old*/) { return Open(); }
    QTemporaryDir dir;
};

template <typename S> class StoreContractTest : public ::testing::Test {
  protected:
    StoreFixture<S> fixture;
};

using StoreTypes = ::testing::Types<MemoryStore, IniStore>;
// Every TYPED_TEST below runs once for MemoryStore and once for IniStore.
TYPED_TEST_SUITE(StoreContractTest, StoreTypes);

// The entries include quotes, backslashes, control characters, blanks at the ends and an empty
// section. Each must come back byte for byte, first from the same store and again after reopening.
TYPED_TEST(StoreContractTest, ValuesComeBackExactlyAsWritten) {
    auto store = this->fixture.Open();
    for (const Entry& e : kEntries) {
        ASSERT_TRUE(store->Write(e.Section, e.Key, e.Value)) << e.Section << "/" << e.Key;
    }
    for (const Entry& e : kEntries) {
        EXPECT_EQ(store->Read(e.Section, e.Key), e.Value) << e.Section << "/" << e.Key;
    }
    auto reopened = this->fixture.Reopen(std::move(store));
    for (const Entry& e : kEntries) {
        EXPECT_EQ(reopened->Read(e.Section, e.Key), e.Value) << e.Section << "/" << e.Key;
    }
}

TYPED_TEST(StoreContractTest, MissingKeysReadAsNothingAndSectionsStayApart) {
    auto store = this->fixture.Open();
    EXPECT_EQ(store->Read("Play Options", "Initial Balls"), std::nullopt);
    ASSERT_TRUE(store->Write("Play Options", "Initial Balls", "7"));
    EXPECT_EQ(store->Read("Play Options", "Initial Lasers"), std::nullopt);
    EXPECT_EQ(store->Read("Game Options", "Initial Balls"), std::nullopt);
    // Keys match with case: "initial balls" is a different key from "Initial Balls".
    EXPECT_EQ(store->Read("Play Options", "initial balls"), std::nullopt);
    EXPECT_EQ(store->Read("Play Options", "Initial Balls"), "7");
}

TYPED_TEST(StoreContractTest, WritingReplacesThePreviousValue) {
    auto store = this->fixture.Open();
    ASSERT_TRUE(store->Write("Sounds", "Play Sounds", "True"));
    ASSERT_TRUE(store->Write("Sounds", "Play Sounds", "False"));
    EXPECT_EQ(this->fixture.Reopen(std::move(store))->Read("Sounds", "Play Sounds"), "False");
}

// The nested batch's inner commit succeeds, but only the second commit closes the outermost level.
// A third commit has no batch left and returns false.
TYPED_TEST(StoreContractTest, ABatchIsReadBackAtOnceAndStoredAtItsOutermostCommit) {
    auto store = this->fixture.Open();
    ASSERT_TRUE(store->Write("Sounds", "Play Sounds", "True"));
    store->BeginBatch();
    ASSERT_TRUE(store->Write("Sounds", "Play Sounds", "False"));
    store->BeginBatch();
    ASSERT_TRUE(store->Write("High Scores", "Current User", "Anne"));
    EXPECT_TRUE(store->CommitBatch());
    EXPECT_EQ(store->Read("Sounds", "Play Sounds"), "False") << "the batch reads its own values";
    EXPECT_EQ(store->Read("High Scores", "Current User"), "Anne");
    EXPECT_TRUE(store->CommitBatch());
    EXPECT_FALSE(store->CommitBatch()) << "no batch is open";
    auto reopened = this->fixture.Reopen(std::move(store));
    EXPECT_EQ(reopened->Read("Sounds", "Play Sounds"), "False");
    EXPECT_EQ(reopened->Read("High Scores", "Current User"), "Anne");
}

// SetFailWrites(true, ...) makes every write fail with the given failure record.
TEST(MemoryStoreTest, RefusedWritesLeaveTheStoreUnchanged) {
    MemoryStore store;
    ASSERT_TRUE(store.Write("Sounds", "Play Sounds", "True"));
    store.SetFailWrites(true, StoreFailure{"memory", "full"});
    EXPECT_FALSE(store.Write("Sounds", "Play Sounds", "False"));
    EXPECT_EQ(store.Read("Sounds", "Play Sounds"), "True");
    EXPECT_EQ(store.LastFailure()->Reason, "full");
    // A batch is refused as a whole, at its commit.
    store.BeginBatch();
    EXPECT_TRUE(store.Write("Sounds", "Play Sounds", "False"));
    EXPECT_TRUE(store.Write("High Scores", "Current User", "Anne"));
    // The whole batch fails at its commit, and neither of its two writes takes effect.
    EXPECT_FALSE(store.CommitBatch());
    EXPECT_EQ(store.Read("Sounds", "Play Sounds"), "True");
    // Only the entry written before failing was switched on remains, so the refused batch's
    // Current User left no trace.
    EXPECT_EQ(store.All().size(), 1U);
}

} // namespace
} // namespace quorvel
