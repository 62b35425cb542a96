#pragma once

#include <QtGui/QColor>

class QWidget;

// The send area's background: white, and cyan while auto-send holds it locked.
inline const QColor kSendAreaColour{255, 255, 255};
inline const QColor kSendAreaLockedColour{0, 255, 255};

// Gives a control its background colour in every state, disabled included, so that a
// locked send area shows its cyan rather than the style's grey.
void set_background_colour(QWidget& control, const QColor& colour);

// The text of a locked send area stays readable on its cyan.
inline const QColor kLockedTextColour{109, 109, 109};
void set_disabled_text_colour(QWidget& control, const QColor& colour);
