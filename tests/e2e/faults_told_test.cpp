// Through the whole program: faults the operator must hear of, once each. A port whose
// device goes away while auto-send runs (the far end of a pty closed, as when a USB adapter
// is pulled out) and a settings file that cannot be written.
#include <string>

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include "e2e/program_rig.h"
#include "support/failing_tcsetattr.h"

namespace {

using e2e::ProgramRig;

class FaultsToldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.pty.valid());
        ASSERT_TRUE(rig.link_ok);
    }
    // Lets the port and the timers run for a while.
    static void let_run(int ms) {
        e2e::wait_until([] { return false; }, ms);
    }
    qsizetype sent_lines(TwinConsoleWindow* console) const {
        qsizetype count = 0;
        for (qsizetype i = 0; i < console->超级编辑框1()->line_count(); ++i) {
            count +=
                console->超级编辑框1()->line_text(i).contains(QStringLiteral("//发：")) ? 1 : 0;
        }
        return count;
    }

    // The operator picks an item of a list, as from its drop-down.
    static void choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    ProgramRig rig;
};

const std::string kModbusReadPv("\x01\x03\x01\x00\x00\x01\x85\xF6", 8);

TEST_F(FaultsToldTest, APtyLostDuringAutoSendIsToldOnceUntilConfirmOpensANewOne) {
    rig.confirm(e2e::kModbus);
    ModbusConsoleWindow& console = *rig.modbus();
    console.选择框2()->click();
    console.时钟1().stop();  // from here the test gives the ticks itself
    console.modbus_console_时钟1_tick();
    ASSERT_EQ(rig.pty.read_master(8), kModbusReadPv);

    rig.pty.close_master();
    for (int tick = 0; tick < 3; ++tick) {
        console.modbus_console_时钟1_tick();
        let_run(100);
    }
    ASSERT_EQ(rig.warnings.size(), 1u);  // one for the loss, none for the ticks after it
    EXPECT_TRUE(rig.warnings[0].contains(QStringLiteral("COM1")));
    EXPECT_TRUE(rig.warnings[0].contains(QStringLiteral("“确认”")));
    // What became of the device, never the EAGAIN the writes may leave behind.
    EXPECT_TRUE(rig.warnings[0].contains(QStringLiteral(" 已断开：No such file or directory\n")))
        << rig.warnings[0].toStdString();
    EXPECT_EQ(sent_lines(&console), 4);  // the log goes on as before
    EXPECT_TRUE(console.isVisible());

    test_support::Pty second;
    ASSERT_TRUE(test_support::link_port(1, second.slave_path()));
    rig.communication_settings(ConsoleKind::modbus);
    rig.confirm(e2e::kModbus);
    ASSERT_TRUE(rig.port().is_open());
    console.modbus_console_时钟1_tick();
    EXPECT_EQ(second.read_master(8), kModbusReadPv);
    EXPECT_EQ(rig.warnings.size(), 1u);

    second.close_master();
    console.modbus_console_时钟1_tick();
    EXPECT_TRUE(e2e::wait_until([&] { return rig.warnings.size() == 2; }));
    let_run(200);
    EXPECT_EQ(rig.warnings.size(), 2u);
}

// The first "确认", at 19200 baud, meets a device that fails as its rate is set (tcsetattr
// failing with EIO): one notice, over the console it shows, that COM1 was not opened.
TEST_F(FaultsToldTest, APortFailingAsItsRateIsSetIsToldOverTheConsoleAsNotOpened) {
    rig.settings_window().list(2).setCurrentIndex(1);
    {
        const test_support::TcsetattrFails fails(B19200);
        rig.confirm(e2e::kQuorvel);
    }
    let_run(200);
    ASSERT_EQ(rig.warnings.size(), 1u);
    EXPECT_EQ(rig.warnings_over[0], rig.proto());
    EXPECT_TRUE(rig.warnings[0].startsWith(QStringLiteral("无法打开串口 COM1（")))
        << rig.warnings[0].toStdString();
    EXPECT_TRUE(rig.warnings[0].contains(QStringLiteral("：Input/output error\n")));
    EXPECT_FALSE(rig.port().is_open());
    EXPECT_TRUE(rig.proto()->isVisible());
    EXPECT_EQ(rig.settings.read_entry(QStringLiteral("通讯配置"), QStringLiteral("波特率")), "1");
}

// A console's choices that the file does not take are told once; the next "确认" tells
// its own failure (the console's shown step, which writes its key within "确认", joins
// that notice), and choices after it add none.
TEST_F(FaultsToldTest, AnUnwritableSettingsFileIsToldOncePerConfirm) {
    rig.confirm(e2e::kQuorvel);
    ASSERT_TRUE(rig.warnings.empty());
    ASSERT_TRUE(QFile::remove(rig.home.settings_path()));
    ASSERT_TRUE(QDir().mkpath(rig.home.settings_path()));
    ProtoConsoleWindow& proto = *rig.proto();
    for (const int index : {2, 1}) {
        choose(proto.组合框1(), index);
    }
    choose(proto.组合框2(), 1);
    ASSERT_EQ(rig.warnings.size(), 1u);
    EXPECT_TRUE(rig.warnings[0].contains(rig.home.settings_path()));

    rig.communication_settings(ConsoleKind::proto);
    rig.confirm(e2e::kModbus);
    ASSERT_EQ(rig.warnings.size(), 2u);
    EXPECT_TRUE(rig.warnings[1].contains(rig.home.settings_path()));
    EXPECT_FALSE(rig.warnings[1].contains(QStringLiteral("设置已保存")));
    ASSERT_TRUE(rig.modbus()->isVisible());
    EXPECT_FALSE(rig.settings_window().isVisible());
    choose(rig.modbus()->组合框1(), 1);
    EXPECT_EQ(rig.warnings.size(), 2u);
}

}  // namespace
