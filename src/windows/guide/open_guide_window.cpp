/*
 * Opens the guide window, or brings the one already open to the front.
 */
#include <QtCore/QPointer>

#include "windows/guide/guide_window.h"
#include "windows/single_window.h"

QWidget* open_guide_window() {
    static QPointer<GuideWindow> open_window;
    return open_single_window(open_window, [] { return new GuideWindow; });
}
