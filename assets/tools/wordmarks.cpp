// The maker's name as a wordmark: black for the settings and about windows, blue for
// the instructions page. Both are shown squeezed into boxes about 10 pixels high, so
// they are plain heavy capitals that survive the reduction.
#include <QtGui/QPainter>

#include "artwork.h"
#include "paint_text.h"

namespace {

QImage draw_wordmark(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QFont font = sans_font(200, true);
    font.setLetterSpacing(QFont::PercentageSpacing, 118);
    const qreal margin = 3;
    draw_text_filling(p, QRectF(margin, margin, width - 2 * margin, height - 2 * margin),
                      QStringLiteral("QUORVEL"), font, colour);
    return image;
}

}  // namespace

QImage draw_logo_black() {
    return draw_wordmark(640, 61, Qt::black);
}

QImage draw_logo_blue() {
    return draw_wordmark(640, 60, QColor(0, 82, 170));
}
