// "发送": the frame each console builds from its send area and lists, what the log shows of
// it, and the bytes that reach the far end of the line.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "windows/consoles/console_rig.h"

namespace {

using consoles_test::ConsoleRig;

// Bytes given as hex digits, blanks ignored.
std::string from_hex(const char* digits) {
    return QByteArray::fromHex(QByteArray(digits).replace(' ', "")).toStdString();
}

constexpr int kUnchecked = -100;  // "自动校验" cleared for the case

struct SendCase {
    const char* name;
    ConsoleKind kind;
    int list1;  // index of 组合框1, set from code (outside the list: none selected)
    int bcc;    // index of 组合框2, or kUnchecked to clear "自动校验"
    const char* send_text;
    const char* logged;  // the frame on the "发" line
    std::string wire;    // what the far end receives
    const char* stored;  // the stored frame text once written
    const char* previous = "";
};

void PrintTo(const SendCase& c, std::ostream* os) {
    *os << c.name;
}

class SendFrame : public ::testing::TestWithParam<SendCase> {};

TEST_P(SendFrame, LogsTheBuiltFrameAndWritesItInTheListsForm) {
    const SendCase& c = GetParam();
    ConsoleRig rig(c.kind);
    TwinConsoleWindow& console = rig.make_shown();
    console.组合框1()->setCurrentIndex(c.list1);
    if (c.bcc == kUnchecked) {
        console.选择框1()->setChecked(false);
    } else if (console.组合框2()) {
        console.组合框2()->setCurrentIndex(c.bcc);
    }
    console.编辑框1()->setText(QString::fromUtf8(c.send_text));
    std::string& frame_text =
        c.kind == ConsoleKind::proto ? rig.state.proto_frame_text : rig.state.modbus_frame_text;
    frame_text = c.previous;

    QTest::mouseClick(console.按钮1(), Qt::LeftButton);

    ASSERT_EQ(rig.log().line_count(), 3);
    const auto reply_line = rig.header(1);
    const auto sent_line = rig.header(2);
    ASSERT_TRUE(reply_line && sent_line) << rig.log().plain_text().toStdString();
    EXPECT_EQ(sent_line->number, 1);
    EXPECT_TRUE(sent_line->sent);
    EXPECT_EQ(sent_line->tail, QString::fromUtf8(c.logged));
    EXPECT_EQ(reply_line->number, 2);
    EXPECT_FALSE(reply_line->sent);
    EXPECT_EQ(reply_line->tail, QString());

    EXPECT_EQ(rig.wire(c.wire.size(), c.wire.empty() ? 200 : 2000), c.wire);
    EXPECT_EQ(frame_text, c.stored);
    EXPECT_EQ(console.编辑框1()->text(), QString::fromUtf8(c.send_text));
}

constexpr ConsoleKind P = ConsoleKind::proto;
constexpr ConsoleKind M = ConsoleKind::modbus;
constexpr const char* kReadPv = "02303131523031303030030D";
constexpr const char* kReadPvLf = "02303131523031303030030D0A";
constexpr const char* kReadPvSpaced = "02 30 31 31 52 30 31 30 30 30 03 0D";

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SendFrame,
    ::testing::Values(SendCase{"StxCrNone", P, 0, 0, kReadPv, kReadPv, from_hex(kReadPv), kReadPv},
                      SendCase{"StxCrAdd", P, 0, 1, kReadPv, "023031315230313030300344410D",
                               from_hex("02 30 31 31 52 30 31 30 30 30 03 44 41 0D"),
                               "023031315230313030300344410D"},
                      SendCase{"StxCrAdd2", P, 0, 2, kReadPv, "023031315230313030300332360D",
                               from_hex("02 30 31 31 52 30 31 30 30 30 03 32 36 0D"),
                               "023031315230313030300332360D"},
                      SendCase{"StxCrXor", P, 0, 3, kReadPv, "023031315230313030300335300D",
                               from_hex("02 30 31 31 52 30 31 30 30 30 03 35 30 0D"),
                               "023031315230313030300335300D"},
                      SendCase{"StxLfNone", P, 1, 0, kReadPvLf, kReadPvLf, from_hex(kReadPvLf),
                               kReadPvLf},
                      SendCase{"StxLfAdd", P, 1, 1, kReadPvLf, "023031315230313030300344410D0A",
                               from_hex("02 30 31 31 52 30 31 30 30 30 03 44 41 0D 0A"),
                               "023031315230313030300344410D0A"},
                      SendCase{"StxLfAdd2", P, 1, 2, kReadPvLf, "023031315230313030300332360D0A",
                               from_hex("02 30 31 31 52 30 31 30 30 30 03 32 36 0D 0A"),
                               "023031315230313030300332360D0A"},
                      SendCase{"StxLfXor", P, 1, 3, kReadPvLf, "023031315230313030300335300D0A",
                               from_hex("02 30 31 31 52 30 31 30 30 30 03 35 30 0D 0A"),
                               "023031315230313030300335300D0A"},
                      SendCase{"AttNone", P, 2, 0, "@011R01000:", "@011R01000:", "@011R01000:\r\n",
                               "@011R01000:"},
                      SendCase{"AttAdd", P, 2, 1, "@011R01000:", "@011R01000:4F",
                               "@011R01000:4F\r\n", "@011R01000:4F"},
                      SendCase{"AttAdd2", P, 2, 2, "@011R01000:", "@011R01000:B1",
                               "@011R01000:B1\r\n", "@011R01000:B1"},
                      SendCase{"AttXor", P, 2, 3, "@011R01000:", "@011R01000:69",
                               "@011R01000:69\r\n", "@011R01000:69"},
                      SendCase{"ModbusRtu", M, 0, 0, "010301000001", "01030100000185F6",
                               from_hex("01 03 01 00 00 01 85 F6"), "01030100000185F6"},
                      SendCase{"ModbusAscii", M, 1, 0, ":010301000001", ":010301000001FA",
                               ":010301000001FA\r\n", ":010301000001FA"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    TypedTexts, SendFrame,
    ::testing::Values(
        // ADD shows the body normalised; XOR keeps the typed body up to its ETX and its
        // blank, and the write strips the stored frame's blanks.
        SendCase{"SpacedAdd", P, 0, 1, kReadPvSpaced, "023031315230313030300344410D",
                 from_hex("02 30 31 31 52 30 31 30 30 30 03 44 41 0D"),
                 "023031315230313030300344410D"},
        SendCase{"SpacedXor", P, 0, 3, kReadPvSpaced, "02 30 31 31 52 30 31 30 30 30 03 35300D",
                 from_hex("02 30 31 31 52 30 31 30 30 30 03 35 30 0D"),
                 "023031315230313030300335300D"},
        SendCase{"SpacedUncheckedStx", P, 0, kUnchecked, kReadPvSpaced, kReadPvSpaced,
                 from_hex(kReadPv), kReadPv},
        SendCase{"LowerCaseAtt", P, 2, 1, "@011r01000:", "@011r01000:4F", "@011r01000:4F\r\n",
                 "@011r01000:4F"},
        SendCase{"SpacedAttKeepsBlanksOnTheLine", P, 2, 0, "@01 1R", "@01 1R", "@01 1R\r\n",
                 "@01 1R"},
        SendCase{"SpacedRtu", M, 0, 0, "01 03 01 00 00 01", "01 03 01 00 00 0185F6",
                 from_hex("01 03 01 00 00 01 85 F6"), "01030100000185F6"},
        SendCase{"UncheckedRtu", M, 0, kUnchecked, "010301000001", "010301000001",
                 from_hex("01 03 01 00 00 01"), "010301000001"},
        // Not hexadecimal: a meaningless byte per pair, an odd last digit dropped.
        SendCase{"NotHex", P, 0, kUnchecked, "G1A", "G1A", from_hex("E1"), "G1A"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    EmptyAndShortTexts, SendFrame,
    ::testing::Values(
        SendCase{"EmptyUncheckedStx", P, 0, kUnchecked, "", "", "", ""},
        SendCase{"EmptyUncheckedAtt", P, 2, kUnchecked, "", "", "\r\n", ""},
        SendCase{"EmptyStxCrAdd", P, 0, 1, "", "30300D", from_hex("30 30 0D"), "30300D"},
        SendCase{"EmptyStxLfXor", P, 1, 3, "", "30300D0A", from_hex("30 30 0D 0A"), "30300D0A"},
        SendCase{"EmptyStxNone", P, 0, 0, "", "", "", ""},
        SendCase{"EmptyAttAdd", P, 2, 1, "", "00", "00\r\n", "00"},
        SendCase{"ShortStxLfAdd2", P, 1, 2, "0D0", "30300D0A", from_hex("30 30 0D 0A"), "30300D0A"},
        SendCase{"EmptyRtu", M, 0, 0, "", "FFFF", from_hex("FF FF"), "FFFF"},
        SendCase{"EmptyAscii", M, 1, 0, "", "00", "00\r\n", "00"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    IndexesOutsideTheLists, SendFrame,
    ::testing::Values(
        // The previous frame is logged and written again; before any, the empty frame.
        SendCase{"StartCharacterNoFrameYet", P, 7, 1, kReadPv, "", "", ""},
        SendCase{"StartCharacterPreviousFrame", P, 7, 1, kReadPv, "01 02", from_hex("01 02"),
                 "0102", "01 02"},
        SendCase{"BccKind", P, 0, 9, kReadPv, "0A0B", from_hex("0A 0B"), "0A0B", "0A0B"},
        // Built with the LRC as ASCII, written as bytes.
        SendCase{"ModbusType", M, 5, 0, ":010301000001", ":010301000001FA",
                 from_hex("E0 10 30 10 00 00 1F"), ":010301000001FA"}),
    [](const auto& info) { return std::string(info.param.name); });

// The body cut of an STX build is kept for the next BCC routine; "@" and unchecked builds
// leave it alone.
TEST(SendFrameBody, OnlyStxBuildsWithAutoCheckSetTheFrameBody) {
    ConsoleRig rig(ConsoleKind::proto);
    TwinConsoleWindow& console = rig.make_shown();
    console.组合框2()->setCurrentIndex(3);
    console.按钮1()->click();
    EXPECT_EQ(rig.state.proto_frame_body, "30313152303130303003");
    console.组合框1()->setCurrentIndex(2);
    console.编辑框1()->setText(QStringLiteral("@011R01000:"));
    console.按钮1()->click();
    EXPECT_EQ(rig.state.proto_frame_body, "30313152303130303003");
}

TEST(SendFrameLog, ExchangesStackNewestFirstWithRepliesOnTheNewestLine) {
    ConsoleRig rig(ConsoleKind::proto);
    TwinConsoleWindow& console = rig.make_shown();
    console.选择框1()->setChecked(false);
    console.编辑框1()->setText(QStringLiteral("0A"));
    console.按钮1()->click();
    ASSERT_TRUE(rig.pty.write_master(from_hex("01 02")));
    ASSERT_TRUE(consoles_test::wait_until([&] { return rig.header(1)->tail.size() == 4; }));
    console.编辑框1()->setText(QStringLiteral("0B"));
    console.按钮1()->click();
    EXPECT_EQ(rig.wire(2), from_hex("0A 0B"));
    // A reply that comes after the next exchange goes to the newest reply line.
    ASSERT_TRUE(rig.pty.write_master(from_hex("FF")));
    ASSERT_TRUE(consoles_test::wait_until([&] { return rig.header(1)->tail.size() == 2; }));

    ASSERT_EQ(rig.log().line_count(), 5);
    const std::vector<std::tuple<int, bool, QString>> expected = {
        {4, false, "FF"}, {3, true, "0B"}, {2, false, "0102"}, {1, true, "0A"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const auto line = rig.header(static_cast<qsizetype>(i) + 1);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->number, std::get<0>(expected[i]));
        EXPECT_EQ(line->sent, std::get<1>(expected[i]));
        EXPECT_EQ(line->tail, std::get<2>(expected[i]));
    }
    EXPECT_EQ(rig.log().line_text(0), QStringLiteral("接收区："));
    EXPECT_EQ(rig.state.proto_log_seq, 4);

    // Colours: title yellow, headers grey, the frame pink, reply digits blue.
    const auto title = rig.log().line_runs(0);
    ASSERT_EQ(title.size(), 1U);
    EXPECT_EQ(title[0].format.colour, kLogTitleColour);
    const auto reply = rig.log().line_runs(3);
    ASSERT_EQ(reply.size(), 2U);
    EXPECT_EQ(reply[0].format.colour, kLogHeaderColour);
    EXPECT_EQ(reply[1].text, QStringLiteral("0102"));
    EXPECT_EQ(reply[1].format.colour, kLogReceivedHexColour);
    const auto sent = rig.log().line_runs(4);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].format.colour, kLogHeaderColour);
    EXPECT_EQ(sent[1].text, QStringLiteral("0A"));
    EXPECT_EQ(sent[1].format.colour, kLogSentFrameColour);
}

TEST(SendFrameLog, ClearEmptiesTheLogAndRestartsTheNumbering) {
    ConsoleRig rig(ConsoleKind::modbus);
    TwinConsoleWindow& console = rig.make_shown();
    console.按钮1()->click();
    console.按钮1()->click();
    const std::string frame = rig.state.modbus_frame_text;

    QTest::mouseClick(console.按钮2(), Qt::LeftButton);
    EXPECT_EQ(rig.log_lines(), std::vector<QString>{QStringLiteral("接收区：")});
    EXPECT_EQ(rig.log().line_runs(0).at(0).format.colour, kLogTitleColour);
    EXPECT_EQ(rig.state.modbus_log_seq, 0);
    EXPECT_EQ(rig.state.modbus_frame_text, frame);
    EXPECT_EQ(console.组合框1()->currentIndex(), 0);

    // A byte before the next exchange starts a line of its own, which the exchange pushes
    // down.
    ASSERT_TRUE(rig.pty.write_master(from_hex("07")));
    ASSERT_TRUE(consoles_test::wait_until([&] { return rig.log().line_count() == 2; }));
    console.按钮1()->click();
    ASSERT_EQ(rig.log().line_count(), 4);
    EXPECT_EQ(rig.header(1)->number, 2);
    EXPECT_EQ(rig.header(2)->number, 1);
    EXPECT_EQ(rig.log().line_text(3), QStringLiteral("07"));
}

}  // namespace

// A long frame pasted into the send area goes out whole: the send area does not cut it
// at a length limit of its own.
TEST(SendFrameLong, APasted100kBFrameIsSentWhole) {
    ConsoleRig rig(ConsoleKind::modbus);
    TwinConsoleWindow& console = rig.make_shown();
    console.选择框1()->setChecked(false);
    QString text;
    for (int i = 0; i < 50000; ++i) {
        text += QStringLiteral("%1").arg(i % 256, 2, 16, QLatin1Char('0'));
    }
    console.编辑框1()->setText(text);
    ASSERT_EQ(console.编辑框1()->text().size(), 100000);

    console.按钮1()->click();
    const std::string wire = rig.wire(50000, 10000);
    ASSERT_EQ(wire.size(), 50000U);
    EXPECT_EQ(static_cast<unsigned char>(wire[49999]), 49999 % 256);
}

// At a bench the operator types a frame and presses Enter: the focus starts in the send
// area, Enter sends, and clicking "发送" leaves the focus there for the next edit.
TEST(SendFrameKeyboard, FocusStartsInTheSendAreaAndEnterSends) {
    for (ConsoleKind kind : {ConsoleKind::proto, ConsoleKind::modbus}) {
        ConsoleRig rig(kind);
        TwinConsoleWindow& console = rig.make_shown();
        console.activateWindow();
        ASSERT_TRUE(consoles_test::wait_until([&] { return console.编辑框1()->hasFocus(); }));

        QTest::keyClick(console.编辑框1(), Qt::Key_Return);
        EXPECT_EQ(rig.log().line_count(), 3);
        QTest::mouseClick(console.按钮1(), Qt::LeftButton);
        EXPECT_EQ(rig.log().line_count(), 5);
        EXPECT_TRUE(console.编辑框1()->hasFocus());
    }
}
