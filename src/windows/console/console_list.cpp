/*
 * Draws the closed combo box by hand and widens the popup to its items before it opens. Painting
 * runs back to front: background, frame, arrow, highlight, then the caption, which is squeezed
 * when it is wider than the space left of the arrow.
 */
#include "windows/console/console_list.h"

#include <algorithm>

#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyleOption>

namespace {

constexpr int kArrowWidth = 10;
constexpr int kTextIndent = 3;
const QColor kFrameColour{122, 122, 122};

}  // namespace

ConsoleList::ConsoleList(QWidget* parent) : QComboBox(parent) {}

void ConsoleList::showPopup() {
    const int widest = view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 8;
    view()->setMinimumWidth(std::max(width(), widest));
    QComboBox::showPopup();
}

void ConsoleList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's size, so the right
    // and bottom edges are pulled in.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), isEnabled() ? QColor(Qt::white) : palette().color(QPalette::Window));
    painter.setPen(kFrameColour);
    painter.drawRect(frame);

    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = QRect(width() - kArrowWidth - 2, 1, kArrowWidth, height() - 2);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

    QRect text_area(kTextIndent, 2, width() - kTextIndent - kArrowWidth - 3, height() - 4);
    const bool focused = hasFocus();
    if (focused && currentIndex() >= 0) {
        painter.fillRect(text_area.adjusted(-1, 0, 1, 0), palette().color(QPalette::Highlight));
    }
    painter.setPen(palette().color(focused ? QPalette::HighlightedText : QPalette::Text));
    const QString caption = currentText();
    const int needed = fontMetrics().horizontalAdvance(caption);
    if (needed > text_area.width() && needed > 0) {
        const qreal squeeze = static_cast<qreal>(text_area.width()) / needed;
        // Moving the origin before scaling keeps the indent unsqueezed; a caption needing 120
        // pixels where 90 are free is drawn at 0.75.
        painter.translate(text_area.left(), 0);
        painter.scale(squeeze, 1.0);
        text_area = QRect(0, text_area.top(), needed, text_area.height());
    }
    painter.drawText(text_area, Qt::AlignLeft | Qt::AlignVCenter, caption);
}
