// Received bytes: where they go and how each form shows them.
#include <gtest/gtest.h>

#include "link/gbk.h"
#include "windows/console/console_log_fixture.h"

namespace {

class ReceivedByteTest : public ConsoleLogTest {
  protected:
    void SetUp() override {
        ConsoleLogTest::SetUp();
        exchange("AA");
    }
    QString reply() const { return log.line_text(1).mid(header(2, false).size()); }
};

struct FormCase {
    std::string bytes;
    bool character_form;
    QString shown;
};

TEST_F(ReceivedByteTest, EachFormShowsTheBytesOnTheReplyLine) {
    const FormCase cases[] = {
        {std::string("\x00", 1), false, QStringLiteral("00")},
        {"\x0A", false, QStringLiteral("0A")},
        {"\xFF", false, QStringLiteral("FF")},
        {"\x01\x02\x03", false, QStringLiteral("010203")},
        {"@011R01000:", true, QStringLiteral("@011R01000:")},
        {":010301000001FB", true, QStringLiteral(":010301000001FB")},
        // A zero byte adds nothing.
        {std::string("A\0B", 3), true, QStringLiteral("AB")},
        // The other control characters stay on the line, visibly.
        {"\x02\x7F", true, QStringLiteral("\u2402\u2421")},
        // A GBK character whose two bytes arrive one after the other.
        {"\xB6\xC1", true, QStringLiteral("读")},
        {"X\xB6\xC1Y\xD0\xB4", true, QStringLiteral("X读Y写")},
        {"\xB6\xB6\xC1", true, from_gbk("\xB6\xB6") + QChar(0xFFFD)},
        // Bytes that start no character, or a lead whose next byte cannot finish it.
        {"\x80", true, QStringLiteral("\uFFFD")},
        {"\xFF", true, QStringLiteral("\uFFFD")},
        {"\x81\x30", true, QStringLiteral("\uFFFD0")},
        {"\xB6\xFF", true, QStringLiteral("\uFFFD\uFFFD")},
        {"A\xB6", true, QStringLiteral("A\uFFFD")},
        // A zero byte between them keeps two bytes from making a character.
        {std::string("\xB6\0\xC1", 3), true, QStringLiteral("\uFFFD\uFFFD")},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        clear_console_log(log, seq);
        exchange("AA");
        receive(c.bytes, c.character_form);
        EXPECT_EQ(reply(), c.shown);
        EXPECT_EQ(log.line_count(), 3);
    }
}

// Every printable single byte shows as GBK reads it, backslash and tilde included.
TEST_F(ReceivedByteTest, PrintableBytesShowAsTheirGbkCharacters) {
    std::string printable;
    for (int byte = 0x20; byte < 0x7F; ++byte) {
        printable += static_cast<char>(byte);
    }
    receive(printable, true);
    EXPECT_EQ(reply(), from_gbk(printable));
}

// A received CR or LF is inserted as it is, so it breaks the line there; the next byte
// still goes to the end of the line under the title, above the blank lines they made.
TEST_F(ReceivedByteTest, CrAndLfBreakTheLineAndLaterBytesStayUnderTheTitle) {
    const struct {
        std::string bytes;
        QString reply;
        int blank_lines;
    } cases[] = {
        {"OK\r\n", QStringLiteral("OK"), 2},
        {"A\rB", QStringLiteral("AB"), 1},
        {"\n\n\nZ", QStringLiteral("Z"), 3},
        {"\xB6\r\xC1", QStringLiteral("\uFFFD\uFFFD"), 1},  // a break ends a lead byte's chance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        clear_console_log(log, seq);
        exchange("AA");
        receive(c.bytes, true);
        EXPECT_EQ(reply(), c.reply);
        ASSERT_EQ(log.line_count(), 3 + c.blank_lines);
        for (int i = 0; i < c.blank_lines; ++i) {
            EXPECT_EQ(log.line_text(2 + i), QString());
        }
        EXPECT_EQ(log.line_text(2 + c.blank_lines), header(1, true) + QStringLiteral("AA"));
    }
    receive("\x01", false);
    EXPECT_EQ(reply(), QStringLiteral("\uFFFD\uFFFD01"));
}

TEST_F(ReceivedByteTest, CopyingTheLogGivesEachReceivedBreakItsOwnLineBreak) {
    receive("OK\r\n", true);
    log.select_all();
    EXPECT_EQ(log.selected_text(), kTitleText + u'\n' + header(2, false) +
                                       QStringLiteral("OK\n\n\n") + header(1, true) +
                                       QStringLiteral("AA"));
}

TEST_F(ReceivedByteTest, HexBytesAfterALeadByteEndItsChance) {
    receive("\xB6", true);
    receive("\x01", false);
    receive("\xC1", true);
    EXPECT_EQ(reply(), QStringLiteral("\uFFFD01\uFFFD"));
}

TEST_F(ReceivedByteTest, TrailAfterTheNextExchangeStartsOnTheNewLine) {
    receive("\xB6", true);
    exchange("BB");
    receive("\xC1", true);
    EXPECT_EQ(log.line_text(1), header(4, false) + QChar(0xFFFD));
    EXPECT_EQ(log.line_text(3), header(2, false) + QChar(0xFFFD));
}

TEST_F(ConsoleLogTest, ByteBeforeAnyExchangeStartsItsOwnLineThatExchangesPushDown) {
    receive("\x06", false);
    ASSERT_EQ(log.line_count(), 2);
    EXPECT_EQ(log.line_text(1), QStringLiteral("06"));
    receive("\x07", false);
    EXPECT_EQ(log.line_text(1), QStringLiteral("0607"));

    exchange("AA");
    ASSERT_EQ(log.line_count(), 4);
    EXPECT_EQ(log.line_text(1), header(2, false));
    EXPECT_EQ(log.line_text(2), header(1, true) + QStringLiteral("AA"));
    EXPECT_EQ(log.line_text(3), QStringLiteral("0607"));
    ASSERT_EQ(log.line_runs(3).size(), 1u);
    EXPECT_EQ(log.line_runs(3)[0].format.colour, kLogReceivedHexColour);
}

TEST_F(ConsoleLogTest, ByteAfterClearStartsALineUnderTheTitle) {
    exchange("AA");
    clear_console_log(log, seq);
    receive("ok", true);
    ASSERT_EQ(log.line_count(), 2);
    EXPECT_EQ(log.line_text(0), kTitleText);
    EXPECT_EQ(log.line_text(1), QStringLiteral("ok"));
}

TEST_F(ConsoleLogTest, ZeroByteBeforeAnyExchangeAddsNoLine) {
    receive(std::string("\0", 1), true);
    EXPECT_EQ(log.line_count(), 1);
}

}  // namespace
