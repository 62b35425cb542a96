// Two modules side by side as they stand on the rail: a TQW31 communication module
// (its lamps lit, as on a working line) and the TQY31 whose station number the window
// works out (its lamps unlit: the window lights them). The DIP switch of the TQW31
// and the lamps of the TQY31 are placed from the window's knob and lamp positions.
#include <QtGui/QPainter>

#include "artwork.h"
#include "lamp_painter.h"
#include "module_parts.h"
#include "paint_text.h"
#include "station_geometry.h"

using namespace station;
using namespace module_parts;

namespace {

constexpr qreal kTerminalHeight = 150;
constexpr qreal kModuleTop = 0;
constexpr qreal kModuleWidth = 236;
constexpr qreal kLeftModule = 4;
constexpr qreal kRightModule = 245;
constexpr qreal kShift = kLeftModule - kRightModule;  // TQY31 column to TQW31 column

struct Lamp {
    const char* name;
    const LampColours* colours;
};

QRectF lamp_box(int lamp) {
    return to_drawing(QRectF(kLampLeft, kLampTops[lamp], kLampSize, kLampSize));
}

QRectF lamp_name_box(int lamp) {
    const QRectF box = lamp_box(lamp);
    const qreal left = to_drawing(QPointF(kLampNameLeft + 0.5, 0)).x();
    const qreal right = to_drawing(QPointF(kLampNameRight, 0)).x();
    return QRectF(left, box.top(), right - left, box.height());
}

void paint_housing(QPainter& p, qreal left) {
    const QRectF body(left, kModuleTop, kModuleWidth, kDrawingHeight - kModuleTop);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 112, 118), 2));
    p.setBrush(kFace);
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), 8, 8);
    p.restore();
    paint_terminal_block(p, QRectF(left + 2, kModuleTop + 2, kModuleWidth - 4, kTerminalHeight - 4),
                         13);
    paint_terminal_block(p,
                         QRectF(left + 2, kDrawingHeight - kTerminalHeight + 2, kModuleWidth - 4,
                                kTerminalHeight - 4),
                         1);
}

void paint_lamps(QPainter& p, qreal shift, const Lamp (&lamps)[kLampCount]) {
    for (int i = 0; i < kLampCount; ++i) {
        // An unlit lamp stays a window pixel inside its picture's box, so that the lit
        // picture laid over it hides it wholly, smoothing of the scaled drawing included.
        const qreal inset = lamps[i].colours == &kUnlit ? 3 : 0;
        paint_lamp(p, lamp_box(i).adjusted(inset, inset, -inset, -inset).translated(shift, 0),
                   *lamps[i].colours);
        paint_print(p, lamp_name_box(i).translated(shift, 0), QString::fromLatin1(lamps[i].name),
                    18);
    }
}

void paint_key(QPainter& p, qreal shift) {
    const QRectF key = to_drawing(QRectF(kLampLeft - 1, 236, kLampSize + 2, 16));
    const qreal name_left = to_drawing(QPointF(kLampNameLeft + 0.5, 0)).x();
    paint_address_key(p, key.translated(shift, 0),
                      QRectF(name_left + shift, key.top(), 100, key.height()));
}

void paint_dip_switch(QPainter& p) {
    const qreal rows = kSwitchRowHeight * kSwitchCount;
    const QRectF body = to_drawing(QRectF(kKnobOffLeft - 1, kSwitchRowTop - 2,
                                          kKnobOnLeft + kKnobSize - kKnobOffLeft + 2, rows + 3));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(14, 40, 100), 1.5));
    p.setBrush(QColor(34, 78, 170));
    p.drawRoundedRect(body, 3, 3);
    p.restore();
    for (int row = 0; row < kSwitchCount; ++row) {
        const QRectF slot = to_drawing(
            QRectF(kKnobOffLeft, knob_top(row), kKnobOnLeft + kKnobSize - kKnobOffLeft, kKnobSize));
        p.fillRect(slot, kSlot);
        const QRectF name =
            to_drawing(QRectF(kSwitchNameLeft + 1, kSwitchRowTop + kSwitchRowHeight * row,
                              kSwitchNameRight - kSwitchNameLeft - 1, kSwitchRowHeight));
        paint_print(p, name, QStringLiteral("SW%1").arg(row + 1), 15);
    }
    // "ON" above the half of the body where a knob stands when the switch is ON.
    const QRectF on = to_drawing(QRectF(kKnobOnLeft - 2, kSwitchRowTop - 9, kKnobSize + 4, 6));
    draw_centred_text(p, on, QStringLiteral("ON"), sans_font(13, true), kPrint);
}

void paint_foot(QPainter& p, qreal left, const QString& model) {
    const qreal foot = kDrawingHeight - kTerminalHeight;
    const QRectF name(left, foot - 98, kModuleWidth, 40);
    const QRectF maker(left, foot - 52, kModuleWidth, 32);
    draw_centred_text(p, name, model, sans_font(36, true), kPrint);
    draw_centred_text(p, maker, QStringLiteral("Quorvel"), sans_font(26, true), QColor(0, 82, 170));
    p.save();
    p.setPen(QPen(QColor(150, 152, 158), 2));
    p.drawLine(QPointF(left + 24, foot - 106), QPointF(left + kModuleWidth - 24, foot - 106));
    p.restore();
}

}  // namespace

QImage draw_module_drawing() {
    QImage image(kDrawingWidth, kDrawingHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);

    const Lamp tqw31[kLampCount] = {{"Power", &kLitRed},
                                    {"M-Txd", &kLitGreen},
                                    {"M-Rxd", &kLitGreen},
                                    {"S-Txd", &kLitGreen},
                                    {"S-Rxd", &kLitGreen}};
    const Lamp tqy31[kLampCount] = {{"Power", &kUnlit},
                                    {"RUN1", &kUnlit},
                                    {"OUT1", &kUnlit},
                                    {"RUN2", &kUnlit},
                                    {"OUT2", &kUnlit}};

    paint_housing(p, kLeftModule);
    paint_lamps(p, kShift, tqw31);
    paint_key(p, kShift);
    paint_dip_switch(p);
    paint_foot(p, kLeftModule, QStringLiteral("TQW31"));

    paint_housing(p, kRightModule);
    paint_lamps(p, 0, tqy31);
    paint_key(p, 0);
    paint_foot(p, kRightModule, QStringLiteral("TQY31"));
    return image;
}
