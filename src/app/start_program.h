#pragma once

// Runs the program inside an existing QApplication: the settings window first, then the
// message loop until one of the three main windows is closed. Returns the exit code: 0, or
// 1 when this Qt build cannot convert GBK, without which no setting or frame text would be
// read or written correctly.
int start_program();
