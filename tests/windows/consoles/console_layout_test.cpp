// The two consoles' controls: where they stand, what they say, how they look.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QStatusBar>

#include "windows/consoles/console_rig.h"

namespace {

using consoles_test::ConsoleRig;

// Checks the controls of a freshly shown console against fixed tables of positions, captions, list
// items, fonts and colours. The suite is instantiated for both console kinds, and the fixture
// builds and shows a new rig for each test. Controls are reached through the console's accessors
// or by object name with control(), and colours are read from pixels of a grabbed widget image.
// The modbus console lacks 标签8 and 组合框2, so tests shared by both kinds must allow for null there.
struct Placed {
    const char* name;
    QRect geometry;
    const char* caption;  // nullptr: no caption to check
};

// Both consoles alike.
const std::vector<Placed> kSharedControls = {
    {"选择框1", {453, 5, 80, 24}, "自动校验"},  {"选择框2", {453, 28, 80, 24}, "自动发送"},
    {"超级按钮1", {72, 39, 91, 16}, "读PV值"},  {"超级按钮3", {164, 39, 91, 16}, "写COM"},
    {"超级按钮2", {256, 39, 91, 16}, "写SV值"}, {"超级按钮4", {349, 39, 91, 16}, "写RUN"},
    {"标签1", {13, 55, 56, 24}, "发送区："},    {"编辑框1", {72, 55, 368, 24}, nullptr},
    {"按钮1", {453, 55, 64, 24}, "发送"},       {"超级编辑框1", {4, 84, 536, 344}, nullptr},
    {"按钮2", {453, 391, 64, 24}, "清空"},
};

const std::vector<Placed> kProtoControls = {
    {"标签7", {76, 8, 67, 20}, "起始符："},
    {"组合框1", {146, 8, 88, 20}, nullptr},
    {"标签8", {241, 8, 70, 20}, "BCC校验："},
    {"组合框2", {314, 8, 88, 20}, nullptr},
};

// 标签7 is 76 pixels wide here instead of 67, and 组合框1 starts at x 161 instead of 146.
const std::vector<Placed> kModbusControls = {
    {"标签7", {76, 8, 76, 20}, "类型 ："},
    {"组合框1", {161, 8, 88, 20}, nullptr},
};

// QAbstractButton covers push buttons and check boxes alike. A control of another kind yields an
// empty string, which fails against a caption in the tables.
QString caption_of(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

// Keeps the list's order, so comparing the result checks the count, the texts and the indexes that
// other code selects by.
QStringList items_of(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

// The point is relative to the widget's own top left corner, not to the console, and must lie
// inside the widget.
QColor pixel(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

// The darkest pixel of a quick-command button: its caption's ink.
QColor darkest_pixel(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Lightness is the mean of the strongest and weakest channel. A face of (255, 206,
            // 219) has about 230 and a grey of 128 has 128, so the caption wins over the face.
            if (c.lightness() < darkest.lightness()) {
                darkest = c;
            }
        }
    }
    return darkest;
}

class ConsoleLayoutTest : public ::testing::TestWithParam<ConsoleKind> {
  protected:
    ConsoleLayoutTest() : rig(GetParam()) { rig.make_shown(); }

    // The search goes through all levels below the client area and returns null when no widget has
    // the name, so callers check the result where a control may be absent.
    QWidget* control(const char* name) const {
        return rig.console->client_area()->findChild<QWidget*>(QString::fromUtf8(name));
    }

    ConsoleRig rig;
};

TEST_P(ConsoleLayoutTest, EveryControlStandsAtItsPlaceWithItsCaption) {
    std::vector<Placed> expected = kSharedControls;
    const auto& own = GetParam() == ConsoleKind::proto ? kProtoControls : kModbusControls;
    expected.insert(expected.end(), own.begin(), own.end());
    for (const Placed& placed : expected) {
        SCOPED_TRACE(placed.name);
        QWidget* found = control(placed.name);
        // Has to be an ASSERT, since the lines below dereference the pointer.
        ASSERT_NE(found, nullptr);
        // The geometry is relative to the parent, so the table's coordinates only mean client area
        // positions if the client area is the direct parent.
        EXPECT_EQ(found->parentWidget(), rig.console->client_area());
        EXPECT_EQ(found->geometry(), placed.geometry);
        EXPECT_TRUE(found->isVisible());
        if (placed.caption) {
            EXPECT_EQ(caption_of(found), QString::fromUtf8(placed.caption));
        }
    }
}

TEST_P(ConsoleLayoutTest, ListsHoldTheirItemsAndOnlyTheQuorvelConsoleHasTheBccList) {
    if (GetParam() == ConsoleKind::proto) {
        EXPECT_EQ(items_of(rig.console->组合框1()),
                  (QStringList{"STX(02)CR", "STX(02)LF", "ATT(@)"}));
        ASSERT_NE(rig.console->组合框2(), nullptr);
        EXPECT_EQ(items_of(rig.console->组合框2()),
                  (QStringList{"NONE(无)", "ADD(累加)", "ADD2(取反)", "XOR(异或)"}));
    } else {
        EXPECT_EQ(items_of(rig.console->组合框1()), (QStringList{"RTU", "ASCII"}));
        // Checks both ways to the list: the accessor must return null, and no widget of that name
        // may exist in the client area.
        EXPECT_EQ(rig.console->组合框2(), nullptr);
        EXPECT_EQ(control("组合框2"), nullptr);
        EXPECT_EQ(control("标签8"), nullptr);
    }
}

TEST_P(ConsoleLayoutTest, LabelsAlignAsTheirCaptionsRead) {
    EXPECT_TRUE(rig.console->标签7()->alignment() & Qt::AlignRight);
    EXPECT_TRUE(qobject_cast<QLabel*>(control("标签1"))->alignment() & Qt::AlignLeft);
    if (rig.console->标签8()) {
        EXPECT_TRUE(rig.console->标签8()->alignment() & Qt::AlignRight);
    }
}

TEST_P(ConsoleLayoutTest, CheckBoxesStartWithAutoCheckOnAndAutoSendOff) {
    EXPECT_TRUE(rig.console->选择框1()->isChecked());
    EXPECT_FALSE(rig.console->选择框2()->isChecked());
    EXPECT_FALSE(rig.console->时钟1().isActive());
}

TEST_P(ConsoleLayoutTest, ControlsUseTheDefaultFaceAtFourteenPixels) {
    const QString face = QApplication::font().family();
    for (const char* name : {"标签7", "组合框1", "选择框1", "选择框2", "超级按钮1", "超级按钮2",
                             "超级按钮3", "超级按钮4", "标签1", "编辑框1", "按钮1", "按钮2"}) {
        SCOPED_TRACE(name);
        // pixelSize() returns -1 for a font sized in points, so this also requires that the size
        // was set in pixels.
        EXPECT_EQ(control(name)->font().pixelSize(), 14);
        EXPECT_EQ(control(name)->font().family(), face);
        EXPECT_EQ(control(name)->font().weight(), QFont::Normal);
    }
}

TEST_P(ConsoleLayoutTest, ClearButtonLiesOverTheLogsCorner) {
    QWidget* area = rig.console->client_area();
    // The button covers x 453 to 516 and y 391 to 414, so (485, 403) is its middle. childAt()
    // returns the topmost visible child, so the log would hide the button here if it were stacked
    // above it.
    EXPECT_EQ(area->childAt(485, 403), rig.console->按钮2());
    EXPECT_TRUE(rig.console->超级编辑框1()->geometry().contains(rig.console->按钮2()->geometry()));
    QTest::mouseClick(rig.console->按钮2(), Qt::LeftButton);  // reaches the button
    EXPECT_EQ(rig.log().line_count(), 1);
}

TEST_P(ConsoleLayoutTest, LogIsBlackUnderItsYellowTitle) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rig.console.get()));
    EXPECT_EQ(pixel(rig.console->超级编辑框1(), {200, 300}), QColor(0, 0, 0));
    EXPECT_EQ(rig.log().line_text(0), QStringLiteral("接收区："));
}

