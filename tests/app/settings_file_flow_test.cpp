// The settings file after a first "确认" through the real consoles: the settings window's
// six keys, then the key of the console that "确认" showed.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>

#include "app/window_flow.h"
#include "link/settings_file.h"
#include "protocol/gbk.h"
#include "support/pty.h"
#include "windows/settings/settings_file_bytes.h"
#include "windows/settings/settings_window.h"

namespace {

TEST(SettingsFileFlow, FirstConfirmWritesTheSixKeysAndTheShownConsolesKey) {
    test_support::TempHome home;
    test_support::Pty pty;
    ASSERT_TRUE(test_support::link_port(2, pty.slave_path()));
    ProgramState state;
    SettingsFile settings;
    WindowFlow flow(state, settings);
    flow.set_exit_function([](int) {});
    flow.set_fault_warning([](QWidget*, const QString&) {});
    flow.start();

    // COM2, 9600, 7 data bits, 1 stop bit, 偶校验, Modbus.
    const int choice[] = {1, 2, 0, 0, 1, 1};
    for (int list = 1; list <= 6; ++list) {
        flow.settings_window().list(list).setCurrentIndex(choice[list - 1]);
    }
    flow.settings_window().settings_按钮1_click();

    EXPECT_EQ(read_file_bytes(home.settings_path()),
              gbk("[通讯配置]\r\n端口号=1\r\n波特率=2\r\n数据位=0\r\n停止位=0\r\n校验位=1\r\n"
                  "通讯协议=1\r\nmodbus类型=0\r\n"));
}

}  // namespace
