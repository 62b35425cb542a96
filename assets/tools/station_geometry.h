#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <array>

// Where the station window puts the module drawing, its knobs and its lamp pictures,
// in the window's client coordinates. The drawing is scaled into its box, so a window
// point maps to a drawing point by the box's scale; the switch slots and the TQY31
// lamps are drawn where the window will lay the knobs and lit lamps over them.
namespace station {

constexpr QRectF kDrawingBox(336, 40, 175, 402);
constexpr int kDrawingWidth = 485;
constexpr int kDrawingHeight = 1115;

constexpr QPointF to_drawing(QPointF window) {
    return {(window.x() - kDrawingBox.left()) * kDrawingWidth / kDrawingBox.width(),
            (window.y() - kDrawingBox.top()) * kDrawingHeight / kDrawingBox.height()};
}

constexpr QRectF to_drawing(QRectF window) {
    return {to_drawing(window.topLeft()), to_drawing(window.bottomRight())};
}

// DIP switch on the TQW31: eight rows of 8 pixels, the knob 7 x 7 one pixel below
// the top of its row, left at 365 (OFF) or 372 (ON); the name to the right.
constexpr int kSwitchCount = 8;
constexpr qreal kKnobOffLeft = 365;
constexpr qreal kKnobOnLeft = 372;
constexpr qreal kKnobSize = 7;
constexpr qreal kSwitchRowTop = 279;
constexpr qreal kSwitchRowHeight = 8;
constexpr qreal kSwitchNameLeft = 380;
constexpr qreal kSwitchNameRight = 400;
constexpr qreal kSwitchClickLeft = 360;
constexpr qreal kSwitchClickWidth = 40;

constexpr qreal knob_top(int row) {
    return kSwitchRowTop + 1 + kSwitchRowHeight * row;
}

// Lamps on the TQY31: 16 x 16 pictures with their names to the right.
constexpr int kLampCount = 5;
constexpr qreal kLampLeft = 455;
constexpr qreal kLampSize = 16;
constexpr std::array<qreal, kLampCount> kLampTops{136, 155, 173, 191, 210};
constexpr qreal kLampNameLeft = 472;
constexpr qreal kLampNameRight = 501;
constexpr qreal kLampClickLeft = 453;
constexpr qreal kLampClickWidth = 48;
constexpr qreal kLampClickHeight = 18;
constexpr std::array<qreal, kLampCount> kLampClickTops{137, 155, 173, 191, 209};

}  // namespace station
