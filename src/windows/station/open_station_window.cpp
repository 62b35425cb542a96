#include <QtCore/QPointer>

#include "windows/station/station_window.h"

QWidget* open_station_window(ProgramState& state) {
    static QPointer<StationWindow> open_window;
    if (open_window) {
        open_window->setWindowState(open_window->windowState() & ~Qt::WindowMinimized);
        open_window->show();
        open_window->raise();
        open_window->activateWindow();
        return open_window;
    }
    open_window = new StationWindow(state);
    open_window->setAttribute(Qt::WA_DeleteOnClose);
    open_window->show();
    return open_window;
}
