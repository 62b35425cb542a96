#pragma once

#include <QtGui/QImage>

class QWidget;

// The window as the operator sees it: its client area (menu bar and status bar included)
// inside a plain title bar with its icon and title and a one-pixel border, the way the
// instructions page shows the program's windows.
QImage framed_window_image(QWidget& window);
