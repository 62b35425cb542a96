// The instructions page's diagram of example frames: a read and a write command of the
// Quorvel protocol (STX form, no BCC) and of Modbus RTU, byte by byte, each field
// bracketed and named underneath.
#include <QtGui/QPainter>

#include "artwork.h"
#include "frame_layout.h"
#include "paint_text.h"

namespace {

constexpr int kSide = 484;
// Row 242, where the dashed line parts the Quorvel half from the Modbus half.
constexpr qreal kHalf = kSide / 2.0;

// Each field gives its first byte, counted from 0, and its length: {5, 4} covers bytes 5 to 8,
// that is 30 31 30 30. Byte 10 (03) belongs to no field, so it gets a white box and no bracket.
// Inserting a byte means shifting the fields behind it.
Command quorvel_read() {
    return {QStringLiteral("读取命令："),
            QStringLiteral("02 30 31 31 52 30 31 30 30 30 03 0D").split(' '),
            {{0, 1, QStringLiteral("起始符")},
             {1, 2, QStringLiteral("站号")},
             {3, 1, QStringLiteral("子站号")},
             {4, 1, QStringLiteral("功能码")},
             {5, 4, QStringLiteral("寄存器地址")},
             {9, 1, QStringLiteral("读取个数")},
             {11, 1, QStringLiteral("结束符")}}};
}

// Bytes 10 (2C) and 15 (03) are left without a field. This is the longest command: 17 bytes at 27
// pixels take 459, which from x = 12 ends at 471, within the 484 of the picture.
Command quorvel_write() {
    return {QStringLiteral("写入命令："),
            QStringLiteral("02 30 31 31 57 30 31 38 43 30 2C 30 30 30 31 03 0D").split(' '),
            {{0, 1, QStringLiteral("起始符")},
             {1, 2, QStringLiteral("站号")},
             {3, 1, QStringLiteral("子站号")},
             {4, 1, QStringLiteral("功能码")},
             {5, 4, QStringLiteral("寄存器地址")},
             {9, 1, QStringLiteral("读取个数")},
             {11, 4, QStringLiteral("写入值")},
             {16, 1, QStringLiteral("结束符")}}};
}

// The five fields cover all eight bytes without a gap. The checksum is plain text here, not
// computed, so changing an earlier byte calls for new values in the last two, low byte first.
Command modbus_read() {
    return {QStringLiteral("读取命令："),
            QStringLiteral("01 03 01 00 00 01 85 F6").split(' '),
            {{0, 1, QStringLiteral("站号")},
             {1, 1, QStringLiteral("功能码")},
             {2, 2, QStringLiteral("寄存器地址")},
             {4, 2, QStringLiteral("读取个数")},
             {6, 2, QStringLiteral("CRC校验码")}}};
}

Command modbus_write() {
    return {QStringLiteral("写入命令："),
            QStringLiteral("01 06 03 00 00 64 88 65").split(' '),
            {{0, 1, QStringLiteral("站号")},
             {1, 1, QStringLiteral("功能码")},
             {2, 2, QStringLiteral("寄存器地址")},
             {4, 2, QStringLiteral("写入值")},
             {6, 2, QStringLiteral("CRC校验码")}}};
}

// Returns where the content below may start, 34 pixels under top: a heading at 8 gives 42, which
// is 7 below its rule. The painter's state is put back for the caller.
qreal paint_heading(QPainter& p, qreal top, const QString& text) {
    const QFont font = label_font(17, true);
    const QRectF box(10, top, kSide - 20, 24);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 82, 170));
    p.drawRoundedRect(QRectF(box.left(), box.top(), 5, box.height()), 2, 2);
    p.setFont(font);
    p.setPen(QColor(0, 50, 120));
    p.drawText(box.adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.setPen(QPen(QColor(0, 82, 170), 1));
    p.drawLine(QPointF(box.left(), box.bottom() + 3), QPointF(box.right(), box.bottom() + 3));
    p.restore();
    return top + box.height() + 10;
}

}  // namespace

QImage draw_frame_diagram() {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);

    qreal y = paint_heading(p, 8, QStringLiteral("Quorvel协议  STX(02)  BCC:无"));
    // The returned y places the next command, so the write command moves down when the read
    // command needs more lines for its names. A command takes 53 pixels plus 17 per line of names.
    // With two lines each, the first runs from 42 to 129 and the second from 137 to 224, still
    // above the dashed line at 242.
    y = paint_command(p, QPointF(12, y), 27, quorvel_read()) + 8;
    paint_command(p, QPointF(12, y), 27, quorvel_write());

    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    p.drawLine(QPointF(10, kHalf), QPointF(kSide - 10, kHalf));

    y = paint_heading(p, kHalf + 10, QStringLiteral("Modbus RTU")) + 6;
    // Eight bytes at 48 pixels take 384, so starting at x = 50 leaves 50 on the right as well.
    y = paint_command(p, QPointF(50, y), 48, modbus_read()) + 16;
    paint_command(p, QPointF(50, y), 48, modbus_write());
    return image;
}
