/*
 * Keeps the one station window in a static QPointer, which turns null when the window is deleted.
 */
#include <QtCore/QPointer>

#include "windows/single_window.h"
#include "windows/station/station_window.h"

QWidget* open_station_window(ProgramState& state) {
    static QPointer<StationWindow> open_window;
    return open_single_window(open_window, [&state] { return new StationWindow(state); });
}
