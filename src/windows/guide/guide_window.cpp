#include "windows/guide/guide_window.h"

#include <QtGui/QWheelEvent>

#include "ui_guide_window.h"

namespace {

QFont page_font() {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(14);
    return font;
}

}  // namespace

GuideWindow::GuideWindow(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::GuideWindow>()) {
    m_ui->setupUi(this);
    // The texts are broken by hand into lines of 72 bytes, which fill a label's width
    // only in a face whose Latin letters are half as wide as a Chinese character.
    setFont(page_font());
    setFixedSize(size());
    move(50, 50);
    m_ui->分组框1->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));

    connect(m_ui->纵向滚动条1, &QScrollBar::valueChanged, this,
            &GuideWindow::guide_纵向滚动条1_poschanged);
    // The scroll bar would step three lines per notch by itself; the wheel handler
    // decides instead, wherever the wheel turns over the window.
    m_ui->纵向滚动条1->installEventFilter(this);
}

GuideWindow::~GuideWindow() = default;

void GuideWindow::guide_纵向滚动条1_poschanged() {
    move_page_to_scroll_position();
}

void GuideWindow::guide_纵向滚动条1_wheel(int distance, int) {
    if (distance == 0) {
        return;
    }
    QScrollBar* bar = m_ui->纵向滚动条1;
    bar->setValue(guide_wheel_position(bar->value(), distance, bar->minimum(), bar->maximum()));
    move_page_to_scroll_position();
}

void GuideWindow::move_page_to_scroll_position() {
    m_ui->分组框1->move(m_ui->分组框1->x(), guide_page_offset(m_ui->纵向滚动条1->value()));
}

void GuideWindow::wheelEvent(QWheelEvent* event) {
    take_wheel(event);
}

bool GuideWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->纵向滚动条1 && event->type() == QEvent::Wheel) {
        take_wheel(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GuideWindow::take_wheel(QWheelEvent* event) {
    const int notches = m_notches.take(event->angleDelta().y());
    if (notches != 0) {
        guide_纵向滚动条1_wheel(notches, static_cast<int>(event->modifiers().toInt()));
    }
    event->accept();
}
