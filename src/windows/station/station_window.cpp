/*
 * Turns presses on a drawing of switches and lamps into a station number. Each press goes from a
 * click area to its bound handler and on to toggle_switch, toggle_lamp or toggle_knob. The first
 * two flip the drawn control, set its state box, store a weight in the shared ProgramState and
 * rewrite the result box from all seven weights. No separate on/off flag is kept, so the
 * constructor must bring labels and weights to the same OFF state before the first press.
 */
#include "windows/station/station_window.h"

#include "link/gbk.h"
#include "protocol/station_number.h"
#include "ui_station_window.h"
#include "windows/station/click_area.h"
#include "windows/station/station_look.h"

namespace {

// A knob stands at left 365 while its switch is OFF and 7 pixels further right while ON.
constexpr int kKnobOffLeft = 365;
constexpr int kKnobStep = 7;

// Moves the knob to its other position; true when it now stands ON.
bool toggle_knob(QLabel* knob) {
    // Only x = 365 counts as OFF, so the layout must place each knob exactly there. From 365 a
    // press moves the knob to 372 and returns true; from 372 it goes back to 365 and returns
    // false.
    const bool was_off = knob->x() == kKnobOffLeft;
    knob->move(knob->x() + (was_off ? kKnobStep : -kKnobStep), knob->y());
    return was_off;
}

// The size is in pixels, not points, so the text keeps its size against the pixel positions of the
// layout whatever the screen's DPI.
QFont label_font() {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(14);
    return font;
}

}  // namespace

StationWindow::StationWindow(ProgramState& state, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::StationWindow>()), m_state(state) {
    // Creates the child widgets; the m_ui pointers used below are not set before this call.
    m_ui->setupUi(this);
    setFont(label_font());
    setFixedSize(size());
    move(50, 50);

    for (QLabel* knob : {m_ui->图片框7, m_ui->图片框8, m_ui->图片框9, m_ui->图片框10,
                         m_ui->图片框11, m_ui->图片框12, m_ui->图片框13, m_ui->图片框14}) {
        paint_background(knob, station_off_colour);
    }
    for (QLabel* lamp :
         {m_ui->图片框2, m_ui->图片框3, m_ui->图片框4, m_ui->图片框5, m_ui->图片框6}) {
        paint_background(lamp, station_face_colour);
        // hide() sets the flag that toggle_lamp reads as OFF, so the first press lights the lamp.
        lamp->hide();
    }
    for (QLabel* box : {m_ui->标签10, m_ui->标签11, m_ui->标签19, m_ui->标签21, m_ui->标签23,
                        m_ui->标签25, m_ui->标签27}) {
        show_state(box, false);
    }
    // Only the colour is set here. The box keeps the layout's own text until the first press that
    // changes a weight calls refresh_station_number.
    paint_background(m_ui->标签30, station_on_colour);

    // A window built from its layout shows everything OFF, and the weights say so too.
    for (std::int32_t* weight :
         {&m_state.sw1_weight, &m_state.sw2_weight, &m_state.power_weight, &m_state.run1_weight,
          &m_state.out1_weight, &m_state.run2_weight, &m_state.out2_weight}) {
        *weight = 0;
    }
    connect_click_areas();
}

// Defined here because the unique_ptr needs the complete Ui::StationWindow to delete it, and the
// header only declares that type.
StationWindow::~StationWindow() = default;

void StationWindow::connect_click_areas() {
    using Handler = void (StationWindow::*)(int, int, int);
    // One member pointer type fits every row because the handlers share a signature. A click area
    // without a row here gets no handler from this window.
    const std::pair<ClickArea*, Handler> bindings[] = {
        {m_ui->透明标签1, &StationWindow::station_透明标签1_leftdown},
        {m_ui->透明标签2, &StationWindow::station_透明标签2_leftdown},
        {m_ui->透明标签3, &StationWindow::station_透明标签3_leftdown},
        {m_ui->透明标签4, &StationWindow::station_透明标签4_leftdown},
        {m_ui->透明标签5, &StationWindow::station_透明标签5_leftdown},
        {m_ui->透明标签6, &StationWindow::station_透明标签6_leftdown},
        {m_ui->透明标签7, &StationWindow::station_透明标签7_leftdown},
        {m_ui->透明标签8, &StationWindow::station_透明标签8_leftdown},
        {m_ui->透明标签9, &StationWindow::station_透明标签9_leftdown},
        {m_ui->透明标签10, &StationWindow::station_透明标签10_leftdown},
        {m_ui->透明标签17, &StationWindow::station_透明标签17_leftdown},
        {m_ui->透明标签18, &StationWindow::station_透明标签18_leftdown},
        {m_ui->透明标签19, &StationWindow::station_透明标签19_leftdown},
        {m_ui->透明标签20, &StationWindow::station_透明标签20_leftdown},
        {m_ui->透明标签21, &StationWindow::station_透明标签21_leftdown},
        {m_ui->透明标签22, &StationWindow::station_透明标签22_leftdown},
        {m_ui->透明标签23, &StationWindow::station_透明标签23_leftdown},
        {m_ui->透明标签24, &StationWindow::station_透明标签24_leftdown},
        {m_ui->透明标签25, &StationWindow::station_透明标签25_leftdown},
        {m_ui->透明标签26, &StationWindow::station_透明标签26_leftdown},
    };
    for (const auto& [area, handler] : bindings) {
        connect(area, &ClickArea::leftPressed, this, handler);
    }
}

