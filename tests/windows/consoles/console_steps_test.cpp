// The created and shown steps, the list routines, the quick-command buttons and the status
// bar: what fills the send area, which keys are written, what the status bar says.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtTest/QTest>

#include "windows/consoles/console_rig.h"

namespace {

using consoles_test::ConsoleRig;

// The read sample for each list index. The STX forms hold hex digits: 02, the characters 011R01000
// as 30 31 31 52 30 31 30 30 30, then 03 and 0D. The "@" form holds the same characters as plain
// text. Index 1 differs from index 0 only by the final 0A.
constexpr const char* kStxCrReadPv = "02303131523031303030030D";
constexpr const char* kStxLfReadPv = "02303131523031303030030D0A";
// Index 2 is sent as characters, so this sample is plain text and carries no line end of its own.
constexpr const char* kAttReadPv = "@011R01000:";
constexpr const char* kRtuReadPv = "010301000001";
// The RTU digits with a colon in front; neither Modbus sample includes its check value.
constexpr const char* kAsciiReadPv = ":010301000001";

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A file that cannot be opened reads as empty. The tests compare two readings, so a write shows up
// when it changes the stored text, such as "1.9" becoming "1".
QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stored values are text and not numbers, because the cases also cover values that are no valid
// index: "abc", "1.9", an empty string. In the index fields -1 means that no item is selected.
struct StoredChoice {
    ConsoleKind kind;
    std::optional<QString> list1_value;  // none: the key is absent
    std::optional<QString> bcc_value;
    int list1_index;
    int bcc_index;  // Quorvel console only
    const char* send_area_when_shown;
    const char* list1_key_written;
};

// GoogleTest finds this overload by the argument's type and prints it with the parameter. The
// cases are numbered and have no names of their own, so this text is what tells them apart.
void PrintTo(const StoredChoice& c, std::ostream* os) {
    *os << consoles_test::kind_name(c.kind) << " "
        << (c.list1_value ? c.list1_value->toStdString() : "(absent)");
}

class CreatedAndShownSteps : public ::testing::TestWithParam<StoredChoice> {};

// The created step selects the stored indexes unchecked and puts index 0's sample in the
// send area; the shown step then puts in the sample of the list's choice and writes the
// key back as the list reports it.
TEST_P(CreatedAndShownSteps, SelectStoredIndexesAndFillTheSendArea) {
    const StoredChoice& c = GetParam();
    ConsoleRig rig(c.kind);
    const QString& key =
        c.kind == ConsoleKind::proto ? settings_keys::起始符 : settings_keys::modbus类型;
    rig.write_key(settings_keys::端口号, QStringLiteral("0"));
    if (c.list1_value) {
        rig.write_key(key, *c.list1_value);
    }
    // An empty value is still written, as in the case "abc" with "", and is expected to select
    // index 0. Only nullopt leaves the key out.
    if (c.bcc_value) {
        rig.write_key(settings_keys::BCC, *c.bcc_value);
    }
    TwinConsoleWindow& console = rig.make();
    // Read after the console is built, so the comparison below covers the created step alone.
    const QByteArray before = file_bytes(rig.home.settings_path());

    // The two steps are called by hand, without opening the port or showing the window, so the
    // state between them can be checked. The cast holds because make() builds the class that
    // matches the kind.
    if (c.kind == ConsoleKind::proto) {
        static_cast<ProtoConsoleWindow&>(console).proto_console_window_created();
    } else {
        static_cast<ModbusConsoleWindow&>(console).modbus_console_window_created();
    }
    EXPECT_EQ(console.组合框1()->currentIndex(), c.list1_index);
    if (console.组合框2()) {
        EXPECT_EQ(console.组合框2()->currentIndex(), c.bcc_index);
    }
    EXPECT_EQ(console.编辑框1()->text(),
              text(c.kind == ConsoleKind::proto ? kStxCrReadPv : kRtuReadPv));
    EXPECT_EQ(rig.log_lines(), std::vector<QString>{QStringLiteral("接收区：")});
    // The status bar belongs to the shown step: it is absent here and present after that step.
    EXPECT_EQ(console.status_part(), nullptr);
    EXPECT_EQ(file_bytes(rig.home.settings_path()), before) << "the created step writes no key";

    if (c.kind == ConsoleKind::proto) {
        static_cast<ProtoConsoleWindow&>(console).proto_console_window_shown();
    } else {
        static_cast<ModbusConsoleWindow&>(console).modbus_console_window_shown();
    }
    EXPECT_EQ(console.编辑框1()->text(), text(c.send_area_when_shown));
    // The key gets the selected index as text, not the text that was stored: "01" comes back as
    // "1", and "7", which selects nothing, as "-1".
    EXPECT_EQ(rig.key(key), text(c.list1_key_written));
    // Only the list routine of 组合框1 runs: a missing BCC key stays missing.
    EXPECT_EQ(rig.key(settings_keys::BCC), c.bcc_value.value_or(QString()));
    ASSERT_NE(console.status_part(), nullptr);
}

// Stored text becomes an index by its leading number: "1.9" gives 1, "2.7" gives 2, "03" gives 3,
// and "abc" gives 0. A number outside the list, above or below, gives -1.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, CreatedAndShownSteps,
    ::testing::Values(
        StoredChoice{ConsoleKind::proto, std::nullopt, std::nullopt, 0, 0, kStxCrReadPv, "0"},
        StoredChoice{ConsoleKind::proto, "2", "3", 2, 3, kAttReadPv, "2"},
        StoredChoice{ConsoleKind::proto, "1", "1", 1, 1, kStxLfReadPv, "1"},
        StoredChoice{ConsoleKind::proto, "abc", "", 0, 0, kStxCrReadPv, "0"},
        StoredChoice{ConsoleKind::proto, "1.9", "2.7", 1, 2, kStxLfReadPv, "1"},
        StoredChoice{ConsoleKind::proto, "01", "03", 1, 3, kStxLfReadPv, "1"},
        // Outside the list: no item selected, the send area keeps index 0's sample.
        StoredChoice{ConsoleKind::proto, "7", "9", -1, -1, kStxCrReadPv, "-1"},
        StoredChoice{ConsoleKind::proto, "-1", "-5", -1, -1, kStxCrReadPv, "-1"},
        StoredChoice{ConsoleKind::modbus, std::nullopt, std::nullopt, 0, 0, kRtuReadPv, "0"},
        StoredChoice{ConsoleKind::modbus, "1", std::nullopt, 1, 0, kAsciiReadPv, "1"},
        StoredChoice{ConsoleKind::modbus, "abc", std::nullopt, 0, 0, kRtuReadPv, "0"},
        StoredChoice{ConsoleKind::modbus, "1.9", std::nullopt, 1, 0, kAsciiReadPv, "1"},
        // Outside the list: the ASCII sample, as for every index but 0.
        StoredChoice{ConsoleKind::modbus, "5", std::nullopt, -1, 0, kAsciiReadPv, "-1"}));

