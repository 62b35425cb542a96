/*
 * Each function changes one palette entry of a control: it copies the current palette, sets a
 * single colour and puts the palette back, leaving the other colours alone.
 */
#include "windows/console/console_look.h"

#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

void set_background_colour(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::All, QPalette::Base, colour);
    control.setPalette(palette);
}

void set_disabled_text_colour(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, colour);
    control.setPalette(palette);
}
