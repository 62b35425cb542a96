/*
 * Builds the fixed-size frame of a console and routes its menu items and title-bar close through a
 * replaceable set of handlers. The constructor binds the shared bodies first, and a derived
 * console may bind its own set later. Those bodies act through the context: they close the port,
 * call the hooks for other windows or end the program. Showing the console runs the created step
 * once and the shown step every time.
 */
#include "windows/console/console_window.h"

#include <utility>

#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>

#include "link/serial_port.h"

namespace {

// Fixed size: the minimise and close buttons, no maximise.
constexpr Qt::WindowFlags kFixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// A size in pixels keeps the text in proportion to the client area, which is also laid out in
// pixels.
QFont control_font(QFont font) {
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    return font;
}

// Calling an empty std::function would throw, so an unset hook or handler is skipped here.
void run(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

}  // namespace

ConsoleWindow::ConsoleWindow(ConsoleKind kind, ConsoleContext context, QWidget* parent)
    : QMainWindow(parent, kFixedWindowFlags), m_kind(kind), m_context(std::move(context)) {
    setObjectName(kind == ConsoleKind::proto ? QStringLiteral("proto_console")
                                             : QStringLiteral("modbus_console"));
    setWindowTitle(QStringLiteral("Quorvel通讯助手"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    m_client_area = new QWidget(this);
    m_client_area->setFixedSize(kClientWidth, kClientHeight);
    m_client_area->setFont(control_font(m_client_area->font()));
    setCentralWidget(m_client_area);

    // Binding replaces the whole set, so a later call must supply every handler it wants kept; one
    // left out does nothing when its item is clicked.
    bind_handlers({
        .通讯设置_click = [this] { open_communication_settings(); },
        .模块站号_click = [this] { open_station_window(); },
        .使用说明_click = [this] { open_guide_window(); },
        .关于软件_click = [this] { open_about_window(); },
        .window_destroy = [this] { end_program(); },
    });
    build_menus();
    menuBar()->setFixedHeight(kMenuBarHeight);
    statusBar()->setFixedHeight(kStatusBarHeight);
    statusBar()->setSizeGripEnabled(false);

    // The outer height is the sum of the three fixed parts: 21 + 431 + 20 = 472.
    setFixedSize(kClientWidth, kMenuBarHeight + kClientHeight + kStatusBarHeight);
    move(50, 50);
}

void ConsoleWindow::build_menus() {
    QMenu* settings = menuBar()->addMenu(QStringLiteral("   设置   "));
    add_item(settings, QStringLiteral("通讯设置"), &ConsoleHandlers::通讯设置_click);
    QMenu* help = menuBar()->addMenu(QStringLiteral("   帮助   "));
    add_item(help, QStringLiteral("模块站号"), &ConsoleHandlers::模块站号_click);
    add_item(help, QStringLiteral("使用说明"), &ConsoleHandlers::使用说明_click);
    add_item(help, QStringLiteral("关于软件"), &ConsoleHandlers::关于软件_click);
}

// The item calls the handler bound at the moment of the click.
void ConsoleWindow::add_item(QMenu* menu, const QString& caption,
                             std::function<void()> ConsoleHandlers::*handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(caption);
    connect(action, &QAction::triggered, this, [this, handler] { run(m_handlers.*handler); });
}

QStatusBar* ConsoleWindow::状态条1() const {
    return statusBar();
}

void ConsoleWindow::show_console() {
    if (!m_created) {
        // The flag is set before the step runs, so a nested call from within the step cannot run
        // it again. The step finishes while the window is still hidden on this first showing.
        m_created = true;
        window_created();
    }
    show();
    activateWindow();
    window_shown();
}

// The base frame drops the byte; a console that displays replies overrides this.
void ConsoleWindow::receive_byte(unsigned char) {}

// The port closes before the settings window reappears, so that window is only ever seen
// with the port closed. Everything of this console, a running auto-send timer included,
// stays as it is while hidden.
void ConsoleWindow::open_communication_settings() {
    m_context.port.close();
    run(m_context.show_settings_window);
    hide();
}

void ConsoleWindow::open_station_window() const {
    run(m_context.help.open_station);
}

void ConsoleWindow::open_guide_window() const {
    run(m_context.help.open_guide);
}

void ConsoleWindow::open_about_window() const {
    run(m_context.help.open_about);
}

void ConsoleWindow::end_program() {
    m_context.port.close();
    // This hook takes an exit code, so it cannot go through run and is tested here.
    if (m_context.exit_program) {
        m_context.exit_program(0);
    }
}

void ConsoleWindow::closeEvent(QCloseEvent* event) {
    // The close is accepted before the handler runs, so the handler cannot keep the window open by
    // its outcome.
    event->accept();
    run(m_handlers.window_destroy);
}
