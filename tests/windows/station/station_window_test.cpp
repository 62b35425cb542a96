/*
 * Drives a StationWindow and checks after each step that four things agree: the knob or lamp, its
 * state box, its weight in the shared ProgramState, and the result label. The result is the sum of
 * the ON weights plus 1 and plus 2, so everything OFF reads "1和2". The first fixture builds the
 * window itself on a state with leftover weights and presses through the native window, with a
 * table of controls feeding its loops. The second goes through open_station_window, calls the
 * handlers directly, and flushes deferred deletion so that closing and reopening can be observed.
 */
#include "windows/station/station_window.h"

#include <iterator>

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

// The result label has this background too, even while everything is OFF.
const QColor kOn{0, 255, 255};
const QColor kOff{192, 192, 192};

// One counted switch or lamp: where to press on the drawing, where its state box is,
// and what it adds.
struct Control {
    const char* name;
    QPoint on_drawing;  // inside the knob row or lamp click area
    QPoint on_box;      // inside the state box
    const char* indicator;
    // Selects how ON is read: a lamp's label is shown or hidden, a knob's label moves sideways.
    bool lamp;
    const char* state_box;
    // A member pointer lets one constant table serve whichever ProgramState the fixture holds.
    std::int32_t ProgramState::*weight;
    std::int32_t on_value;
    // on_value + 1 and on_value + 2, so 64 gives "65和66".
    const char* alone;  // the result with only this control ON
};

// Tests pick entries by index (0 SW1, 1 SW2, 2 Power, 4 OUT1), so keep the order. The weights are
// distinct powers of two, so a wrong result also tells which controls were counted.
const Control kControls[] = {
    {"SW1",
     {367, 283},
     {232, 158},
     "图片框7",
     false,
     "标签10",
     &ProgramState::sw1_weight,
     128,
     "129和130"},
    {"SW2",
     {367, 291},
     {232, 188},
     "图片框8",
     false,
     "标签11",
     &ProgramState::sw2_weight,
     64,
     "65和66"},
    {"Power",
     {463, 145},
     {232, 232},
     "图片框2",
     true,
     "标签19",
     &ProgramState::power_weight,
     32,
     "33和34"},
    {"RUN1",
     {463, 163},
     {232, 262},
     "图片框3",
     true,
     "标签21",
     &ProgramState::run1_weight,
     16,
     "17和18"},
    {"OUT1",
     {463, 181},
     {232, 292},
     "图片框4",
     true,
     "标签23",
     &ProgramState::out1_weight,
     8,
     "9和10"},
    {"RUN2",
     {463, 199},
     {232, 322},
     "图片框5",
     true,
     "标签25",
     &ProgramState::run2_weight,
     4,
     "5和6"},
    {"OUT2",
     {463, 217},
     {232, 354},
     "图片框6",
     true,
     "标签27",
     &ProgramState::out2_weight,
     2,
     "3和4"},
};

constexpr int kKnobOff = 365;
constexpr int kKnobOn = 372;

class StationWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Left over from an earlier opening: building the window must clear them.
        state.sw1_weight = 128;
        state.power_weight = 32;
        // Neither 0 nor OUT2's ON value 2, so clearing has to work for a weight that no press
        // would leave.
        state.out2_weight = 7;
        window = std::make_unique<StationWindow>(state);
        window->show();
        // Presses go to the native window handle, so the window must be on screen first. A fatal
        // failure here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // A real press through the window, so the press lands on whatever lies on top.
    void press(QPoint at) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at); }

    // Callers dereference the result at once, so the name must match a label in the window.
    QLabel* label(const QString& name) const { return window->findChild<QLabel*>(name); }
    QString result() const { return label("标签30")->text(); }

    bool shows_on(const Control& c) const {
        QLabel* indicator = label(c.indicator);
        // isHidden() reads the label's own flag, whatever the state of its parents.
        return c.lamp ? !indicator->isHidden() : indicator->x() == kKnobOn;
    }

    void expect_state(const Control& c, bool on) const {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shows_on(c), on);
        if (!c.lamp) {
            // shows_on() is false for any x other than 372; this pins the OFF position to exactly
            // 365.
            EXPECT_EQ(label(c.indicator)->x(), on ? kKnobOn : kKnobOff);
        }
        EXPECT_EQ(label(c.state_box)->text(), on ? "ON" : "OFF");
        EXPECT_EQ(label(c.state_box)->palette().color(QPalette::Window), on ? kOn : kOff);
        EXPECT_EQ(state.*c.weight, on ? c.on_value : 0);
    }

    void expect_all_off() const {
        for (const Control& c : kControls) {
            expect_state(c, false);
        }
        // Pictures 9 to 14 are the knobs of switches 3 to 8, which have no weight and so no table
        // entry.
        for (int i = 9; i <= 14; ++i) {
            EXPECT_EQ(label(QStringLiteral("图片框%1").arg(i))->x(), kKnobOff);
        }
        EXPECT_EQ(result(), "1和2");
    }

    // Presses write to state through the window, so state is declared first and destroyed last.
    ProgramState state;
    std::unique_ptr<StationWindow> window;
};

TEST_F(StationWindowTest, OpensWithEverythingOffAndTheWeightsCleared) {
    EXPECT_EQ(window->windowTitle(), "模块站号");
    EXPECT_EQ(window->size(), QSize(544, 472));
    expect_all_off();
    EXPECT_EQ(label("标签30")->palette().color(QPalette::Window), kOn);
}

TEST_F(StationWindowTest, EachControlAloneAndASecondPressRestores) {
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        press(c.on_drawing);
        expect_state(c, true);
        EXPECT_EQ(result(), c.alone);
        press(c.on_drawing);
        expect_all_off();
    }
}

