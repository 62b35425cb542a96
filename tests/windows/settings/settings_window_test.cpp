// The settings window: its layout, the choices it restores at creation, what "确认" does
// with the port, the settings file and the console hook, and closing it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "link/settings_file.h"
#include "protocol/gbk.h"
#include "support/pty.h"
#include "support/wait_until.h"
#include "windows/settings/settings_file_bytes.h"
#include "windows/settings/settings_window.h"

namespace {

// The hooks only record what they are called with, so "确认" and closing run their full course
// without a real console and without ending the test program.
class SettingsWindowTest : public ::testing::Test {
  protected:
    SettingsWindowTest() {
        // Every port the lists offer is a pty here, never a serial device of the machine.
        for (int n = 1; n <= 10; ++n) {
            EXPECT_TRUE(test_support::link_port(n, spare_pty.slave_path()));
        }
        window.set_hooks({
            .show_console =
                [this](int protocol_index) {
                    shown_protocols.push_back(protocol_index);
                    return nullptr;
                },
            .exit_program = [this](int code) { exit_codes.push_back(code); },
            .warn = [this](QWidget*, const QString& message) { warnings.push_back(message); },
        });
    }

    // Lists are numbered from 1, in the order port, baud rate, data bits, stop bits, parity,
    // protocol; the arrays below hold list n at index n - 1.
    QComboBox& list(int number) { return window.list(number); }
    std::array<int, 6> indexes() {
        std::array<int, 6> result{};
        for (int i = 0; i < 6; ++i) {
            result[static_cast<std::size_t>(i)] = list(i + 1).currentIndex();
        }
        return result;
    }
    // An index of -1 clears a list's selection, and indexes() reads it back as -1.
    void select(const std::array<int, 6>& choice) {
        for (int i = 0; i < 6; ++i) {
            list(i + 1).setCurrentIndex(choice[static_cast<std::size_t>(i)]);
        }
    }
    // The literals here are UTF-8 while the settings file is GBK, so the text is converted before
    // it is written as raw bytes.
    void write_settings(const char* utf8_text) {
        write_file_bytes(home.settings_path(), gbk(utf8_text));
    }
    QString stored(const char* key) const {
        return settings.read_entry(QStringLiteral("通讯配置"), QString::fromUtf8(key));
    }

    // Must stay ahead of settings and window, which are built after it and destroyed before it.
    test_support::TempHome home;
    test_support::Pty spare_pty;
    SettingsFile settings;
    SettingsWindow window{settings};
    std::vector<int> shown_protocols;
    std::vector<int> exit_codes;
    std::vector<QString> warnings;
};

// ---- Layout ----

struct Placed {
    const char* name;
    QRect geometry;
};

TEST_F(SettingsWindowTest, EveryControlStandsAtItsClientPosition) {
    const Placed controls[] = {
        {"标签1", {8, 29, 80, 20}},     {"组合框1", {96, 29, 88, 20}},
        {"标签2", {192, 29, 80, 20}},   {"组合框2", {280, 29, 88, 20}},
        {"标签3", {8, 61, 80, 20}},     {"组合框3", {96, 61, 88, 20}},
        {"标签4", {192, 61, 80, 20}},   {"组合框4", {280, 61, 88, 20}},
        {"标签5", {8, 93, 80, 20}},     {"组合框5", {96, 93, 88, 20}},
        {"标签6", {192, 93, 80, 20}},   {"组合框6", {280, 93, 88, 20}},
        {"标签9", {130, 139, 186, 24}}, {"按钮1", {322, 139, 64, 24}},
        {"图片框1", {10, 174, 96, 10}},
    };
    for (const Placed& control : controls) {
        SCOPED_TRACE(control.name);
        auto* widget = window.findChild<QWidget*>(QString::fromUtf8(control.name));
        // Ends the test here, because the checks below go through the pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), control.geometry);
        EXPECT_EQ(widget->font().pixelSize(), 14);
        EXPECT_EQ(widget->font().weight(), QFont::Normal);
    }
}

TEST_F(SettingsWindowTest, LabelsAreRightAlignedCaptions) {
    const std::pair<const char*, const char*> labels[] = {
        {"标签1", "端口号："},
        {"标签2", "波特率："},
        {"标签3", "数据位："},
        {"标签4", "停止位："},
        {"标签5", "校验位："},
        {"标签6", "通讯协议："},
        {"标签9", "请与仪表通讯设置保持一致："},
    };
    for (const auto& [name, caption] : labels) {
        SCOPED_TRACE(name);
        auto* label = window.findChild<QLabel*>(QString::fromUtf8(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(caption));
        // Tests the one bit only, so a vertical alignment may be set beside it.
        EXPECT_TRUE(label->alignment() & Qt::AlignRight);
        EXPECT_FALSE(label->wordWrap());
    }
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("按钮1"))->text(),
              QStringLiteral("确认"));
}

