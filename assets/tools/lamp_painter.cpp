/*
 * Paints a round lamp whose measures all follow from the width of its box.
 */
#include "lamp_painter.h"

#include <QtGui/QRadialGradient>

void paint_lamp(QPainter& p, const QRectF& box, const LampColours& colours) {
    const qreal radius = box.width() * 20.0 / 42.0;
    const QPointF centre = box.center();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The focal point sits up and left of the centre, which puts the highlight there.
    QRadialGradient lens(centre, radius, centre - QPointF(radius * 0.35, radius * 0.35));
    lens.setColorAt(0.0, colours.highlight);
    lens.setColorAt(0.55, colours.body);
    lens.setColorAt(1.0, colours.body.darker(125));
    p.setBrush(lens);
    p.setPen(QPen(colours.rim, qMax(1.0, box.width() / 21.0)));
    // The rim is stroked half outside the ellipse: in a 42 pixel box, radius 19 plus half of a 2
    // pixel pen reaches 20.
    p.drawEllipse(centre, radius - box.width() / 42.0, radius - box.width() / 42.0);
    p.restore();
}
