#pragma once

#include <cstdint>
#include <memory>

#include <QtWidgets/QWidget>

#include "windows/program_state.h"

class QLabel;
namespace Ui {
class StationWindow;
}

// Works out the two station numbers of a Quorvel TQX31/TQY31 module from its DIP
// switches SW1, SW2 and its lamps Power, RUN1, OUT1, RUN2, OUT2, as the operator sets
// them on a drawing of the modules. The knobs' positions and the lamps' visibility
// are the record of each control's state; the seven station weights follow them.
class StationWindow : public QWidget {
    Q_OBJECT

  public:
    // Shows every switch and lamp OFF and sets the seven weights of `state` to 0.
    explicit StationWindow(ProgramState& state, QWidget* parent = nullptr);
    ~StationWindow() override;

    // Presses on the click areas; x, y and the key state are not used.
    // Knob rows of SW1 and SW2.
    void station_透明标签1_leftdown(int x, int y, int key_state);
    void station_透明标签2_leftdown(int x, int y, int key_state);
    // Knob rows of SW3 to SW8, which count for nothing.
    void station_透明标签3_leftdown(int x, int y, int key_state);
    void station_透明标签4_leftdown(int x, int y, int key_state);
    void station_透明标签5_leftdown(int x, int y, int key_state);
    void station_透明标签6_leftdown(int x, int y, int key_state);
    void station_透明标签7_leftdown(int x, int y, int key_state);
    void station_透明标签8_leftdown(int x, int y, int key_state);
    // State boxes of SW1 and SW2.
    void station_透明标签9_leftdown(int x, int y, int key_state);
    void station_透明标签10_leftdown(int x, int y, int key_state);
    // Lamps Power, RUN1, OUT1, RUN2, OUT2.
    void station_透明标签17_leftdown(int x, int y, int key_state);
    void station_透明标签18_leftdown(int x, int y, int key_state);
    void station_透明标签19_leftdown(int x, int y, int key_state);
    void station_透明标签20_leftdown(int x, int y, int key_state);
    void station_透明标签21_leftdown(int x, int y, int key_state);
    // State boxes of the five lamps.
    void station_透明标签22_leftdown(int x, int y, int key_state);
    void station_透明标签23_leftdown(int x, int y, int key_state);
    void station_透明标签24_leftdown(int x, int y, int key_state);
    void station_透明标签25_leftdown(int x, int y, int key_state);
    void station_透明标签26_leftdown(int x, int y, int key_state);

    // Writes "N和N+1" into the result box from the seven weights.
    void refresh_station_number();

  private:
    void connect_click_areas();
    void toggle_switch(QLabel* knob, QLabel* state_box, std::int32_t& weight,
                       std::int32_t on_value);
    void toggle_lamp(QLabel* lamp, QLabel* state_box, std::int32_t& weight, std::int32_t on_value);

    std::unique_ptr<Ui::StationWindow> m_ui;
    ProgramState& m_state;
};

// Opens the station number window, not modal and with no owner, built afresh from its
// layout; while one is open it is brought to the front instead, so there is never more
// than one. Returns the window.
QWidget* open_station_window(ProgramState& state);