TEST_F(SettingsWindowTest, ListsHoldTheirItemsAndRatesCarryTheirNumbers) {
    const std::vector<std::vector<const char*>> items = {
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
        {"38400", "19200", "9600", "4800", "2400", "1200"},
        {"7", "8"},
        {"1", "2"},
        {"无校验", "偶校验", "奇校验"},
        {"Quorvel", "Modbus"},
    };
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const auto& expected = items[static_cast<std::size_t>(n - 1)];
        ASSERT_EQ(list(n).count(), static_cast<int>(expected.size()));
        for (int i = 0; i < list(n).count(); ++i) {
            EXPECT_EQ(list(n).itemText(i),
                      QString::fromUtf8(expected[static_cast<std::size_t>(i)]));
        }
    }
    // Each rate is also kept as the item's data, so the port gets a number without parsing the
    // caption: index 2 shows "9600" and carries 9600.
    const int rates[] = {38400, 19200, 9600, 4800, 2400, 1200};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list(2).itemData(i).toInt(), rates[i]);
    }
}

TEST_F(SettingsWindowTest, WindowIsFixedSizeWithoutMaximiseAtFiftyFifty) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quorvel通讯助手"));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), QSize(414, 192));
    EXPECT_EQ(window.maximumSize(), QSize(414, 192));
    EXPECT_EQ(window.pos(), QPoint(50, 50));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    auto* logo = window.findChild<QLabel*>(QStringLiteral("图片框1"));
    EXPECT_TRUE(logo->hasScaledContents());
    if (QFile::exists(QStringLiteral(":/logo_black.png"))) {
        EXPECT_FALSE(logo->pixmap().isNull());
    }
    if (QFile::exists(QStringLiteral(":/icon.png"))) {
        EXPECT_FALSE(window.windowIcon().isNull());
    }
}

// ---- Created step ----

TEST_F(SettingsWindowTest, FirstStartKeepsTheBuiltChoicesAndWritesNothing) {
    window.load();
    EXPECT_TRUE(window.isVisible());
    // COM1, 9600, 8, 1, 无校验, Quorvel
    EXPECT_EQ(indexes(), (std::array<int, 6>{0, 2, 1, 0, 0, 0}));
    EXPECT_FALSE(QFile::exists(home.settings_path()));
}

TEST_F(SettingsWindowTest, EachKeyIsReadIntoItsOwnList) {
    // Each value differs from the choice the window is built with (0, 2, 1, 0, 0, 0), so a list
    // that was not read would show up.
    write_settings(
        "[通讯配置]\r\n端口号=9\r\n波特率=5\r\n数据位=0\r\n停止位=1\r\n校验位=2\r\n通讯协议=1\r\n");
    window.settings_window_created();
    EXPECT_EQ(indexes(), (std::array<int, 6>{9, 5, 0, 1, 2, 1}));
}

TEST_F(SettingsWindowTest, AMissingKeySelectsTheFirstItem) {
    // 波特率 is left out. Once a file is there, a missing key means index 0, here 38400, and not the
    // built choice 9600, which stays only when there is no file.
    write_settings("[通讯配置]\r\n端口号=3\r\n数据位=0\r\n停止位=1\r\n校验位=2\r\n通讯协议=1\r\n");
    window.settings_window_created();
    EXPECT_EQ(list(2).currentText(), QStringLiteral("38400"));
    EXPECT_EQ(indexes(), (std::array<int, 6>{3, 0, 0, 1, 2, 1}));
}

TEST_F(SettingsWindowTest, StoredValuesFollowTheReadingRule) {
    // The value is read as a number, cut to a whole one and handed to the list as its index. Text
    // that is no number gives 0, the first item; an index the list does not have leaves it with
    // nothing selected, which reads back as -1.
    const std::pair<const char*, int> cases[] = {
        {"2.9", 2},                                           // truncated toward zero
        {"-0.5", 0},        {"abc", 0}, {"", 0}, {"-1", -1},  // no item selected
        {"10", -1},  // beyond the ten ports: given to the list, which then shows none
        {"4000000000", -1},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        write_settings((std::string("[通讯配置]\r\n端口号=") + value + "\r\n").c_str());
        // No case expects 5, so an index left over from before cannot pass for a result.
        list(1).setCurrentIndex(5);
        window.settings_window_created();
        EXPECT_EQ(list(1).currentIndex(), expected);
    }
}

