#pragma once

#include <QtCore/QString>

// How the character form shows received bytes. GBK puts a double-byte character's two
// bytes in two events; the first is shown at once as U+FFFD, and replaced by the
// character when the second completes it.

// A byte that may start a double-byte GBK character.
bool is_gbk_lead_byte(unsigned char byte);

// The character of a lead and a following byte, or empty when they make none.
QString gbk_pair_text(unsigned char lead, unsigned char trail);

// The text of a byte on its own (not 0, which shows nothing). A CR or an LF is itself,
// so it breaks the log's line where it is inserted, as any other character is inserted;
// the other control characters show as their control pictures (0x02 as U+2402), so they
// can be seen; a byte that is no character on its own is U+FFFD.
QString single_byte_text(unsigned char byte);