// No key is stored beforehand, so the list stands at index 0 and each showing brings back that
// index's sample.
TEST(ConsoleSteps, EachShowingPutsTheReadSampleBackAndRebuildsTheStatusBar) {
    ConsoleRig rig(ConsoleKind::proto);
    TwinConsoleWindow& console = rig.make_shown();
    console.编辑框1()->clear();
    QTest::keyClicks(console.编辑框1(), QStringLiteral("0211"));
    // The action is looked up by its object name, so renaming it in the window makes this lookup
    // return null.
    rig.console->findChild<QAction*>(QStringLiteral("通讯设置"))->trigger();
    EXPECT_FALSE(console.isVisible());
    EXPECT_EQ(console.编辑框1()->text(), QStringLiteral("0211"));  // hidden, kept

    // Changed while the console is hidden: the new port and rate can reach the status bar only if
    // the next showing reads them again. The 8N1 part comes from settings left untouched.
    rig.port.set_port_number(3);
    rig.port.set_baud_rate(4800);
    console.show_console();
    EXPECT_EQ(console.编辑框1()->text(), text(kStxCrReadPv));
    EXPECT_EQ(console.status_part()->text(), QStringLiteral("Quorvel协议  |  COM3，4800，8N1"));
}

// choose() emits activated even when the index stays the same, as picking the current item from
// the drop-down does.
TEST(ConsoleSteps, ChoosingAStartCharacterFillsTheSendAreaAndWritesTheKeyEvenIfUnchanged) {
    ConsoleRig rig(ConsoleKind::proto);
    TwinConsoleWindow& console = rig.make_shown();
    ConsoleRig::choose(console.组合框1(), 2);
    EXPECT_EQ(console.编辑框1()->text(), text(kAttReadPv));
    EXPECT_EQ(rig.key(settings_keys::起始符), QStringLiteral("2"));

    console.编辑框1()->setText(QStringLiteral("typed"));
    // "02" stands for the same index but is different text, so finding "2" afterwards proves that
    // the key was written again. With "2" already stored, a skipped write would go unnoticed.
    rig.write_key(settings_keys::起始符, QStringLiteral("02"));
    ConsoleRig::choose(console.组合框1(), 2);  // the same item again
    EXPECT_EQ(console.编辑框1()->text(), text(kAttReadPv));
    EXPECT_EQ(rig.key(settings_keys::起始符), QStringLiteral("2"));

    ConsoleRig::choose(console.组合框1(), 1);
    EXPECT_EQ(console.编辑框1()->text(), text(kStxLfReadPv));
    EXPECT_EQ(rig.key(settings_keys::起始符), QStringLiteral("1"));
}