void StationWindow::toggle_switch(QLabel* knob, QLabel* state_box, std::int32_t& weight,
                                  std::int32_t on_value) {
    const bool on = toggle_knob(knob);
    show_state(state_box, on);
    // The weight is a reference into m_state, which refresh_station_number reads again, so it must
    // be written before that call.
    weight = on ? on_value : 0;
    refresh_station_number();
}

void StationWindow::toggle_lamp(QLabel* lamp, QLabel* state_box, std::int32_t& weight,
                                std::int32_t on_value) {
    // The lamp's own hidden flag, not isVisible(): the state holds while the window
    // itself is hidden or minimised too.
    const bool on = lamp->isHidden();
    // The new state was taken before this line; asking isHidden() after it would give the opposite
    // answer.
    lamp->setVisible(on);
    show_state(state_box, on);
    weight = on ? on_value : 0;
    refresh_station_number();
}

void StationWindow::refresh_station_number() {
    // The values go in by position, in the same order as the handlers' indexes into
    // station_on_values: 0 is SW1, 1 SW2, 2 Power, 3 RUN1, 4 OUT1, 5 RUN2 and 6 OUT2. All are
    // plain integers, so two swapped entries would still compile.
    const StationWeights weights = {m_state.sw1_weight,  m_state.sw2_weight,  m_state.power_weight,
                                    m_state.run1_weight, m_state.out1_weight, m_state.run2_weight,
                                    m_state.out2_weight};
    m_ui->标签30->setText(from_gbk(station_number_text(weights)));
}

void StationWindow::station_透明标签1_leftdown(int, int, int) {
    toggle_switch(m_ui->图片框7, m_ui->标签10, m_state.sw1_weight, station_on_values[0]);
}

void StationWindow::station_透明标签2_leftdown(int, int, int) {
    toggle_switch(m_ui->图片框8, m_ui->标签11, m_state.sw2_weight, station_on_values[1]);
}

void StationWindow::station_透明标签3_leftdown(int, int, int) {
    // The returned state is dropped: the knob moves, but no box, weight or result changes. The
    // same holds for the next five handlers.
    toggle_knob(m_ui->图片框9);
}
void StationWindow::station_透明标签4_leftdown(int, int, int) {
    toggle_knob(m_ui->图片框10);
}
void StationWindow::station_透明标签5_leftdown(int, int, int) {
    toggle_knob(m_ui->图片框11);
}
void StationWindow::station_透明标签6_leftdown(int, int, int) {
    toggle_knob(m_ui->图片框12);
}
void StationWindow::station_透明标签7_leftdown(int, int, int) {
    toggle_knob(m_ui->图片框13);
}
void StationWindow::station_透明标签8_leftdown(int, int, int) {
    toggle_knob(m_ui->图片框14);
}

void StationWindow::station_透明标签9_leftdown(int, int, int) {
    // Forwarding to the knob row's handler gives both areas one toggle, so box and knob cannot
    // drift apart. The zeros are fillers for arguments that handler ignores.
    station_透明标签1_leftdown(0, 0, 0);
}
void StationWindow::station_透明标签10_leftdown(int, int, int) {
    station_透明标签2_leftdown(0, 0, 0);
}

void StationWindow::station_透明标签17_leftdown(int, int, int) {
    toggle_lamp(m_ui->图片框2, m_ui->标签19, m_state.power_weight, station_on_values[2]);
}

void StationWindow::station_透明标签18_leftdown(int, int, int) {
    toggle_lamp(m_ui->图片框3, m_ui->标签21, m_state.run1_weight, station_on_values[3]);
}

void StationWindow::station_透明标签19_leftdown(int, int, int) {
    toggle_lamp(m_ui->图片框4, m_ui->标签23, m_state.out1_weight, station_on_values[4]);
}

void StationWindow::station_透明标签20_leftdown(int, int, int) {
    toggle_lamp(m_ui->图片框5, m_ui->标签25, m_state.run2_weight, station_on_values[5]);
}

void StationWindow::station_透明标签21_leftdown(int, int, int) {
    toggle_lamp(m_ui->图片框6, m_ui->标签27, m_state.out2_weight, station_on_values[6]);
}

void StationWindow::station_透明标签22_leftdown(int, int, int) {
    // The lamps' boxes forward in the same way, so pressing a box also shows or hides its lamp.
    station_透明标签17_leftdown(0, 0, 0);
}
void StationWindow::station_透明标签23_leftdown(int, int, int) {
    station_透明标签18_leftdown(0, 0, 0);
}
void StationWindow::station_透明标签24_leftdown(int, int, int) {
    station_透明标签19_leftdown(0, 0, 0);
}
void StationWindow::station_透明标签25_leftdown(int, int, int) {
    station_透明标签20_leftdown(0, 0, 0);
}
void StationWindow::station_透明标签26_leftdown(int, int, int) {
    station_透明标签21_leftdown(0, 0, 0);
}
