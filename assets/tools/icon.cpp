// The program's icon: the maker's Chinese name 夸沃 over 助手 ("assistant"), one
// character to a tile, blue and orange tiles in a checker.
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include "artwork.h"
#include "paint_text.h"

namespace {

const QColor kBlue(0, 92, 180);
const QColor kOrange(246, 146, 30);

struct Tile {
    int column;
    int row;
    QColor ground;
    QColor ink;
    QString character;
};

}  // namespace

QImage draw_icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const Tile tiles[] = {
        {0, 0, kBlue, Qt::white, QStringLiteral("夸")},
        {1, 0, kOrange, Qt::black, QStringLiteral("沃")},
        {0, 1, kOrange, Qt::black, QStringLiteral("助")},
        {1, 1, kBlue, Qt::white, QStringLiteral("手")},
    };
    // The large icon has a gap and rounded corners between its tiles; the small ones
    // butt their tiles, and at 16 pixels a character would be a blot, so the tiles are
    // plain there.
    const qreal half = size / 2.0;
    const qreal gap = size >= 64 ? size / 64.0 : 0;
    const qreal radius = size >= 64 ? size / 24.0 : 0;
    const qreal glyph = half * 0.84;
    const qreal embolden = size >= 64 ? size / 80.0 : 0.4;
    for (const Tile& t : tiles) {
        const QRectF box(t.column * half + gap, t.row * half + gap, half - 2 * gap, half - 2 * gap);
        p.setPen(Qt::NoPen);
        p.setBrush(t.ground);
        p.drawRoundedRect(box, radius, radius);
        if (size >= 24) {
            draw_centred_text(p, box, t.character, song_font(glyph, true), t.ink, embolden);
        }
    }
    return image;
}
