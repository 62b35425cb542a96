// The Modbus console through the whole program against a real Modbus RTU device: the read-PV
// frame goes out on "发送" and the device's answer shows in the log as it arrives.
#if __has_include(<modbus.h>)

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "e2e/modbus_peer.h"
#include "e2e/program_rig.h"
#include "protocol/radix.h"

namespace {

constexpr std::uint16_t kPvRegister = 0x0100;
constexpr std::uint16_t kPvValue = 0x1234;

class ModbusPeerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.pty.valid());
        ASSERT_TRUE(rig.link_ok);
        ASSERT_TRUE(peer.valid());
        rig.confirm(e2e::kModbus);
        ASSERT_TRUE(rig.warnings.empty()) << rig.warnings.front().toStdString();
        ASSERT_NE(rig.modbus(), nullptr);
        ASSERT_TRUE(rig.modbus()->isVisible());
    }

    e2e::ProgramRig rig;
    e2e::ModbusRtuPeer peer{rig.pty.master_fd(), 1, kPvRegister, kPvValue};
};

TEST_F(ModbusPeerTest, ReadPvIsAnsweredAndTheReplyShowsInBlueOnTheReplyLine) {
    ModbusConsoleWindow& console = *rig.modbus();
    EXPECT_EQ(console.编辑框1()->text(), QStringLiteral("010301000001"));
    EXPECT_EQ(console.组合框1()->currentText(), QStringLiteral("RTU"));

    QTest::mouseClick(console.按钮1(), Qt::LeftButton);

    std::string answer = "0103021234";
    const std::string reply = answer + compute_crc16_text(answer);  // the device's CRC is ours
    ASSERT_TRUE(e2e::wait_until([&] { return rig.reply_so_far(&console).size() >= 14; }))
        << rig.reply_so_far(&console).toStdString();
    EXPECT_EQ(rig.reply_so_far(&console), QString::fromStdString(reply));
    // The peer counts an answer once its write returns, which may be after the reply
    // has already reached the console.
    EXPECT_TRUE(e2e::wait_until([&] { return peer.requests_answered() == 1; }));

    ConsoleLog& log = *console.超级编辑框1();
    EXPECT_TRUE(log.line_text(1).startsWith(QStringLiteral("2 ")));
    EXPECT_TRUE(log.line_text(2).endsWith(QStringLiteral("//发： 01030100000185F6")));
    const std::vector<LogTextRun> runs = log.line_runs(1);
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_EQ(runs[1].format.colour, kLogReceivedHexColour);
}

// Every second a new request, each answered on its own newest reply line.
TEST_F(ModbusPeerTest, AutoSendIsAnsweredTickByTick) {
    ModbusConsoleWindow& console = *rig.modbus();
    console.选择框2()->click();
    console.时钟1().stop();  // the test gives the ticks itself
    for (int tick = 1; tick <= 3; ++tick) {
        console.modbus_console_时钟1_tick();
        ASSERT_TRUE(e2e::wait_until([&] { return rig.reply_so_far(&console).size() >= 14; }));
        EXPECT_TRUE(rig.reply_so_far(&console).startsWith(QStringLiteral("0103021234")));
    }
    EXPECT_TRUE(e2e::wait_until([&] { return peer.requests_answered() == 3; }));
    EXPECT_EQ(console.超级编辑框1()->line_count(), 7);
    console.选择框2()->click();
}

}  // namespace

#endif