TEST_P(ConsoleLayoutTest, SendAreaIsWhite) {
    EXPECT_EQ(pixel(rig.console->编辑框1(), {300, 12}), QColor(255, 255, 255));
}

TEST_P(ConsoleLayoutTest, StatusBarHasOnePartOf320Pixels) {
    ASSERT_NE(rig.console->status_part(), nullptr);
    EXPECT_EQ(rig.console->状态条1()->findChildren<QLabel*>().size(), 1);
    EXPECT_EQ(rig.console->status_part()->width(), 320);
    // Showing the console again must reuse the status part rather than add a second label.
    rig.console->show_console();
    EXPECT_EQ(rig.console->状态条1()->findChildren<QLabel*>().size(), 1);
}

// The number is the argument for 超级按钮(); second is the colour expected both under the mouse and
// while pressed.
struct QuickLook {
    int number;
    QColor face;
    QColor second;
};

// At rest the face colour with a grey caption; under the mouse and while pressed the
// deeper colour.
TEST_P(ConsoleLayoutTest, QuickCommandButtonsAreFlatStripsInTheirColours) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rig.console.get()));
    const std::vector<QuickLook> looks = {
        {1, {255, 206, 219}, {255, 191, 193}},
        {2, {225, 255, 226}, {147, 255, 152}},
        {3, {225, 239, 255}, {132, 197, 255}},
        {4, {223, 191, 255}, {144, 0, 255}},
    };
    // Near the corner the sample hits the strip's face and not its caption.
    const QPoint corner{2, 2};
    for (const QuickLook& look : looks) {
        SCOPED_TRACE(look.number);
        QPushButton* button = rig.console->超级按钮(look.number);
        EXPECT_TRUE(button->isFlat());
        EXPECT_EQ(pixel(button, corner), look.face);
        const QColor ink = darkest_pixel(button);
        EXPECT_NEAR(ink.red(), 128, 8);
        EXPECT_NEAR(ink.green(), 128, 8);
        EXPECT_NEAR(ink.blue(), 128, 8);

        QTest::mouseMove(button, {45, 8});
        // The hover state follows from events, so the test waits for it before reading the colour.
        // (45, 8) is the middle of the 91 by 16 strip.
        ASSERT_TRUE(consoles_test::wait_until([&] { return button->underMouse(); }, 1000));
        EXPECT_EQ(pixel(button, corner), look.second);
        // The strips end at y 54, so y 200 is clear of all four.
        QTest::mouseMove(rig.console->client_area(), {20, 200});
        ASSERT_TRUE(consoles_test::wait_until([&] { return !button->underMouse(); }, 1000));
        EXPECT_EQ(pixel(button, corner), look.face);

        // setDown() changes only the look and emits no click, so no command is triggered. The
        // mouse has already left, so the deeper colour can come only from the pressed state.
        button->setDown(true);
        EXPECT_EQ(pixel(button, corner), look.second);
        button->setDown(false);
        EXPECT_EQ(pixel(button, corner), look.face);
    }
}

// The generator turns the kind into the test name's suffix, so kind_name() must give distinct
// names made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothConsoles, ConsoleLayoutTest,
                         ::testing::Values(ConsoleKind::proto, ConsoleKind::modbus),
                         [](const auto& info) { return consoles_test::kind_name(info.param); });

}  // namespace
