// The store behind the log's lines: the stretch written last grows in place, blocks
// never grow, and no character ever moves once written.
#include <gtest/gtest.h>

#include <QtCore/QString>

#include "windows/console/console_log_text_store.h"

namespace {

TEST(LogTextStoreTest, StretchWrittenLastGrowsInPlace) {
    LogTextStore store;
    const LogTextSpan older = store.add(u"older");
    LogTextSpan newest = store.add(u"new");
    EXPECT_EQ(store.room_after(older), 0u);
    ASSERT_GT(store.room_after(newest), 2u);
    const LogTextSpan before = newest;
    store.extend(newest, u"er");
    EXPECT_EQ(newest.block, before.block);
    EXPECT_EQ(newest.start, before.start);
    EXPECT_EQ(store.view(newest), u"newer");
    EXPECT_EQ(store.view(older), u"older");
}

TEST(LogTextStoreTest, FullBlocksAreFollowedNotGrownAndNothingMoves) {
    LogTextStore store;
    const LogTextSpan first = store.add(u"first");
    const QChar* const where = store.view(first).data();
    const QString chunk(1000, u'x');
    std::size_t written = first.size;
    for (int i = 0; i < 300; ++i) {
        const LogTextSpan span = store.add(chunk);
        ASSERT_EQ(store.view(span), chunk);
        written += chunk.size();
    }
    EXPECT_EQ(store.view(first).data(), where);
    EXPECT_EQ(store.view(first), u"first");
    // Full blocks lose at most a stretch's worth of room each.
    EXPECT_LT(store.capacity(), written + written / 16 + LogTextStore::kBlockChars);
    // Neither an empty text nor one longer than a block takes room.
    EXPECT_EQ(store.add(u"").size, 0u);
    EXPECT_EQ(store.add(QString(LogTextStore::kBlockChars + 1, u'y')).size, 0u);
}

TEST(LogTextStoreTest, TruncateGivesBackRoomAtTheEndOnly) {
    LogTextStore store;
    LogTextSpan older = store.add(u"abcdef");
    LogTextSpan newest = store.add(u"ghij");
    store.truncate(older, 2);
    EXPECT_EQ(store.view(older), u"ab");
    EXPECT_EQ(store.room_after(older), 0u);  // newest still follows it
    const std::uint32_t room = store.room_after(newest);
    store.truncate(newest, 1);
    EXPECT_EQ(store.room_after(newest), room + 3);
    store.extend(newest, u"Z");
    EXPECT_EQ(store.view(newest), u"gZ");
    store.clear();
    EXPECT_EQ(store.capacity(), 0u);
    EXPECT_EQ(store.view(store.add(u"after clear")), u"after clear");
}

}  // namespace
