#pragma once

#include <QtCore/QString>

// The lowest and highest port numbers that name a port: COM1 to COM255.
inline constexpr int first_port_number = 1;
inline constexpr int last_port_number = 255;

// What port number n opens. On Windows "COMn". Elsewhere the link
// <config>/quorvel-comm/ports/COMn when there is one (<config> being $XDG_CONFIG_HOME,
// or ~/.config when that is unset or not absolute), so that a user can point COM1 at
// /dev/ttyUSB0 or a pseudo-terminal; otherwise /dev/ttyS<n-1>. A link whose device is
// missing (an unplugged adapter) is still the answer: opening it then fails, rather than
// opening some other port. Empty for a number outside 1 to 255.
QString port_device_path(int port_number);

// The directory that holds the port links.
QString port_links_folder();
