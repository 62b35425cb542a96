#pragma once

#include <QtWidgets/QWidget>

// A transparent area laid over part of the station window (a state box, a knob row, a
// lamp) that reports presses of the left mouse button. It draws nothing, so what lies
// beneath shows through.
class ClickArea : public QWidget {
    Q_OBJECT

  public:
    explicit ClickArea(QWidget* parent = nullptr);

  signals:
    // Position of the press within the area and the modifier keys held.
    void leftPressed(int x, int y, int keyState);

  protected:
    // A quick second press reaches the widget as a double click alone, which QWidget
    // hands on to mousePressEvent: every press counts once.
    void mousePressEvent(QMouseEvent* event) override;
};
