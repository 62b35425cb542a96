/*
 * Paints the pieces that a module picture is put together from: numbered terminal blocks, the
 * address key and printed labels. Positions come in as rectangles in the painter's coordinates,
 * and the details inside are sized mostly as fractions of them. The public functions save and
 * restore the painter, so a caller's pen, brush and font survive.
 */
#include "module_parts.h"

#include <QtGui/QLinearGradient>

#include "paint_text.h"

namespace module_parts {

namespace {

// Leaves its pen and brush set on the painter, so the caller must save and restore around it. The
// gradient runs from light at the upper left to dark at the lower right.
void paint_screw(QPainter& p, const QPointF& centre, qreal radius) {
    QLinearGradient metal(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    metal.setColorAt(0, QColor(226, 228, 232));
    metal.setColorAt(1, QColor(138, 141, 146));
    p.setBrush(metal);
    p.setPen(QPen(QColor(30, 32, 36), 1.5));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(50, 52, 56), radius / 4, Qt::SolidLine, Qt::RoundCap));
    // The slots run diagonally, so their ends lie 0.62 x 1.41, or about 0.88, of the radius from
    // the centre, near the edge of the head.
    const qreal arm = radius * 0.62;
    p.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    p.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
}

}  // namespace

// Numbers two tiers of six terminals from left to right, the upper tier first. With first = 13 the
// upper tier reads 13 to 18 and the lower 19 to 24; with first = 1 the block reads 1 to 12.
void paint_terminal_block(QPainter& p, const QRectF& box, int first) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 22, 26), 2));
    p.setBrush(QColor(64, 68, 74));
    p.drawRoundedRect(box, 6, 6);

    const int columns = 6;
    const QRectF inner = box.adjusted(4, 4, -4, -4);
    const qreal cell_w = inner.width() / columns;
    const qreal cell_h = inner.height() / 2;
    for (int tier = 0; tier < 2; ++tier) {
        for (int column = 0; column < columns; ++column) {
            const QRectF cell(inner.left() + column * cell_w, inner.top() + tier * cell_h, cell_w,
                              cell_h);
            // Set anew for each cell, because paint_screw has changed both pen and brush by the
            // time the next cell is drawn.
            p.setPen(QPen(QColor(36, 38, 42), 1));
            p.setBrush(QColor(80, 84, 90));
            p.drawRect(cell.adjusted(1, 1, -1, -1));
            // The number takes the upper part of the cell and the screw the lower. In a cell 69
            // high and 37 wide the number ends near 27, while the screw, centred near 47 with a
            // radius of about 12, begins near 35.
            const QRectF number(cell.left(), cell.top() + 2, cell.width(), cell.height() * 0.36);
            const QString label = QString::number(first + tier * columns + column);
            draw_centred_text(p, number, label, sans_font(15, true), Qt::white);
            const QPointF centre(cell.center().x(), cell.top() + cell.height() * 0.68);
            paint_screw(p, centre, cell.width() * 0.33);
        }
    }
    p.restore();
}

void paint_address_key(QPainter& p, const QRectF& key, const QRectF& name) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 42, 46), 2));
    p.setBrush(QColor(90, 94, 100));
    p.drawRoundedRect(key, 6, 6);
    QLinearGradient cap(key.topLeft(), key.bottomRight());
    cap.setColorAt(0, QColor(250, 250, 250));
    cap.setColorAt(1, QColor(160, 163, 168));
    p.setBrush(cap);
    p.setPen(QPen(QColor(60, 62, 66), 1.5));
    // Taken from the width alone: the cap is 64% of the key's width across, so the key's height
    // must be at least that for the cap to stay inside.
    const qreal r = key.width() * 0.32;
    p.drawEllipse(key.center(), r, r);
    p.restore();
    // Painted after the restore, so the label starts from the caller's painter state and not from
    // the key's.
    paint_print(p, name, QStringLiteral("Address"), 18);
}

// Aligns text to the left edge of the box and centres it vertically, so labels given the same left
// edge line up in a column.
void paint_print(QPainter& p, const QRectF& box, const QString& text, qreal pixel_size, bool bold) {
    p.save();
    p.setFont(sans_font(pixel_size, bold));
    p.setPen(kPrint);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    p.restore();
}

}  // namespace module_parts
