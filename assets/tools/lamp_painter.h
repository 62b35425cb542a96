#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QPainter>

// A round panel lamp: rim, body and the highlight of its lens.
struct LampColours {
    QColor rim;
    QColor body;
    QColor highlight;
};

inline const LampColours kLitRed{QColor(140, 0, 0), QColor(228, 24, 24), QColor(255, 190, 180)};
inline const LampColours kLitGreen{QColor(0, 110, 36), QColor(30, 210, 70), QColor(205, 255, 205)};
inline const LampColours kUnlit{QColor(70, 72, 76), QColor(118, 121, 126), QColor(178, 181, 186)};

// Paints the lamp in box; the lens fills 40/42 of the box so that a lit picture of
// 42 pixels laid over an unlit lamp covers it exactly.
void paint_lamp(QPainter& p, const QRectF& box, const LampColours& colours);
