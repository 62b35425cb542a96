#pragma once

#include <memory>

#include <QtWidgets/QWidget>

#include "protocol/guide_scroll.h"

namespace Ui {
class GuideWindow;
}

// The built-in manual: one page, taller than the window, scrolled by the scroll bar
// along the right edge or by the mouse wheel anywhere over the window.
class GuideWindow : public QWidget {
    Q_OBJECT

  public:
    explicit GuideWindow(QWidget* parent = nullptr);
    ~GuideWindow() override;

    // The operator moved the scroll bar (arrows, trough, thumb).
    void guide_纵向滚动条1_poschanged();
    // The wheel turned by `distance` notches: negative towards the operator (down the
    // page), positive away from them. The key state is not used.
    void guide_纵向滚动条1_wheel(int distance, int key_state);

  protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void take_wheel(QWheelEvent* event);
    void move_page_to_scroll_position();

    std::unique_ptr<Ui::GuideWindow> m_ui;
    WheelNotches m_notches;
};

// Opens the instructions window, not modal and with no owner, built afresh from its
// layout; while one is open it is brought to the front instead, so there is never more
// than one. Returns the window.
QWidget* open_guide_window();