TEST(ConsoleSteps, ChoosingAModbusTypeFillsTheSendAreaAndWritesTheKey) {
    ConsoleRig rig(ConsoleKind::modbus);
    TwinConsoleWindow& console = rig.make_shown();
    ConsoleRig::choose(console.组合框1(), 1);
    EXPECT_EQ(console.编辑框1()->text(), text(kAsciiReadPv));
    EXPECT_EQ(rig.key(settings_keys::modbus类型), QStringLiteral("1"));
    // As with the start character, "01" makes a repeated write of the same index visible.
    rig.write_key(settings_keys::modbus类型, QStringLiteral("01"));
    ConsoleRig::choose(console.组合框1(), 1);
    EXPECT_EQ(rig.key(settings_keys::modbus类型), QStringLiteral("1"));
    ConsoleRig::choose(console.组合框1(), 0);
    EXPECT_EQ(console.编辑框1()->text(), text(kRtuReadPv));
    EXPECT_EQ(rig.key(settings_keys::modbus类型), QStringLiteral("0"));
}

TEST(ConsoleSteps, ChoosingABccKindOnlyWritesItsKey) {
    ConsoleRig rig(ConsoleKind::proto);
    TwinConsoleWindow& console = rig.make_shown();
    console.编辑框1()->setText(QStringLiteral("typed"));
    // A marker: if choosing a BCC kind built a frame, this text would be replaced.
    rig.state.proto_frame_text = "earlier";
    const QByteArray key_before = rig.key(settings_keys::起始符).toUtf8();

    ConsoleRig::choose(console.组合框2(), 1);
    EXPECT_EQ(rig.key(settings_keys::BCC), QStringLiteral("1"));
    rig.write_key(settings_keys::BCC, QStringLiteral("01"));
    ConsoleRig::choose(console.组合框2(), 1);
    EXPECT_EQ(rig.key(settings_keys::BCC), QStringLiteral("1"));

    EXPECT_EQ(console.编辑框1()->text(), QStringLiteral("typed"));
    EXPECT_EQ(rig.state.proto_frame_text, "earlier");
    // Only the title line, so nothing was sent or logged.
    EXPECT_EQ(rig.log().line_count(), 1);
    EXPECT_EQ(rig.key(settings_keys::起始符).toUtf8(), key_before);
}

// QComboBox emits activated for a user's choice only, not for setCurrentIndex. Other tests rely on
// this to pick a form without disturbing the send area or the settings file.
TEST(ConsoleSteps, ListsSetFromCodeRunNoHandler) {
    ConsoleRig rig(ConsoleKind::proto);
    TwinConsoleWindow& console = rig.make_shown();
    console.编辑框1()->setText(QStringLiteral("typed"));
    console.组合框1()->setCurrentIndex(2);
    console.组合框2()->setCurrentIndex(3);
    EXPECT_EQ(console.编辑框1()->text(), QStringLiteral("typed"));
    // This "0" was written when the console was shown; the BCC key has not been written at all.
    EXPECT_EQ(rig.key(settings_keys::起始符), QStringLiteral("0"));
    EXPECT_EQ(rig.key(settings_keys::BCC), QString());
}

// The port values are, in order, port number, baud rate, data bits, stop bits, a flag and the
// parity scheme. The text puts the letter between data and stop bits: {10, 38400, 8, 2, 1, 1}
// reads 8o2.
struct StatusCase {
    ConsoleKind kind;
    PortSettings port;
    const char* text;
};

