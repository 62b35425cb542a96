#pragma once

#include <QtCore/QString>

// How the character form shows received bytes. GBK puts a double-byte character's two
// bytes in two events; the first is shown at once as U+FFFD, and replaced by the
// character when the second completes it.

// A byte that may start a double-byte GBK character.
bool is_gbk_lead_byte(unsigned char byte);

// The character of a lead and a following byte, or empty when they make none.
QString gbk_pair_text(unsigned char lead, unsigned char trail);

// The text of a byte on its own (not 0, which shows nothing). Control characters show
// as their control pictures (CR as U+240D, LF as U+240A), so a received CR or LF stays
// on its line and can be seen; a byte that is no character on its own is U+FFFD.
QString single_byte_text(unsigned char byte);