TEST_F(SettingsWindowTest, DamagedOrUnreadableFilesNeverStopTheWindow) {
    // The explicit length keeps the first text from ending at its leading NUL. The second leaves
    // the section's bracket open, is not converted to GBK and has a value of 100000 digits. The
    // third has a stray byte as a value, a doubled "=" and half a GBK character at the end.
    const std::string damaged[] = {
        std::string("\0\xff\xfe[\x81\x30=\r\n\x80", 11),
        std::string("[通讯配置\r\n端口号") + std::string(100000, '9'),
        gbk("[通讯配置]\n端口号=") + "\xa1\n" + gbk("波特率==3=\n") + "\xd6",
    };
    for (const std::string& bytes : damaged) {
        write_file_bytes(home.settings_path(), bytes);
        window.settings_window_created();
        for (int n = 1; n <= 6; ++n) {
            // Every index a list can have passes, -1 included; what counts is that reading came
            // back at all.
            EXPECT_GE(list(n).currentIndex(), -1);
        }
    }
    window.settings_按钮1_click();
    EXPECT_EQ(shown_protocols.size(), 1u);
}

TEST_F(SettingsWindowTest, AFolderInPlaceOfTheFileCountsAsNoFile) {
    // Unlike a file that exists but cannot be read, a folder leaves the built choices alone.
    ASSERT_TRUE(QDir().mkpath(home.settings_path()));
    window.load();
    EXPECT_EQ(indexes(), (std::array<int, 6>{0, 2, 1, 0, 0, 0}));
    window.settings_按钮1_click();
    // The settings cannot be written over a folder, yet the console is still shown.
    EXPECT_EQ(shown_protocols, std::vector<int>{0});
}

TEST_F(SettingsWindowTest, AnUnreadableFileSelectsTheFirstItems) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    write_settings("[通讯配置]\r\n端口号=4\r\n波特率=4\r\n");
    // The file still exists but has no permission left, so its keys count as missing and both
    // lists go to 0, neither the stored 4 nor the built choice.
    QFile::setPermissions(home.settings_path(), QFileDevice::Permissions());
    window.settings_window_created();
    EXPECT_EQ(list(1).currentIndex(), 0);
    EXPECT_EQ(list(2).currentIndex(), 0);
}

// ---- "确认" ----

TEST_F(SettingsWindowTest, ConfirmStoresTheSixChoicesInGbk) {
    select({1, 2, 0, 0, 1, 1});  // COM2, 9600, 7, 1, 偶校验, Modbus
    window.settings_按钮1_click();
    // Compared byte for byte: a new file gets the section line, then the six keys in list order
    // with CRLF ends. Indexes are stored, not captions, so 7 data bits appear as 0.
    EXPECT_EQ(read_file_bytes(home.settings_path()),
              gbk("[通讯配置]\r\n端口号=1\r\n波特率=2\r\n数据位=0\r\n停止位=0\r\n校验位=1\r\n"
                  "通讯协议=1\r\n"));
    EXPECT_EQ(shown_protocols, std::vector<int>{1});
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SettingsWindowTest, EnterConfirmsWhereverTheFocusStands) {
    window.load();
    window.activateWindow();
    // A window that is not active gets no shortcuts, so the key press must wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus is put on a list and not on the button, so Enter cannot work merely by pressing a
    // focused button.
    list(2).setFocus();
    // Through the window, as the window system delivers it, so shortcuts take part.
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(test_support::wait_until([this] { return !shown_protocols.empty(); }));
    EXPECT_EQ(shown_protocols, std::vector<int>{0});
}

TEST_F(SettingsWindowTest, ConfirmKeepsTheRestOfTheFile) {
    // 端口号 is replaced where it stands, from 7 to 1. The five keys the section lacks are added
    // after its last entry and before the blank line; the comment, the other sections and modbus类型
    // stay as they were.
    write_settings(
        "; 保留的注释\r\n[其他]\r\n名字=值\r\n[通讯配置]\r\n端口号=7\r\nmodbus类型=1\r\n\r\n"
        "[尾部]\r\nx=1\r\n");
    window.settings_window_created();
    select({1, 2, 0, 0, 1, 1});
    window.settings_按钮1_click();
    EXPECT_EQ(read_file_bytes(home.settings_path()),
              gbk("; 保留的注释\r\n[其他]\r\n名字=值\r\n[通讯配置]\r\n端口号=1\r\nmodbus类型=1\r\n"
                  "波特率=2\r\n数据位=0\r\n停止位=0\r\n校验位=1\r\n通讯协议=1\r\n\r\n"
                  "[尾部]\r\nx=1\r\n"));
}

