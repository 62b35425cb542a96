#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QPainter>

// Pieces of the module drawing, each painted into the rectangle it is given (drawing
// coordinates).
namespace module_parts {

inline const QColor kFace(203, 205, 208);  // the station window's lamp background matches
inline const QColor kSlot(192, 192, 192);  // and so does its knob background
inline const QColor kPrint(28, 30, 34);

// A screw-terminal block of two tiers of six, numbered from first (upper tier, left to
// right, then the lower tier).
void paint_terminal_block(QPainter& p, const QRectF& box, int first);

// The Address push key with its printed name to the right of it.
void paint_address_key(QPainter& p, const QRectF& key, const QRectF& name);

// Text printed on the face, left-aligned and centred on the row of box.
void paint_print(QPainter& p, const QRectF& box, const QString& text, qreal pixel_size,
                 bool bold = false);

}  // namespace module_parts
