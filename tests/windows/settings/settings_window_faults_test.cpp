// The settings window's notices of faults: a port "确认" could not open, a settings file it
// could not write, a port lost after it; each told once, over the console shown, and the
// flow going on as without them.
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>

#include "link/gbk.h"
#include "link/settings_file.h"
#include "link/settings_keys.h"
#include "support/failing_tcsetattr.h"
#include "support/file_size_limit.h"
#include "support/pty.h"
#include "support/wait_until.h"
#include "windows/settings/settings_file_bytes.h"
#include "windows/settings/settings_window.h"

namespace {

// One call of the warn hook, kept for checking: the widget the notice belongs over and its text.
// The tests only compare the pointer; they neither own nor use the widget.
struct Warning {
    QWidget* over;
    QString message;
};

// Permission bits do not stop root, so a read-only folder would still take the file and the
// expected EACCES would never come.
bool permissions_apply() {
    return ::geteuid() != 0;
}

// The helpers are public because the case table at namespace scope takes pointers to them, which
// protected members would not allow.
class SettingsWindowFaultsTest : public ::testing::Test {
  public:
    SettingsWindowFaultsTest() {
        EXPECT_TRUE(test_support::link_port(1, pty.slave_path()));
        window.set_hooks({
            .show_console =
                [this](int) {
                    // Runs while "确认" is still waiting for its console, so a test can spoil the
                    // file after the window's own keys are written but before the notice is put
                    // together.
                    if (on_console_shown) {
                        on_console_shown();
                    }
                    return &console;
                },
            .exit_program = [](int) {},
            .warn =
                [this](QWidget* over, const QString& message) {
                    warnings.push_back({over, message});
                },
        });
    }
    // The body of a destructor runs before the members are destroyed, so the folder has its
    // owner's rights back by the time home goes, even after make_home_read_only().
    ~SettingsWindowFaultsTest() override {
        QFile::setPermissions(home.home_path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner);
    }

    // "确认" on COM1 (the pty) or on COM2, linked to nothing.
    void confirm(bool port_opens = true) {
        window.list(1).setCurrentIndex(port_opens ? 0 : 1);
        window.settings_按钮1_click();
    }
    void link_com2_to_nothing() {
        ASSERT_TRUE(test_support::link_port(
            2, (home.home_path() + QStringLiteral("/unplugged")).toStdString()));
    }
    // A folder under the file's own name cannot be opened for writing by anyone, root included, so
    // this case needs no permission check.
    void put_folder_in_place_of_the_file() { ASSERT_TRUE(QDir().mkpath(home.settings_path())); }
    // Read and execute stay, so paths inside can still be looked up; without write no new file can
    // be created there.
    void make_home_read_only() {
        ASSERT_TRUE(QFile::setPermissions(home.home_path(),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    // A console stores its choice as the program's consoles do, telling the window when
    // the file does not take it.
    void store_console_choice(QWidget* over) {
        if (!write_setting_index(settings, settings_keys::起始符, 0)) {
            window.settings_not_written(over);
        }
    }

    // Declared ahead of settings and window: members are built in this order and destroyed in
    // reverse, so the temporary home is in place before them and outlasts them.
    test_support::TempHome home;
    test_support::Pty pty;
    SettingsFile settings;
    SettingsWindow window{settings};
    QWidget console;
    std::function<void()> on_console_shown;
    std::vector<Warning> warnings;
};

const QString kSaved = QStringLiteral("设置已保存");

// ---- The settings file ----

struct UnwritableCase {
    const char* name;
    bool needs_permissions;
    void (SettingsWindowFaultsTest::*make_unwritable)();
    const char* reason;
};

const UnwritableCase unwritable_cases[] = {
    {"FolderInPlaceOfTheFile", false, &SettingsWindowFaultsTest::put_folder_in_place_of_the_file,
     "Is a directory"},
    {"ReadOnlyHomeFolder", true, &SettingsWindowFaultsTest::make_home_read_only,
     "Permission denied"},
};

// Takes WithParamInterface and not TestWithParam, since the fixture already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class UnwritableSettingsFile : public SettingsWindowFaultsTest,
                               public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableSettingsFile, IsToldWithItsPathAndReasonNeverAsSaved) {
    const UnwritableCase& c = GetParam();
    if (c.needs_permissions && !permissions_apply()) {
        GTEST_SKIP() << "root writes into every folder";
    }
    link_com2_to_nothing();
    (this->*c.make_unwritable)();
    for (const bool port_opens : {true, false}) {
        SCOPED_TRACE(port_opens ? "port opens" : "port fails");
        warnings.clear();
        window.show();
        confirm(port_opens);

        ASSERT_EQ(warnings.size(), 1u);  // one box, whatever failed
        const QString& message = warnings[0].message;
        EXPECT_EQ(warnings[0].over, &console);
        EXPECT_TRUE(message.contains(home.settings_path() + QStringLiteral("：") +
                                     QString::fromUtf8(c.reason)))
            << message.toStdString();
        EXPECT_FALSE(message.contains(kSaved)) << message.toStdString();
        EXPECT_EQ(message.contains(QStringLiteral("COM2")), !port_opens);
        if (!port_opens) {
            EXPECT_TRUE(message.contains(QStringLiteral("：No such file or directory")));
        }
        // The flow goes on as with a file that takes the settings.
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.端口1().is_open(), port_opens);
    }
}

// Gives names such as
// Table/UnwritableSettingsFile.IsToldWithItsPathAndReasonNeverAsSaved/ReadOnlyHomeFolder in place
// of a bare index.
INSTANTIATE_TEST_SUITE_P(Table, UnwritableSettingsFile, ::testing::ValuesIn(unwritable_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsWindowFaultsTest, OnlyAFileThatTookEveryKeyIsToldAsSaved) {
    // The failing port is needed to get a notice at all: when both port and file are fine, "确认"
    // says nothing, and there would be no text to look for kSaved in.
    link_com2_to_nothing();
    confirm(false);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].message.contains(kSaved));
    EXPECT_TRUE(QFile::exists(home.settings_path()));

