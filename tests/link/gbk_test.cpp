#include "link/gbk.h"

#include <gtest/gtest.h>

#include <string>

#include "protocol/gbk.h"

namespace {

struct FromGbkCase {
    std::string bytes;
    QString text;
};

TEST(FromGbk, EveryByteGivesACharacterOrTheReplacementCharacter) {
    const QChar bad(0xFFFD);
    const FromGbkCase cases[] = {
        {"", QString()},
        {"k=1", QStringLiteral("k=1")},
        {gbk("通讯配置"), QStringLiteral("通讯配置")},
        {std::string("a\0b", 3), QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
        // A lead byte whose next byte cannot finish it; the next byte stands alone.
        {"\x81\x30", QString(bad) + QStringLiteral("0")},
        {"\x81=1", QString(bad) + QStringLiteral("=1")},
        // A lead byte with nothing after it, where a text (or a key) ends.
        {"\x81", QString(bad)},
        {"k\x81", QStringLiteral("k") + bad},
        {gbk("端口") + "\xB6", QStringLiteral("端口") + bad},
        {"\xB6\xFE\xB6", QStringLiteral("二") + bad},
    };
    for (const FromGbkCase& c : cases) {
        EXPECT_EQ(from_gbk(c.bytes), c.text) << ::testing::PrintToString(c.bytes);
    }
}

TEST(ToGbk, RoundTripsWhatGbkHoldsAndMarksTheRest) {
    EXPECT_EQ(to_gbk(QStringLiteral("端口号=1")), gbk("端口号=1"));
    EXPECT_EQ(from_gbk(to_gbk(QStringLiteral("modbus类型"))), QStringLiteral("modbus类型"));
    EXPECT_EQ(to_gbk(QString::fromUtf8("a\xF0\x9F\x98\x80")), "a?");
}

}  // namespace
