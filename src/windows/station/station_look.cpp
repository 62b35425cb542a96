/*
 * Gives the station window's labels their ground colours and captions; show_state paints through
 * paint_background, so colour and text change together.
 */
#include "windows/station/station_look.h"

#include <QtWidgets/QLabel>

void paint_background(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget leaves its ground unpainted and the parent shows through.
    widget->setAutoFillBackground(true);
}

void show_state(QLabel* state_box, bool on) {
    paint_background(state_box, on ? station_on_colour : station_off_colour);
    state_box->setText(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
}
