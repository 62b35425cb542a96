#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPainter>

// The faces the pictures are lettered in: both ship with Debian.
QFont song_font(qreal pixel_size, bool bold = false);
QFont sans_font(qreal pixel_size, bool bold = false);
QFont mono_font(qreal pixel_size, bool bold = false);
// Latin letters in the sans face, Chinese characters in the Song face.
QFont label_font(qreal pixel_size, bool bold = false);

// Draws text centred in box; a positive embolden strokes the glyph outlines by that
// many pixels to give the light Song face more weight on a coloured tile.
void draw_centred_text(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                       const QColor& colour, qreal embolden = 0);

// Draws text as outlines scaled to fill box exactly (a wordmark).
void draw_text_filling(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                       const QColor& colour);

qreal text_width(const QString& text, const QFont& font);