    // The file fails while the console's shown step stores its key: that "确认" is not
    // told as saved.
    warnings.clear();
    on_console_shown = [this] {
        // The file written a moment ago has to go first, as a folder cannot be made where a file
        // of that name stands.
        QFile::remove(home.settings_path());
        put_folder_in_place_of_the_file();
        store_console_choice(&console);
    };
    confirm(false);
    // The console's failed write came while "确认" was still running, so it is folded into the
    // port's notice and brings no box of its own.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(warnings[0].message.contains(kSaved)) << warnings[0].message.toStdString();
    EXPECT_TRUE(warnings[0].message.contains(home.settings_path()));
    EXPECT_TRUE(warnings[0].message.contains(QStringLiteral("COM2")));
}

// Near a file-size limit a changed 停止位 would still fit and the missing 校验位 not: the
// choices and the console's own key go in together or not at all, so "设置未保存" is true.
TEST_F(SettingsWindowFaultsTest, AConfirmWhoseWriteFailsLeavesTheFileByteForByte) {
    std::string original = "[" + to_gbk(settings_keys::section) + "]\r\n";
    std::string padding;
    for (const char* line :
         {"端口号=0", "波特率=0", "数据位=0", "停止位=0", "通讯协议=0", "起始符=0"}) {
        original += to_gbk(QString::fromUtf8(line)) + "\r\n";
    }
    original += std::string(1020 - original.size() - 2, ';') + "\r\n";
    ASSERT_EQ(original.size(), 1020u);
    write_file_bytes(home.settings_path(), original);
    ASSERT_TRUE(settings.exists());
    window.settings_window_created();
    window.list(4).setCurrentIndex(1);
    on_console_shown = [this] { store_console_choice(&console); };
    {
        const test_support::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.valid());
        confirm();
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].over, &console);
    EXPECT_TRUE(warnings[0].message.contains(QStringLiteral("设置未保存")))
        << warnings[0].message.toStdString();
    EXPECT_TRUE(warnings[0].message.contains(QStringLiteral("File too large")));
    EXPECT_EQ(read_file_bytes(home.settings_path()), original);
}

TEST_F(SettingsWindowFaultsTest, AConsolesUnwrittenChoiceIsToldOnceUntilTheNextConfirm) {
    QWidget other_console;
    confirm();
    EXPECT_TRUE(warnings.empty());
    QFile::remove(home.settings_path());
    put_folder_in_place_of_the_file();
    store_console_choice(&other_console);
    store_console_choice(&other_console);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].over, &other_console);
    EXPECT_TRUE(warnings[0].message.contains(home.settings_path() + QStringLiteral("：") +
                                             QStringLiteral("Is a directory")));

    // A "确认" that cannot write tells it once more, and a choice after it adds nothing.
    confirm();
    store_console_choice(&console);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[1].message.contains(home.settings_path()));
}

// ---- The port ----

// The device fails while "确认" applies 19200 baud (tcsetattr failing with EIO, as an adapter
// pulled out at that moment): that is a port not opened, told as such over the console,
// never as a port lost.
TEST_F(SettingsWindowFaultsTest, APortFailingWhileItsSettingsAreAppliedIsToldAsNotOpened) {
    window.list(2).setCurrentIndex(1);  // 19200
    {
        const test_support::TcsetattrFails fails(B19200);
        confirm();
    }
    const QString device = home.config_path() + QStringLiteral("/quorvel-comm/ports/COM1");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].over, &console);
    EXPECT_EQ(warnings[0].message, QStringLiteral("无法打开串口 COM1（%1）：Input/output error\n"
                                                  "设置已保存，但发送的数据不会到达线路。")
                                       .arg(device));
    EXPECT_FALSE(window.端口1().is_open());
    window.端口1().write_bytes("lost");
    test_support::wait_until([] { return false; }, 200);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(pty.read_master(0, 100), "");
}

TEST_F(SettingsWindowFaultsTest, ALostPortIsToldOnceOverTheConsoleUntilConfirmOpensItAgain) {
    confirm();
    ASSERT_TRUE(window.端口1().is_open());
    pty.close_master();
    ASSERT_TRUE(test_support::wait_until([this] { return !warnings.empty(); }));
    const QString device = home.config_path() + QStringLiteral("/quorvel-comm/ports/COM1");
    EXPECT_EQ(warnings[0].over, &console);
    EXPECT_EQ(warnings[0].message,
              QStringLiteral(
                  "串口 COM1（%1） 已断开：%2\n发送的数据不会到达线路，直到“确认”再次打开串口。")
                  .arg(device, QStringLiteral("No such file or directory")));
    window.端口1().write_bytes("lost");
    test_support::wait_until([] { return false; }, 200);
    EXPECT_EQ(warnings.size(), 1u);

    test_support::Pty second;
    ASSERT_TRUE(test_support::link_port(1, second.slave_path()));
    window.端口1().close();
    window.show();
    confirm();
    EXPECT_EQ(warnings.size(), 1u);
    window.端口1().write_bytes("back");
    EXPECT_EQ(second.read_master(4), "back");
    second.close_master();
    ASSERT_TRUE(test_support::wait_until([this] { return warnings.size() == 2; }));
    EXPECT_EQ(warnings[1].over, &console);
}

}  // namespace
