#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QPainter>

// A command of the frame diagram: its bytes as hexadecimal pairs and its named fields.
struct Field {
    int first;  // index of the field's first byte
    int count;
    QString name;
};

struct Command {
    QString title;
    QStringList bytes;
    QList<Field> fields;
};

// Paints the title, one box per byte (cell pixels apart) and under each field a bracket
// with its name; a name that would run into its left neighbour's drops one line lower.
// Returns the y just below what it painted.
qreal paint_command(QPainter& p, QPointF origin, qreal cell, const Command& command);
