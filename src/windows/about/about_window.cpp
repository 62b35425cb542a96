#include "windows/about/about_window.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>

#include "ui_about_window.h"

namespace {

QFont window_font() {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    return font;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::AboutWindow>()) {
    m_ui->setupUi(this);
    setFont(window_font());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    move(50, 50);
    // The title stays empty; an empty title would make the window system show the
    // program's name instead, so it is a single blank.
    setWindowTitle(QStringLiteral(" "));
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::about_window_leftdown(int, int, int) {
    if (QWindow* window = windowHandle()) {
        window->startSystemMove();
    }
}

void AboutWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    about_window_leftdown(at.x(), at.y(), static_cast<int>(event->modifiers().toInt()));
    event->accept();
}

void open_about_window() {
    AboutWindow window;
    window.exec();
}