class StatusBarText : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusBarText, IsReadFromThePortsOwnSettings) {
    const StatusCase& c = GetParam();
    ConsoleRig rig(c.kind);
    rig.make();
    // Set after the console is built and before it is shown, with the port never opened: the text
    // needs the settings only, not an open line.
    rig.port.set_settings(c.port);
    rig.console->show_console();
    EXPECT_EQ(rig.console->status_part()->text(), text(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, StatusBarText,
    ::testing::Values(
        StatusCase{ConsoleKind::proto, {2, 9600, 7, 1, 1, 2}, "Quorvel协议  |  COM2，9600，7E1"},
        StatusCase{ConsoleKind::modbus, {2, 9600, 8, 1, 0, 0}, "Modbus协议  |  COM2，9600，8N1"},
        StatusCase{
            ConsoleKind::modbus, {10, 38400, 8, 2, 1, 1}, "Modbus协议  |  COM10，38400，8o2"},
        // The letter follows the scheme alone, and an unknown scheme has none.
        StatusCase{ConsoleKind::proto, {1, 1200, 8, 1, 0, 2}, "Quorvel协议  |  COM1，1200，8E1"},
        StatusCase{ConsoleKind::proto, {1, 9600, 8, 1, 1, 7}, "Quorvel协议  |  COM1，9600，81"}));

// The button number is the one passed to 超级按钮(), from 1 to 4.
struct QuickCase {
    ConsoleKind kind;
    int list1_index;
    int button;
    const char* sample;  // nullptr: the send area keeps what it holds
};

void PrintTo(const QuickCase& c, std::ostream* os) {
    *os << consoles_test::kind_name(c.kind) << " index " << c.list1_index << " 超级按钮"
        << c.button;
}

class QuickCommandButtons : public ::testing::TestWithParam<QuickCase> {};

TEST_P(QuickCommandButtons, PutTheirSampleForTheListsIndexAndNothingElse) {
    const QuickCase& c = GetParam();
    ConsoleRig rig(c.kind);
    TwinConsoleWindow& console = rig.make_shown();
    // Set from code, so no list routine runs and "typed" below is replaced only by the button
    // itself.
    console.组合框1()->setCurrentIndex(c.list1_index);
    console.编辑框1()->setText(QStringLiteral("typed"));
    // Taken after the showing, which writes the list's key; from here on the file must stay as it
    // is.
    const QByteArray before = file_bytes(rig.home.settings_path());

    QTest::mouseClick(console.超级按钮(c.button), Qt::LeftButton);

    EXPECT_EQ(console.编辑框1()->text(), c.sample ? text(c.sample) : QStringLiteral("typed"));
    EXPECT_EQ(file_bytes(rig.home.settings_path()), before);
    EXPECT_EQ(rig.log().line_count(), 1);
    EXPECT_EQ(rig.state.proto_frame_text, "");
    EXPECT_EQ(rig.state.modbus_frame_text, "");
    EXPECT_EQ(rig.wire(0, 50), "");
}

// For one button the forms carry the same command: 30 33 30 30 30 in the STX digits is the 03000
// of the "@" text. With no item selected the consoles differ: proto leaves the send area alone,
// while modbus uses the ASCII sample, as for every index but 0.
INSTANTIATE_TEST_SUITE_P(
    Samples, QuickCommandButtons,
    ::testing::Values(QuickCase{ConsoleKind::proto, 0, 1, "02303131523031303030030D"},
                      QuickCase{ConsoleKind::proto, 0, 2, "023031315730333030302C30303031030D"},
                      QuickCase{ConsoleKind::proto, 0, 3, "023031315730313843302C30303031030D"},
                      QuickCase{ConsoleKind::proto, 0, 4, "023031315730313930302C30303031030D"},
                      QuickCase{ConsoleKind::proto, 1, 1, "02303131523031303030030D0A"},
                      QuickCase{ConsoleKind::proto, 1, 2, "023031315730333030302C30303031030D0A"},
                      QuickCase{ConsoleKind::proto, 1, 3, "023031315730313843302C30303031030D0A"},
                      QuickCase{ConsoleKind::proto, 1, 4, "023031315730313930302C30303031030D0A"},
                      QuickCase{ConsoleKind::proto, 2, 1, "@011R01000:"},
                      QuickCase{ConsoleKind::proto, 2, 2, "@011W03000,0001:"},
                      QuickCase{ConsoleKind::proto, 2, 3, "@011W018C0,0001:"},
                      QuickCase{ConsoleKind::proto, 2, 4, "@011W01900,0001:"},
                      QuickCase{ConsoleKind::proto, -1, 2, nullptr},
                      QuickCase{ConsoleKind::modbus, 0, 1, "010301000001"},
                      QuickCase{ConsoleKind::modbus, 0, 2, "010603000001"},
                      QuickCase{ConsoleKind::modbus, 0, 3, "0106018C0001"},
                      QuickCase{ConsoleKind::modbus, 0, 4, "010601900001"},
                      QuickCase{ConsoleKind::modbus, 1, 1, ":010301000001"},
                      QuickCase{ConsoleKind::modbus, 1, 2, ":010603000001"},
                      QuickCase{ConsoleKind::modbus, 1, 3, ":0106018C0001"},
                      QuickCase{ConsoleKind::modbus, 1, 4, ":010601900001"},
                      QuickCase{ConsoleKind::modbus, -1, 2, ":010603000001"}));

}  // namespace
