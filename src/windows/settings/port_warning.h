#pragma once

#include <QtCore/QString>

class QWidget;

// The operator's notice that "确认" could not open the port: without it every frame the
// console logs as sent would silently never reach the line.
QString port_open_failure_text(const QString& port_name, const QString& device,
                               const QString& reason);

// Shows the notice over `over` (the console just shown) without blocking the caller; the
// box deletes itself when closed.
void show_port_warning(QWidget* over, const QString& message);
