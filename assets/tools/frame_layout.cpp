/*
 * Lays out and paints one command: title, a row of byte boxes, then a bracket and a name under
 * each field. Byte positions and field positions are both multiples of the same cell width, which
 * keeps brackets under their bytes. The names are assigned to lines before anything below the
 * boxes is drawn, and the deepest line used decides the returned y.
 */
#include "frame_layout.h"

#include <QtGui/QFontMetricsF>

#include "paint_text.h"

namespace {

constexpr qreal kTitleHeight = 18;
constexpr qreal kBoxHeight = 20;
constexpr qreal kBracketDepth = 5;
constexpr qreal kLineHeight = 17;
constexpr qreal kNameGap = 4;

const QColor kFieldTints[] = {QColor(255, 236, 200), QColor(214, 234, 255), QColor(222, 244, 214),
                              QColor(246, 222, 246)};
const QColor kBracket(0, 82, 170);
const QColor kName(0, 50, 120);

// The range is half open: {1, 2} matches bytes 1 and 2 but not 3. If fields overlap, the first in
// the list wins; -1 means that the byte belongs to none.
int field_of(const Command& command, int byte) {
    for (int i = 0; i < command.fields.size(); ++i) {
        const Field& f = command.fields[i];
        if (byte >= f.first && byte < f.first + f.count) {
            return i;
        }
    }
    return -1;
}

void paint_bytes(QPainter& p, QPointF origin, qreal cell, const Command& command) {
    const QFont font = mono_font(14, true);
    for (int i = 0; i < command.bytes.size(); ++i) {
        const int field = field_of(command, i);
        // The box is 1.5 pixels in from either side of its cell, so neighbours stand 3 apart: a
        // cell of 27 holds a box of 24.
        const QRectF box(origin.x() + i * cell + 1.5, origin.y(), cell - 3, kBoxHeight);
        p.setPen(QPen(QColor(110, 110, 110), 1));
        // Tints repeat after four fields, so neighbouring fields in the list always differ.
        p.setBrush(field < 0 ? QColor(Qt::white) : kFieldTints[field % 4]);
        p.drawRect(box);
        draw_centred_text(p, box, command.bytes[i], font, Qt::black);
    }
}

// One line per level; a name goes on the first level where it clears the names
// already placed there.
QList<int> name_levels(const Command& command, qreal cell, const QFontMetricsF& metrics) {
    // Holds the right edge of the last name on each level. One edge per level is enough as long as
    // the fields are listed from left to right.
    QList<qreal> level_right;
    QList<int> levels;
    for (const Field& f : command.fields) {
        const qreal centre = (f.first + f.count / 2.0) * cell;
        // The gap is added on both sides, so names on one level stay at least 8 pixels apart.
        // Example with a cell of 27: a 42 wide name under {0, 1} has centre 13.5 and reaches 38.5.
        // A 28 wide name under {1, 2} has centre 54 and starts at 36, so it goes to level 1.
        const qreal half = metrics.horizontalAdvance(f.name) / 2 + kNameGap;
        int level = 0;
        while (level < level_right.size() && centre - half < level_right[level]) {
            ++level;
        }
        if (level == level_right.size()) {
            // A placeholder that makes the index valid; the assignment below overwrites it at
            // once.
            level_right.append(0);
        }
        level_right[level] = centre + half;
        levels.append(level);
    }
    return levels;
}

}  // namespace

qreal paint_command(QPainter& p, QPointF origin, qreal cell, const Command& command) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(label_font(15, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(origin.x(), origin.y(), 300, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               command.title);

    const QPointF row(origin.x(), origin.y() + kTitleHeight + 4);
    paint_bytes(p, row, cell, command);

    const QFont name_font = label_font(14);
    const QFontMetricsF metrics(name_font);
    const QList<int> levels = name_levels(command, cell, metrics);
    // The horizontal line of the bracket. Its ends rise 5 pixels from here and stop 3 below the
    // boxes.
    const qreal bracket_y = row.y() + kBoxHeight + 3 + kBracketDepth;
    int deepest = 0;
    for (int i = 0; i < command.fields.size(); ++i) {
        const Field& f = command.fields[i];
        // Pulled in by 3 at both ends, so the brackets of adjoining fields stay 6 pixels apart.
        const qreal left = row.x() + f.first * cell + 3;
        const qreal right = row.x() + (f.first + f.count) * cell - 3;
        const qreal centre = (left + right) / 2;
        const qreal name_top = bracket_y + 3 + levels[i] * kLineHeight;
        p.setPen(QPen(kBracket, 1.4));
        p.drawLine(QPointF(left, bracket_y - kBracketDepth), QPointF(left, bracket_y));
        p.drawLine(QPointF(left, bracket_y), QPointF(right, bracket_y));
        p.drawLine(QPointF(right, bracket_y), QPointF(right, bracket_y - kBracketDepth));
        // A name that was moved down is joined to its bracket by a line, since it no longer stands
        // directly beneath it.
        if (levels[i] > 0) {
            p.drawLine(QPointF(centre, bracket_y), QPointF(centre, name_top + 1));
        }
        const qreal width = metrics.horizontalAdvance(f.name) + 2;
        p.setFont(name_font);
        p.setPen(kName);
        p.drawText(QRectF(centre - width / 2, name_top, width, kLineHeight), Qt::AlignCenter,
                   f.name);
        deepest = qMax(deepest, levels[i]);
    }
    p.restore();
    // With the deepest name on level 1 this is origin.y() + 87. One line of names is counted even
    // when there are no fields.
    return bracket_y + 3 + (deepest + 1) * kLineHeight;
}
