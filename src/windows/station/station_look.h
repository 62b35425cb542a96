#pragma once

#include <QtGui/QColor>

class QLabel;
class QWidget;

// Colours of the station window.
inline const QColor station_on_colour{0, 255, 255};      // "ON" boxes and the result box
inline const QColor station_off_colour{192, 192, 192};   // "OFF" boxes and the knobs' ground
inline const QColor station_face_colour{203, 205, 208};  // the module's face under a lamp

// Fills the widget's background with the colour.
void paint_background(QWidget* widget, const QColor& colour);

// Shows a state box as "ON" on cyan or "OFF" on grey.
void show_state(QLabel* state_box, bool on);
