#pragma once

#include <string>

#include <QtCore/QString>

// The one place where the system's GBK byte texts meet Qt's UTF-16 strings.

// True when this Qt build can convert GBK (it needs ICU); checked once at start-up.
bool gbk_available();

// The GBK bytes of a string; a character GBK cannot hold becomes '?'.
std::string to_gbk(const QString& text);

// The string of GBK bytes; a byte sequence that is not GBK becomes U+FFFD.
QString from_gbk(const std::string& bytes);