// A choice of six list indexes and the port settings expected from it. The parity scheme is 1 for
// odd and 2 for even, and 0 when parity is off.
struct PortCase {
    std::array<int, 6> choice;
    int port_number, baud_rate, data_bits, stop_bits, parity_check, parity_scheme;
};

TEST_F(SettingsWindowTest, ListsSetThePortByTheTable) {
    // Before each case the port has 4800 baud and odd parity, to show what a list with no
    // item selected leaves alone.
    const PortCase cases[] = {
        {{0, 0, 0, 0, 0, 0}, 1, 38400, 7, 1, 0, 0},
        {{9, 5, 1, 1, 1, 1}, 10, 1200, 8, 2, 1, 2},  // 偶校验: even
        {{1, 2, 0, 0, 2, 0}, 2, 9600, 7, 1, 1, 1},   // 奇校验: odd
        {{-1, -1, -1, -1, -1, -1}, 0, 4800, 8, 2, 1, 1},
    };
    // In the last case the port number is index + 1, so -1 gives 0. Baud rate and parity keep the
    // values set before the case, while data and stop bits become 8 and 2; these are set and not
    // left over, since the case before ended with 7 and 1.
    SerialPort& port = window.端口1();
    for (const PortCase& c : cases) {
        SCOPED_TRACE(c.port_number);
        port.set_baud_rate(4800);
        port.set_parity_check(1);
        port.set_parity_scheme(1);
        select(c.choice);
        window.configure_port_from_settings();
        EXPECT_EQ(port.port_number(), c.port_number);
        EXPECT_EQ(port.baud_rate(), c.baud_rate);
        EXPECT_EQ(port.data_bits(), c.data_bits);
        EXPECT_EQ(port.stop_bits(), c.stop_bits);
        EXPECT_EQ(port.parity_check(), c.parity_check);
        EXPECT_EQ(port.parity_scheme(), c.parity_scheme);
    }
}

TEST_F(SettingsWindowTest, ConfirmWithNothingSelectedStoresMinusOneAndGoesOn) {
    select({-1, -1, -1, -1, -1, -1});
    window.settings_按钮1_click();
    for (const char* key : {"端口号", "波特率", "数据位", "停止位", "校验位", "通讯协议"}) {
        EXPECT_EQ(stored(key), QStringLiteral("-1")) << key;
    }
    // The console hook gets the -1 as it is, so whoever supplies the hook has to expect an index
    // without a protocol.
    EXPECT_EQ(shown_protocols, std::vector<int>{-1});
    ASSERT_EQ(warnings.size(), 1u);  // port 0 names no device
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("COM0")));
}

TEST_F(SettingsWindowTest, ConfirmOpensThePortBeforeTheConsoleShows) {
    test_support::Pty pty;
    ASSERT_TRUE(pty.valid());
    // Points COM4 away from the shared spare pty to one of its own, so the bytes read at the end
    // can only have come through this port. COM4 is index 3 in the list.
    ASSERT_TRUE(test_support::link_port(4, pty.slave_path()));
    bool open_when_shown = false;
    SettingsWindowHooks hooks;
    hooks.show_console = [&](int) {
        // Sampled inside the hook, because after "确认" returns the port would be open whichever
        // step came first.
        open_when_shown = window.端口1().is_open();
        return nullptr;
    };
    hooks.warn = [this](QWidget*, const QString& message) { warnings.push_back(message); };
    window.set_hooks(hooks);
    select({3, 0, 1, 0, 0, 0});
    window.settings_按钮1_click();
    EXPECT_TRUE(open_when_shown);
    EXPECT_TRUE(warnings.empty());
    // Shows that the open port is really the one chosen, as the two bytes arrive at COM4's pty.
    window.端口1().write_bytes(std::string("\x01\x03", 2));
    EXPECT_EQ(pty.read_master(2), std::string("\x01\x03", 2));
}

// ---- Closing ----

TEST_F(SettingsWindowTest, ClosingEndsTheProgramWithCodeZeroAndWritesNothing) {
    window.load();
    window.close();
    // Closing goes through the exit hook exactly once, with code 0. No choice is stored on the
    // way, since only "确认" writes the file.
    EXPECT_EQ(exit_codes, std::vector<int>{0});
    EXPECT_FALSE(window.端口1().is_open());
    EXPECT_FALSE(QFile::exists(home.settings_path()));
}

}  // namespace
