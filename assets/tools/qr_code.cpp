/*
 * Enlarges an image holding one pixel per module into a 1000-pixel square with a white margin; the
 * input must be square, since its width also counts the rows.
 */
#include <QtGui/QPainter>

#include "artwork.h"

QImage draw_qr_code(const QImage& modules) {
    const QImage grey = modules.convertToFormat(QImage::Format_Grayscale8);
    const int count = grey.width();
    const int quiet_zone = 4;
    const int side = 1000;
    // Rounding down keeps modules whole: 25 give 1000 / 33 = 30 pixels, origin 125.
    const int module_px = side / (count + 2 * quiet_zone);
    const int origin = (side - count * module_px) / 2;

    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter p(&image);
    for (int y = 0; y < count; ++y) {
        for (int x = 0; x < count; ++x) {
            if (qGray(grey.pixel(x, y)) < 128) {
                p.fillRect(origin + x * module_px, origin + y * module_px, module_px, module_px,
                           Qt::black);
            }
        }
    }
    return image;
}
