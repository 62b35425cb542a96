// Through the whole program: which console's log a received byte goes to (the settings
// window's protocol list decides, whichever console is showing), and a console that keeps
// auto-sending while the settings window has closed the port.
#include <string>

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include "e2e/program_rig.h"

namespace {

using e2e::ProgramRig;

class FlowRoutingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.pty.valid());
        ASSERT_TRUE(rig.link_ok);
    }
    ProgramRig rig;
};

TEST_F(FlowRoutingTest, BytesGoToTheConsoleOfTheChosenProtocol) {
    rig.confirm(e2e::kQuorvel);
    rig.proto()->按钮1()->click();
    ASSERT_TRUE(rig.pty.write_master("\x06"));
    ASSERT_TRUE(e2e::wait_until([&] { return rig.reply_so_far(rig.proto()) == "06"; }));

    rig.communication_settings(ConsoleKind::proto);
    rig.confirm(e2e::kModbus);
    ASSERT_TRUE(rig.modbus()->isVisible());
    EXPECT_FALSE(rig.proto()->isVisible());
    rig.modbus()->按钮1()->click();
    ASSERT_TRUE(rig.pty.write_master("\x01\x83"));
    ASSERT_TRUE(e2e::wait_until([&] { return rig.reply_so_far(rig.modbus()) == "0183"; }));
    EXPECT_EQ(rig.reply_so_far(rig.proto()), QStringLiteral("06"));
}

// Each console shows what reaches it in the form of its own list: "ATT(@)" as characters.
TEST_F(FlowRoutingTest, TheReceivingConsolesOwnListChoosesTheForm) {
    rig.confirm(e2e::kQuorvel);
    ProtoConsoleWindow& console = *rig.proto();
    console.组合框1()->setCurrentIndex(2);
    emit console.组合框1()->activated(2);  // the operator's choice: the "@" sample
    console.按钮1()->click();
    EXPECT_EQ(rig.pty.read_master(13), "@011R01000:\r\n");
    ASSERT_TRUE(rig.pty.write_master("@011R0123:55\r\n"));
    ASSERT_TRUE(e2e::wait_until(
        [&] { return rig.reply_so_far(&console).startsWith(QStringLiteral("@011R0123:55")); }));
    EXPECT_EQ(console.超级编辑框1()->line_runs(1).at(1).format.colour, kLogReceivedCharColour);
}

// A hidden Quorvel console keeps auto-sending: nothing reaches the line while the settings
// window has the port closed; once "确认" (here choosing Modbus) opens it again the ticks
// go out, and the device's answers land in the Modbus console's log.
TEST_F(FlowRoutingTest, HiddenAutoSendingConsoleWritesAgainOnceConfirmReopensThePort) {
    rig.confirm(e2e::kQuorvel);
    ProtoConsoleWindow& proto = *rig.proto();
    proto.选择框2()->click();
    ASSERT_TRUE(proto.时钟1().isActive());

    rig.communication_settings(ConsoleKind::proto);
    EXPECT_TRUE(rig.settings_window().isVisible());
    EXPECT_FALSE(rig.port().is_open());
    EXPECT_TRUE(proto.时钟1().isActive());
    proto.时钟1().stop();  // from here the test gives the ticks itself
    proto.proto_console_时钟1_tick();
    EXPECT_EQ(proto.超级编辑框1()->line_count(), 3);
    EXPECT_EQ(rig.pty.read_master(0, 200), "");

    rig.confirm(e2e::kModbus);
    ASSERT_TRUE(rig.port().is_open());
    EXPECT_FALSE(proto.isVisible());
    proto.proto_console_时钟1_tick();
    const std::string read_pv("\x02\x30\x31\x31\x52\x30\x31\x30\x30\x30\x03\x0D", 12);
    EXPECT_EQ(rig.pty.read_master(12), read_pv);
    EXPECT_EQ(proto.超级编辑框1()->line_count(), 5);

    rig.modbus()->按钮1()->click();
    ASSERT_TRUE(rig.pty.write_master("\x02"));
    ASSERT_TRUE(e2e::wait_until([&] { return rig.reply_so_far(rig.modbus()) == "02"; }));
    EXPECT_EQ(rig.reply_so_far(&proto), QString());
    proto.选择框2()->click();
}

}  // namespace
