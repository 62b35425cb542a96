#include "windows/about/hyperlink_label.h"

#include <QtGui/QDesktopServices>
#include <QtGui/QMouseEvent>

namespace {

const QColor kLinkColour{0, 0, 255};
const QColor kVisitedColour{128, 0, 0};
const QColor kHoverColour{0, 120, 215};

}  // namespace

HyperlinkLabel::HyperlinkLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    // Only the underline is the link's own; face and size follow the window.
    QFont underlined;
    underlined.setUnderline(true);
    setFont(underlined);
    paint_text(kLinkColour);
}

void HyperlinkLabel::paint_text(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void HyperlinkLabel::enterEvent(QEnterEvent* event) {
    paint_text(kHoverColour);
    QLabel::enterEvent(event);
}

void HyperlinkLabel::leaveEvent(QEvent* event) {
    paint_text(m_visited ? kVisitedColour : kLinkColour);
    QLabel::leaveEvent(event);
}

void HyperlinkLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// Opens on release over the link, as a browser's links do: a press dragged off the
// link opens nothing.
void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (!click) {
        return;
    }
    m_visited = true;
    QDesktopServices::openUrl(QUrl(text().trimmed()));
}