TEST_F(StationWindowTest, APressOnAStateBoxActsLikeAPressOnItsKnobOrLamp) {
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        press(c.on_box);
        expect_state(c, true);
        EXPECT_EQ(result(), c.alone);
        press(c.on_drawing);  // and the two kinds of press mix freely
        expect_all_off();
    }
}

TEST_F(StationWindowTest, AllSevenOnGiveTheHighestPair) {
    for (const Control& c : kControls) {
        press(c.on_drawing);
    }
    // 128 + 64 + 32 + 16 + 8 + 4 + 2 = 254, hence 255 and 256.
    EXPECT_EQ(result(), "255和256");
    // Turns Power (32) and OUT1 (8) back OFF: 254 - 40 = 214, hence 215 and 216.
    press(kControls[2].on_box);
    press(kControls[4].on_box);
    EXPECT_EQ(result(), "215和216");  // all but Power and OUT1
}

TEST_F(StationWindowTest, AKnobRowCountsOverThePrintedNameToo) {
    // Left edge of the row, right of the knob, and over the name "SW1" beside it.
    for (const QPoint at : {QPoint(360, 279), QPoint(385, 283), QPoint(399, 286)}) {
        press(at);
        EXPECT_EQ(result(), "129和130") << at.x() << "," << at.y();
        press(at);
        EXPECT_EQ(result(), "1和2");
    }
}

TEST_F(StationWindowTest, SwitchesThreeToEightMoveOnlyTheirKnobs) {
    press(kControls[0].on_drawing);  // SW1 ON, so a stray change to the result would show
    for (int sw = 3; sw <= 8; ++sw) {
        SCOPED_TRACE(sw);
        QLabel* knob = label(QStringLiteral("图片框%1").arg(sw + 6));
        // Rows are 8 pixels apart and the extra 4 aims at the middle: switch 3 is pressed at y
        // 299, switch 8 at y 339.
        const QPoint row(380, 279 + 8 * (sw - 1) + 4);
        press(row);
        EXPECT_EQ(knob->x(), kKnobOn);
        EXPECT_EQ(result(), "129和130");
        expect_state(kControls[0], true);
        for (std::size_t i = 1; i < std::size(kControls); ++i) {
            expect_state(kControls[i], false);
        }
        press(row);
        EXPECT_EQ(knob->x(), kKnobOff);
    }
}

TEST_F(StationWindowTest, AQuickDoubleClickCountsAsTwoPresses) {
    // Qt reports the second press of a fast pair as a double-click event. If that went uncounted,
    // SW2 would stay ON and the result would read "65和66".
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, kControls[1].on_drawing);
    EXPECT_EQ(result(), "1和2");
    expect_state(kControls[1], false);
}

TEST_F(StationWindowTest, ShowsTheModuleDrawingKnobsAndLamps) {
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {{"图片框1", {485, 1115}}, {"图片框2", {42, 42}}, {"图片框3", {42, 42}},
                    {"图片框4", {42, 42}},    {"图片框5", {42, 42}}, {"图片框6", {42, 42}},
                    {"图片框7", {15, 15}},    {"图片框14", {15, 15}}};
    for (const auto& p : pictures) {
        // A picture that failed to load has an empty pixmap, so the size check catches it, even
        // for lamps that are still hidden.
        EXPECT_EQ(label(p.name)->pixmap().size(), p.size) << p.name;
    }
}

// The window as the consoles' menu opens it.
class OpenStationWindowTest : public ::testing::Test {
  protected:
    void TearDown() override { close_and_delete(); }

    void close_and_delete() {
        if (window) {
            window->close();
        }
        // No event loop runs here, so the pending deletion must be delivered by hand; otherwise
        // the window would still exist after close().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ProgramState state;
    // Does not own the window; it becomes null on deletion, which makes a second
    // close_and_delete() harmless.
    QPointer<QWidget> window;
};

TEST_F(OpenStationWindowTest, ChoosingTheItemAgainRaisesTheOpenWindow) {
    window = open_station_window(state);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(window->pos(), QPoint(50, 50));
    // Turns SW1 ON, so a rebuild by the second open would show as a weight reset to 0.
    static_cast<StationWindow*>(window.data())->station_透明标签1_leftdown(0, 0, 0);

    EXPECT_EQ(open_station_window(state), window.data());
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        open += qobject_cast<StationWindow*>(w) != nullptr;
    }
    EXPECT_EQ(open, 1);
    EXPECT_EQ(state.sw1_weight, 128);  // the open window keeps its settings
}

TEST_F(OpenStationWindowTest, AClosedWindowIsBuiltAfreshNextTime) {
    window = open_station_window(state);
    auto* station = static_cast<StationWindow*>(window.data());
    station->station_透明标签1_leftdown(0, 0, 0);
    station->station_透明标签17_leftdown(0, 0, 0);
    close_and_delete();
    ASSERT_FALSE(window);              // closing deletes it
    EXPECT_EQ(state.sw1_weight, 128);  // nothing touches the weights until the next build

    window = open_station_window(state);
    // The earlier pointer dangles after the deletion and must be fetched again.
    station = static_cast<StationWindow*>(window.data());
    EXPECT_EQ(state.sw1_weight, 0);
    EXPECT_EQ(state.power_weight, 0);
    EXPECT_EQ(station->findChild<QLabel*>("标签30")->text(), "1和2");
    EXPECT_TRUE(station->findChild<QLabel*>("图片框2")->isHidden());
    station->station_透明标签21_leftdown(0, 0, 0);
    // Only OUT2's 2 counts; a leftover SW1 would make it 130 and show "131和132".
    EXPECT_EQ(station->findChild<QLabel*>("标签30")->text(), "3和4");
}

}  // namespace
