#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QtCore/QTime>

#include "windows/console/console_log.h"

// The routines through which the consoles write their logs. Texts are GBK bytes; a text
// ends at its first zero byte.

// Inserts the text at the log's caret in the colour given; only what it inserts takes
// the colour, and the caret ends after it.
void append_log_text(ConsoleLog& log, const QColor& colour, const std::string& text);
void append_log_text(ConsoleLog& log, const QColor& colour, const QString& text);

// Gives a new, empty log its character format ("宋体", size 10) and its yellow title.
void setup_console_log(ConsoleLog& log);

// The clock that stamps header lines; the local time of day unless a test gives another.
using LogClock = std::function<QTime()>;

// Logs one exchange at the top of the log: the "发" header line carrying the frame text
// in pink, and above it the "收" header line that collects the reply. Raises `seq` once
// for each header line.
void log_exchange(ConsoleLog& log, std::int32_t& seq, const std::string& frame_text);
void log_exchange(ConsoleLog& log, std::int32_t& seq, const std::string& frame_text,
                  const LogClock& clock);

// Writes one received byte at the end of the line under the title: two hexadecimal
// digits in blue, or in the character form the character itself in green.
void append_received_byte(ConsoleLog& log, unsigned char byte, bool character_form);

// "清空": the log back to its title alone, and the numbering back to 0.
void clear_console_log(ConsoleLog& log, std::int32_t& seq);
