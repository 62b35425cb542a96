#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

// Opens a help window of which there is never more than one: the open one comes to the
// front (restored if minimised); otherwise a new one is built, which is destroyed when
// the operator closes it, so the next opening starts again from its layout.
template <typename Window, typename Make>
QWidget* open_single_window(QPointer<Window>& open_window, Make make) {
    if (open_window) {
        open_window->setWindowState(open_window->windowState() & ~Qt::WindowMinimized);
        open_window->show();
        open_window->raise();
        open_window->activateWindow();
        return open_window;
    }
    open_window = make();
    open_window->setAttribute(Qt::WA_DeleteOnClose);
    open_window->show();
    return open_window;
}
