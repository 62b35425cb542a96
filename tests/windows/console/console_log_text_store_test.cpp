// The store behind the log's lines: the line written last grows in place, anything else
// is copied to the end, and long lines keep their characters.
#include <gtest/gtest.h>

#include <QtCore/QString>

#include "windows/console/console_log_text_store.h"

namespace {

TEST(LogTextStoreTest, LineWrittenLastGrowsInPlace) {
    LogTextStore store;
    LogTextSpan older;
    LogTextSpan newest;
    store.append(older, u"older");
    store.append(newest, u"new");
    const LogTextSpan before = newest;
    store.append(newest, u"er");
    EXPECT_EQ(newest.block, before.block);
    EXPECT_EQ(newest.start, before.start);
    EXPECT_EQ(store.view(newest), u"newer");
    EXPECT_EQ(store.view(older), u"older");
}

TEST(LogTextStoreTest, OlderLineMovesToTheEndWhenItGrows) {
    LogTextStore store;
    LogTextSpan older;
    LogTextSpan newest;
    store.append(older, u"ab");
    store.append(newest, u"cd");
    store.append(older, u"X");
    EXPECT_EQ(store.view(older), u"abX");
    EXPECT_EQ(store.view(newest), u"cd");
    EXPECT_GT(older.start, newest.start);
}

TEST(LogTextStoreTest, LinesLongerThanABlockKeepEveryCharacter) {
    LogTextStore store;
    LogTextSpan shorter;
    LogTextSpan longer;
    store.append(shorter, u"title");
    QString expected;
    for (int i = 0; i < 200000; ++i) {
        const QChar c(static_cast<char16_t>(u'A' + i % 26));
        expected += c;
        store.append(longer, QStringView(&c, 1));
    }
    EXPECT_EQ(store.view(longer), expected);
    EXPECT_EQ(store.view(shorter), u"title");
    // Growing by doubling: the room kept stays within a few times what the text needs.
    EXPECT_LT(store.capacity(), 4u * 200000u);
}

TEST(LogTextStoreTest, TruncateAndReplace) {
    LogTextStore store;
    LogTextSpan span;
    store.append(span, u"abcdef");
    store.truncate(span, 2);
    EXPECT_EQ(store.view(span), u"ab");
    store.append(span, u"Z");
    EXPECT_EQ(store.view(span), u"abZ");
    store.replace(span, store.view(span).mid(1));
    EXPECT_EQ(store.view(span), u"bZ");
    store.clear();
    LogTextSpan fresh;
    store.append(fresh, u"after clear");
    EXPECT_EQ(store.view(fresh), u"after clear");
}

}  // namespace
