// "自动发送": the locked controls, the one build, the 1000 ms clock and what every tick logs
// and writes, also while the console is hidden and the port closed.
#include <string>

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtTest/QTest>

#include "windows/consoles/console_rig.h"

namespace {

using consoles_test::ConsoleRig;

std::string from_hex(const char* digits) {
    return QByteArray::fromHex(QByteArray(digits).replace(' ', "")).toStdString();
}

const QColor kCyan{0, 255, 255};
const QColor kWhite{255, 255, 255};

QColor send_area_pixel(TwinConsoleWindow& console) {
    return console.编辑框1()->grab().toImage().pixelColor(300, 12);
}

void expect_send_controls_enabled(TwinConsoleWindow& console, bool enabled) {
    EXPECT_EQ(console.编辑框1()->isEnabled(), enabled);
    EXPECT_EQ(console.按钮1()->isEnabled(), enabled);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(console.超级按钮(n)->isEnabled(), enabled) << "超级按钮" << n;
    }
    // Never locked: the lists, "自动校验", "清空".
    EXPECT_TRUE(console.组合框1()->isEnabled());
    if (console.组合框2()) {
        EXPECT_TRUE(console.组合框2()->isEnabled());
    }
    EXPECT_TRUE(console.选择框1()->isEnabled());
    EXPECT_TRUE(console.按钮2()->isEnabled());
}

struct AutoSendCase {
    ConsoleKind kind;
    const char* frame;  // built from the read-PV sample with "自动校验"
    std::string wire;
};

class AutoSend : public ::testing::TestWithParam<AutoSendCase> {
  protected:
    AutoSend() : rig(GetParam().kind) {
        rig.make_shown();
        if (console().组合框2()) {
            console().组合框2()->setCurrentIndex(1);  // ADD
        }
    }
    TwinConsoleWindow& console() { return *rig.console; }
    ConsoleRig rig;
};

TEST_P(AutoSend, OnLocksTheSendControlsBuildsOnceAndWaitsForTheFirstTick) {
    rig.click_auto_send();

    expect_send_controls_enabled(console(), false);
    EXPECT_EQ(console().编辑框1()->palette().color(QPalette::Disabled, QPalette::Base), kCyan);
    EXPECT_EQ(send_area_pixel(console()), kCyan);
    EXPECT_TRUE(console().时钟1().isActive());
    EXPECT_EQ(console().时钟1().interval(), 1000);
    rig.hold_clock();
    EXPECT_EQ(rig.frame_text(), GetParam().frame);
    EXPECT_EQ(rig.log().line_count(), 1);
    EXPECT_EQ(rig.wire(0, 100), "");

    rig.tick();
    rig.tick();
    EXPECT_EQ(rig.wire(2 * GetParam().wire.size()), GetParam().wire + GetParam().wire);
    ASSERT_EQ(rig.log().line_count(), 5);
    EXPECT_EQ(rig.header(1)->number, 4);
    EXPECT_EQ(rig.header(2)->tail, QString::fromUtf8(GetParam().frame));
    EXPECT_EQ(rig.header(4)->tail, QString::fromUtf8(GetParam().frame));
}

TEST_P(AutoSend, OffStopsTheClockUnlocksAndKeepsTheStoredFrame) {
    rig.click_auto_send();
    const std::string built = rig.frame_text();
    rig.click_auto_send();

    EXPECT_FALSE(console().选择框2()->isChecked());
    EXPECT_FALSE(console().时钟1().isActive());
    expect_send_controls_enabled(console(), true);
    EXPECT_EQ(console().编辑框1()->palette().color(QPalette::Base), kWhite);
    EXPECT_EQ(send_area_pixel(console()), kWhite);
    EXPECT_EQ(rig.frame_text(), built);
    // Nothing went out before the first tick.
    EXPECT_EQ(rig.log().line_count(), 1);
    EXPECT_EQ(rig.wire(0, 100), "");
}

TEST_P(AutoSend, ClearDuringAutoSendRestartsTheNumberingAtTheNextTick) {
    rig.click_auto_send();
    rig.hold_clock();
    rig.tick();
    QTest::mouseClick(console().按钮2(), Qt::LeftButton);
    EXPECT_TRUE(console().选择框2()->isChecked());
    rig.tick();
    ASSERT_EQ(rig.log().line_count(), 3);
    EXPECT_EQ(rig.header(2)->number, 1);
    EXPECT_EQ(rig.header(1)->number, 2);
    EXPECT_EQ(rig.header(2)->tail, QString::fromUtf8(GetParam().frame));
}

