#pragma once

#include <QtGui/QImage>

// The three windows that the instructions page shows, each in the state the page
// describes, framed as on screen.
struct Screenshots {
    QImage settings;  // COM2, 9600, 7 data bits, 1 stop bit, even parity, Modbus
    QImage proto;     // STX(02)CR, ADD, read-PV sample, empty log, COM2 9600 7E1
    QImage modbus;    // RTU, read-PV sample, empty log, COM2 9600 8N1
};

// Builds the program's windows on a settings file in a temporary home (the operator's
// own is never read or written) and grabs them. Needs a QApplication with the program's
// resources and fonts.
Screenshots take_screenshots();
