#pragma once

#include <memory>

#include <QtWidgets/QDialog>

namespace Ui {
class AboutWindow;
}

// The system's name and version, the maker, a link to the maker's web site, the QR code
// of the maker's WeChat account and the update log. Its title is empty, so a press
// anywhere on its surface drags it; Esc or the title bar's close button closes it.
class AboutWindow : public QDialog {
    Q_OBJECT

  public:
    explicit AboutWindow(QWidget* parent = nullptr);
    ~AboutWindow() override;

    // A press of the left button on the window's surface; x, y and the key state are
    // not used.
    void about_window_leftdown(int x, int y, int key_state);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::unique_ptr<Ui::AboutWindow> m_ui;
};

// Opens the about window, built afresh from its layout, modal for the whole program;
// returns when the user has closed it.
void open_about_window();
