// The station window's overlays: the lit lamps laid over the drawing's unlit ones and
// the DIP-switch knob.
#include <QtGui/QPainter>

#include "artwork.h"
#include "lamp_painter.h"

namespace {

QImage draw_lamp(const LampColours& colours) {
    QImage image(42, 42, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint_lamp(p, QRectF(0, 0, 42, 42), colours);
    return image;
}

}  // namespace

QImage draw_lamp_red() {
    return draw_lamp(kLitRed);
}

QImage draw_lamp_green() {
    return draw_lamp(kLitGreen);
}

QImage draw_knob() {
    QImage image(15, 15, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    return image;
}
