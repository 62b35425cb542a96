#pragma once

#include <QtWidgets/QLabel>

// A hyperlink whose caption is also its target: a click opens the address in the
// user's browser, and nothing else ever does. Blue at rest, a lighter blue under the
// mouse, dark red once visited.
class HyperlinkLabel : public QLabel {
    Q_OBJECT

  public:
    explicit HyperlinkLabel(QWidget* parent = nullptr);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void paint_text(const QColor& colour);

    bool m_pressed = false;
    bool m_visited = false;
};
