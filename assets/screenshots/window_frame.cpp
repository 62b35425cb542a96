/*
 * Builds a picture of a window by grabbing its client area and painting a plain frame around it.
 * The image is filled with the border colour first, and the title bar and client are laid over it
 * so that one pixel of the fill stays visible on each side. Icon, title and font come from the
 * window itself, while the caption buttons are merely drawn.
 */
#include "window_frame.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace {

constexpr int kBorder = 1;
// Includes the top border: the title bar fills rows 1 to 24 and the client starts at row 25.
constexpr int kTitleHeight = 25;

// Places the buttons from right to left, each 17 pixels square with 6 pixels between them. For the
// title bar at top 1 and height 24, the buttons start at 1 + (24 - 17) / 2 = 4. Maximise is
// greyed, as on a window of fixed size.
void paint_caption_buttons(QPainter& painter, const QRect& title) {
    const int size = 17;
    const int top = title.top() + (title.height() - size) / 2;
    const QColor ink(40, 40, 40);
    const QColor greyed(160, 160, 160);
    painter.setPen(QPen(ink, 1.5));
    QRect close(title.right() - 6 - size, top, size, size);
    painter.drawLine(close.topLeft() + QPoint(4, 4), close.bottomRight() - QPoint(4, 4));
    painter.drawLine(close.topRight() + QPoint(-4, 4), close.bottomLeft() + QPoint(4, -4));
    QRect maximise = close.translated(-size - 6, 0);
    painter.setPen(QPen(greyed, 1));
    painter.drawRect(maximise.adjusted(4, 4, -4, -4));
    QRect minimise = maximise.translated(-size - 6, 0);
    painter.setPen(QPen(ink, 1.5));
    painter.drawLine(minimise.left() + 4, minimise.bottom() - 4, minimise.right() - 4,
                     minimise.bottom() - 4);
}

}  // namespace

QImage framed_window_image(QWidget& window) {
    const QPixmap client = window.grab();
    // A client of 100 x 50 gives 102 x 76: a border on both sides, 25 rows above and one below.
    const QSize size(client.width() + 2 * kBorder, client.height() + kTitleHeight + kBorder);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(120, 130, 140));

    QPainter painter(&image);
    const QRect title(kBorder, kBorder, client.width(), kTitleHeight - kBorder);
    painter.fillRect(title, QColor(236, 238, 241));
    const QIcon icon = window.windowIcon();
    icon.paint(&painter, QRect(title.left() + 5, title.top() + 4, 16, 16));
    QFont font = window.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The icon ends 5 + 16 = 21 pixels in, so a text offset of 27 leaves a gap of 6.
    painter.drawText(title.adjusted(27, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     window.windowTitle());
    paint_caption_buttons(painter, title);
    painter.drawPixmap(kBorder, kTitleHeight, client);
    return image;
}
