/*
 * Turns each left press into a leftPressed signal with whole-pixel coordinates.
 */
#include "windows/station/click_area.h"

#include <QtGui/QMouseEvent>

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // QWidget's own handler ignores the event, so other buttons reach the parent widget.
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    emit leftPressed(at.x(), at.y(), static_cast<int>(event->modifiers().toInt()));
    event->accept();
}