// The settings close the port and hide the console; the clock goes on logging, and the
// line stays quiet until the port is opened again.
TEST_P(AutoSend, HiddenConsoleKeepsTickingIntoAClosedPort) {
    rig.click_auto_send();
    rig.console->findChild<QAction*>(QStringLiteral("通讯设置"))->trigger();
    EXPECT_EQ(rig.settings_shown, 1);
    EXPECT_FALSE(console().isVisible());
    EXPECT_FALSE(rig.port.is_open());
    EXPECT_TRUE(console().时钟1().isActive());
    rig.hold_clock();

    rig.tick();
    EXPECT_EQ(rig.log().line_count(), 3);
    EXPECT_EQ(rig.wire(0, 200), "");

    ASSERT_TRUE(rig.port.open());
    console().show_console();
    EXPECT_TRUE(console().选择框2()->isChecked());
    EXPECT_FALSE(console().编辑框1()->isEnabled());
    rig.tick();
    EXPECT_EQ(rig.log().line_count(), 5);
    EXPECT_EQ(rig.wire(GetParam().wire.size()), GetParam().wire);
}

// Ticks send what was built when auto-send began; only switching it off and on again
// takes the new choices.
TEST_P(AutoSend, ChoicesDuringAutoSendWaitForTheNextStart) {
    rig.click_auto_send();
    rig.hold_clock();
    const std::string built = rig.frame_text();
    console().选择框1()->setChecked(false);
    if (console().组合框2()) {
        ConsoleRig::choose(console().组合框2(), 3);
    }
    rig.tick();
    EXPECT_EQ(rig.frame_text(), built);
    EXPECT_EQ(rig.wire(GetParam().wire.size()), GetParam().wire);

    rig.click_auto_send();
    rig.click_auto_send();
    EXPECT_EQ(rig.frame_text(), console().编辑框1()->text().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    BothConsoles, AutoSend,
    ::testing::Values(AutoSendCase{ConsoleKind::proto, "023031315230313030300344410D",
                                   from_hex("02 30 31 31 52 30 31 30 30 30 03 44 41 0D")},
                      AutoSendCase{ConsoleKind::modbus, "01030100000185F6",
                                   from_hex("01 03 01 00 00 01 85 F6")}),
    [](const auto& info) { return consoles_test::kind_name(info.param.kind); });

// The list chosen during auto-send rewrites the locked send area with its sample, and the
// ticks write the frame built at the start in the new choice's form.
TEST(AutoSendListChange, TicksKeepTheFrameButTakeTheNewForm) {
    ConsoleRig rig(ConsoleKind::proto);
    TwinConsoleWindow& console = rig.make_shown();
    rig.click_auto_send();
    rig.hold_clock();
    ConsoleRig::choose(console.组合框1(), 2);
    EXPECT_EQ(console.编辑框1()->text(), QStringLiteral("@011R01000:"));
    EXPECT_FALSE(console.编辑框1()->isEnabled());
    rig.tick();
    EXPECT_EQ(rig.wire(26), "02303131523031303030030D\r\n");

    ConsoleRig modbus(ConsoleKind::modbus);
    TwinConsoleWindow& modbus_console = modbus.make_shown();
    modbus.click_auto_send();
    modbus.hold_clock();
    ConsoleRig::choose(modbus_console.组合框1(), 1);
    EXPECT_EQ(modbus_console.编辑框1()->text(), QStringLiteral(":010301000001"));
    modbus.tick();
    EXPECT_EQ(modbus.wire(18), "01030100000185F6\r\n");
}

// Blanks leave the stored frame with its first write; the bytes stay the same.
TEST(AutoSendBlanks, FirstTickLogsTheTypedFrameAndLaterTicksTheStrippedOne) {
    ConsoleRig rig(ConsoleKind::proto);
    TwinConsoleWindow& console = rig.make_shown();
    console.组合框2()->setCurrentIndex(3);
    console.编辑框1()->setText(QStringLiteral("02 30 31 31 52 30 31 30 30 30 03 0D"));
    rig.click_auto_send();
    rig.hold_clock();
    rig.tick();
    rig.tick();
    const std::string bytes = from_hex("02 30 31 31 52 30 31 30 30 30 03 35 30 0D");
    EXPECT_EQ(rig.wire(28), bytes + bytes);
    EXPECT_EQ(rig.header(4)->tail, QStringLiteral("02 30 31 31 52 30 31 30 30 30 03 35300D"));
    EXPECT_EQ(rig.header(2)->tail, QStringLiteral("023031315230313030300335300D"));
}

// The clock itself: nothing before a second has passed, then one exchange a second.
TEST(AutoSendClock, SendsOnceASecondOnItsOwn) {
    ConsoleRig rig(ConsoleKind::modbus);
    rig.make_shown();
    rig.click_auto_send();
    QTest::qWait(700);
    EXPECT_EQ(rig.log().line_count(), 1);
    ASSERT_TRUE(consoles_test::wait_until([&] { return rig.log().line_count() >= 5; }, 2500));
    const std::string frame = from_hex("01 03 01 00 00 01 85 F6");
    EXPECT_EQ(rig.wire(16), frame + frame);
    rig.click_auto_send();
}

}  // namespace
