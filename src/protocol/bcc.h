#pragma once

#include <string>

// The BCC of the Quorvel protocol. Each routine rewrites the caller's text in place
// (blanks removed, a-z upper-cased; the hex XOR routine also drops the first two
// characters, the STX pair) and returns the BCC characters: spelled as four
// hexadecimal digits (their codes) by the hex-text routines, as the two characters
// themselves by the "@" form routines.

// STX form: the argument is the frame body (STX through ETX) as hex text.
std::string compute_bcc_add_hex(std::string& body);
std::string compute_bcc_add2_hex(std::string& body);
std::string compute_bcc_xor_hex(std::string& body);

// "@" form: the argument is the frame text from "@" through ":".
std::string compute_bcc_add_ascii(std::string& text);
std::string compute_bcc_add2_ascii(std::string& text);
std::string compute_bcc_xor_ascii(std::string& text);
