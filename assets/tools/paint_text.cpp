/*
 * Paints text as glyph outlines, so placement follows the bounding box of the ink, not the font's
 * ascent or advance. Both drawing functions lay the path at the origin, measure it, fit it to the
 * box and leave the painter's state as they found it. The font functions differ only in family.
 */
#include "paint_text.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainterPath>

namespace {

QFont make_font(const QString& family, qreal pixel_size, bool bold) {
    QFont font(family);
    // QFont takes whole pixels, so 12.5 becomes 13.
    font.setPixelSize(qRound(pixel_size));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QFont song_font(qreal pixel_size, bool bold) {
    return make_font(QStringLiteral("AR PL UMing CN"), pixel_size, bold);
}

QFont sans_font(qreal pixel_size, bool bold) {
    return make_font(QStringLiteral("DejaVu Sans"), pixel_size, bold);
}

QFont label_font(qreal pixel_size, bool bold) {
    QFont font = sans_font(pixel_size, bold);
    // Families are tried in order, so the second serves only characters the first lacks.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("AR PL UMing CN")});
    return font;
}

QFont mono_font(qreal pixel_size, bool bold) {
    return make_font(QStringLiteral("DejaVu Sans Mono"), pixel_size, bold);
}

void draw_centred_text(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                       const QColor& colour, qreal embolden) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    path.translate(box.center() - ink.center());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (embolden > 0) {
        p.setPen(QPen(colour, embolden, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        // Without this the caller's pen would outline the glyphs.
        p.setPen(Qt::NoPen);
    }
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void draw_text_filling(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                       const QColor& colour) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    QTransform fit;
    fit.translate(box.left(), box.top());
    // Width and height scale independently, so proportions can change; the text must leave ink, as
    // its size is the divisor.
    fit.scale(box.width() / ink.width(), box.height() / ink.height());
    // Transforms reach points in reverse order: ink corner to origin, scale, then move to the box.
    fit.translate(-ink.left(), -ink.top());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(fit.map(path));
    p.restore();
}

qreal text_width(const QString& text, const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(text);
}
