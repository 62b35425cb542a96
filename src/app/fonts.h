#pragma once

#include <QtGui/QFont>
#include <QtGui/QFontDatabase>

// The windows name the Song face "宋体". Linux has no face of that name; point it at a
// Song face that Debian ships (fonts-arphic-uming) so the log reads as intended.
inline void install_font_substitutions() {
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"));
}
