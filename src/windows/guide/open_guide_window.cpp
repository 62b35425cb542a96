#include <QtCore/QPointer>

#include "windows/guide/guide_window.h"

QWidget* open_guide_window() {
    static QPointer<GuideWindow> open_window;
    if (open_window) {
        open_window->setWindowState(open_window->windowState() & ~Qt::WindowMinimized);
        open_window->show();
        open_window->raise();
        open_window->activateWindow();
        return open_window;
    }
    open_window = new GuideWindow;
    open_window->setAttribute(Qt::WA_DeleteOnClose);
    open_window->show();
    return open_window;
}
