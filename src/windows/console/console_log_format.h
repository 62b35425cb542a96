#pragma once

#include <optional>

#include <QtCore/QString>
#include <QtGui/QColor>

// The character format of a stretch of a console log. The two further integers carry no
// meaning of their own: every format the consoles build leaves them 0, and the log keeps
// them only so that a format read back equals the one applied.
struct char_format {
    QString font_name = QStringLiteral("宋体");
    int font_size = 9;  // points
    int first_further = 0;
    int second_further = 0;
    std::optional<QColor> colour;  // none: the log's own text colour applies

    friend bool operator==(const char_format&, const char_format&) = default;
};

// The colours of the log's entries, on its black background.
inline const QColor kLogTitleColour{255, 255, 0};
inline const QColor kLogHeaderColour{192, 192, 192};
inline const QColor kLogSentFrameColour{255, 128, 192};
inline const QColor kLogReceivedHexColour{0, 136, 255};
inline const QColor kLogReceivedCharColour{0, 224, 128};
inline const QColor kLogBackgroundColour{0, 0, 0};
// Text whose format has no colour of its own; the consoles always give one, so this only
// shows text that something else inserted.
inline const QColor kLogDefaultTextColour{255, 255, 255};
