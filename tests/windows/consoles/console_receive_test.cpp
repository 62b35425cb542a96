// Replies arriving over the line: each byte at the end of the newest reply line, as hex
// digits in blue or as its character in green, by the console's own list at that moment.
#include <string>

#include <gtest/gtest.h>

#include "windows/consoles/console_rig.h"

namespace {

using consoles_test::ConsoleRig;

struct ReplyCase {
    const char* name;
    ConsoleKind kind;
    int list1;
    std::string bytes;
    const char* shown;  // UTF-8
    bool characters;
    int breaks;  // received CRs and LFs, each a blank line under the reply
};

void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplyBytes : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyBytes, ShowInTheFormOfTheConsolesList) {
    const ReplyCase& c = GetParam();
    ConsoleRig rig(c.kind);
    TwinConsoleWindow& console = rig.make_shown();
    console.组合框1()->setCurrentIndex(c.list1);
    console.按钮1()->click();
    ASSERT_TRUE(rig.pty.write_master(c.bytes));
    const QString shown = QString::fromUtf8(c.shown);
    ASSERT_TRUE(consoles_test::wait_until([&] { return rig.header(1)->tail == shown; }))
        << rig.header(1)->tail.toStdString();
    const auto runs = rig.log().line_runs(1);
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_EQ(runs[1].format.colour, c.characters ? kLogReceivedCharColour : kLogReceivedHexColour);
    EXPECT_EQ(rig.log().line_count(), 3 + c.breaks) << "a line break for each CR and LF only";
    for (int i = 0; i < c.breaks; ++i) {
        EXPECT_EQ(rig.log().line_text(2 + i), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReplyBytes,
    ::testing::Values(
        ReplyCase{"StxCrHex", ConsoleKind::proto, 0, std::string("\x00\x0A\xFF", 3), "000AFF",
                  false, 0},
        ReplyCase{"StxLfHex", ConsoleKind::proto, 1, "\x01\x02\x03", "010203", false, 0},
        ReplyCase{"OutsideTheListHex", ConsoleKind::proto, -1, "\x7F", "7F", false, 0},
        ReplyCase{"AttCharacters", ConsoleKind::proto, 2, "@011R0123:5A", "@011R0123:5A", true, 0},
        // A zero byte adds nothing; CR and LF break the line below the reply.
        ReplyCase{"AttZeroAndLineEnds", ConsoleKind::proto, 2, std::string("OK\x00\r\nX", 6), "OKX",
                  true, 2},
        ReplyCase{"AttDoubleByteCharacter", ConsoleKind::proto, 2, "\xD6\xD0", "中", true, 0},
        ReplyCase{"RtuHex", ConsoleKind::modbus, 0, "\x01\x03\x02\x12\x34", "0103021234", false, 0},
        ReplyCase{"AsciiCharacters", ConsoleKind::modbus, 1, ":0103021234B4\r\n", ":0103021234B4",
                  true, 2},
        ReplyCase{"ModbusOutsideTheListCharacters", ConsoleKind::modbus, -1, "AB", "AB", true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Modbus ASCII replies end in CR LF: each leaves blank lines under its own reply line,
// and the next reply still goes to the end of the newest one.
TEST(ReplyBytesForm, AsciiRepliesLeaveBlankLinesAndTheNextGoesToTheNewestLine) {
    ConsoleRig rig(ConsoleKind::modbus);
    TwinConsoleWindow& console = rig.make_shown();
    ConsoleRig::choose(console.组合框1(), 1);
    console.按钮1()->click();
    ASSERT_TRUE(rig.pty.write_master(":010302000AF0\r\n"));
    ASSERT_TRUE(consoles_test::wait_until([&] { return rig.log().line_count() == 5; }));
    console.按钮1()->click();
    ASSERT_TRUE(rig.pty.write_master(":010302000BEF\r\n"));
    ASSERT_TRUE(consoles_test::wait_until([&] { return rig.log().line_count() == 9; }));
    EXPECT_EQ(rig.header(1)->tail, ":010302000BEF");
    EXPECT_EQ(rig.log().line_text(2), QString());
    EXPECT_EQ(rig.log().line_text(3), QString());
    EXPECT_TRUE(rig.header(4)->sent);
    EXPECT_EQ(rig.header(5)->tail, ":010302000AF0");
    EXPECT_EQ(rig.log().line_text(6), QString());
    EXPECT_EQ(rig.log().line_text(7), QString());
    EXPECT_TRUE(rig.header(8)->sent);
}

// The list is read for every byte: a choice between two bytes changes the form at once.
TEST(ReplyBytesForm, FollowsTheListByteByByte) {
    ConsoleRig rig(ConsoleKind::modbus);
    TwinConsoleWindow& console = rig.make_shown();
    console.按钮1()->click();
    ASSERT_TRUE(rig.pty.write_master("A"));
    ASSERT_TRUE(consoles_test::wait_until([&] { return rig.header(1)->tail == "41"; }));
    ConsoleRig::choose(console.组合框1(), 1);
    ASSERT_TRUE(rig.pty.write_master("B"));
    ASSERT_TRUE(consoles_test::wait_until([&] { return rig.header(1)->tail == "41B"; }));
    const auto runs = rig.log().line_runs(1);
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[1].format.colour, kLogReceivedHexColour);
    EXPECT_EQ(runs[2].format.colour, kLogReceivedCharColour);
}

}  // namespace
