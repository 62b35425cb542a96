#pragma once

#include <QtWidgets/QComboBox>

// A console's drop-down list (组合框1, 组合框2): white, with a slim frame and a narrow
// arrow, so that an item's caption fits the list's width in the control font; a caption
// still too wide is drawn narrowed rather than cut. Its open list is as wide as the
// widest item.
class ConsoleList : public QComboBox {
  public:
    explicit ConsoleList(QWidget* parent = nullptr);

    void showPopup() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
