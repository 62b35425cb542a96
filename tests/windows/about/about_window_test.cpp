#include "windows/about/about_window.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QDesktopServices>
#include <QtGui/QTextBlock>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

namespace {

const QStringList kUpdateLog = {
    "2024.01——Quorvel通讯助手v1.1",
    "在帮助主菜单中增加了[模块站号]"
    "功能，可通过模拟Quorvel模块的状态设置来计算出当前模块的站号地址。",
    "",
    "2022.12——Quorvel通讯助手v1.0",
    "为帮助用户熟悉Quorvel协议和Modbus协议命令进行串口调试而开发，可自动计算Quorvel、ModbusRTU、"
    "ModbusASCII命令的校验码，用户可直接看到收发的标准命令，从而可以引用到自己的工程中进行参考或核"
    "对。",
};

QString label_text(const QWidget& window, const char* name) {
    return window.findChild<QLabel*>(name)->text();
}

// Checks every control's content; used on each opening.
void expect_content(const QWidget& window) {
    // Shows no title (a lone blank keeps the window system from putting the program's
    // name there).
    EXPECT_TRUE(window.windowTitle().trimmed().isEmpty());
    EXPECT_EQ(window.size(), QSize(353, 216));
    EXPECT_EQ(label_text(window, "标签1"), "Quorvel通讯助手 v1.1");
    EXPECT_TRUE(window.findChild<QLabel*>("标签1")->font().bold());
    EXPECT_EQ(label_text(window, "标签2"), "日本Quorvel中国市场管理中心\n北京Marendi科技有限公司");
    EXPECT_EQ(label_text(window, "标签3"), "Quorvel微信公众号");
    EXPECT_EQ(label_text(window, "标签4"), "软件更新日志：");
    EXPECT_EQ(label_text(window, "超级链接框1"), "https://www.quorvel.com");

    // Five lines exactly: the empty third one kept, nothing after the last.
    const QTextDocument* log = window.findChild<QPlainTextEdit*>("超级编辑框1")->document();
    ASSERT_EQ(log->blockCount(), kUpdateLog.size());
    for (int i = 0; i < log->blockCount(); ++i) {
        EXPECT_EQ(log->findBlockByNumber(i).text(), kUpdateLog[i]) << "line " << i + 1;
    }
}

TEST(AboutWindow, ShowsNameMakerLinkAndUpdateLog) {
    AboutWindow window;
    expect_content(window);
}

TEST(AboutWindow, ShowsTheLogoAndTheQrCode) {
    AboutWindow window;
    EXPECT_EQ(window.findChild<QLabel*>("图片框1")->pixmap().size(), QSize(640, 61));
    EXPECT_EQ(window.findChild<QLabel*>("图片框2")->pixmap().size(), QSize(1000, 1000));
}

// Stands in for the browser: records what the program asks to open.
class UrlRecorder : public QObject {
    Q_OBJECT

  public:
    Q_INVOKABLE void open(const QUrl& url) { opened.append(url); }
    QList<QUrl> opened;
};

TEST(AboutWindow, TheLinkOpensTheWebSiteOnlyWhenClicked) {
    UrlRecorder browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    {
        AboutWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(browser.opened.isEmpty());

        QWidget* link = window.findChild<QLabel*>("超级链接框1");
        const QPoint on_link = link->geometry().topLeft() + QPoint(30, 12);
        ASSERT_EQ(window.childAt(on_link), link);  // not covered by the label above it
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, on_link);
        EXPECT_EQ(browser.opened, QList<QUrl>{QUrl("https://www.quorvel.com")});

        // A press dragged off the link opens nothing.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, on_link);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(200, 150));
        EXPECT_EQ(browser.opened.size(), 1);
    }
    QDesktopServices::unsetUrlHandler("https");
}

// What the modal window let through while it was open.
struct WhileOpen {
    bool modal = false;  // something was modal
    bool about = false;  // and it was the about window
    bool no_owner = false;
    int console_clicks = 0;  // clicks the console took meanwhile
};

// Runs open_about_window() with a stand-in console beside it: while the about window
// is open, tries the console and then closes the about window with Esc.
WhileOpen open_beside(QPushButton& console, int& clicks) {
    WhileOpen seen;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        seen.modal = modal != nullptr;
        if (!modal) {
            return;
        }
        seen.about = qobject_cast<AboutWindow*>(modal) != nullptr;
        seen.no_owner = modal->parentWidget() == nullptr;
        expect_content(*modal);
        const int before = clicks;
        QTest::mouseClick(console.windowHandle(), Qt::LeftButton);
        seen.console_clicks = clicks - before;
        // Esc where the keyboard focus is, as the user would press it.
        QWidget* focus = modal->focusWidget();
        QTest::keyClick(focus ? focus : modal, Qt::Key_Escape);
    });
    // Should Esc fail, the test must still end.
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the about window did not close";
            modal->close();
        }
    });
    failsafe.start(5000);
    open_about_window();
    return seen;
}

TEST(OpenAboutWindow, IsModalUntilEscClosesItAndOpensAfreshEachTime) {
    QPushButton console("console");
    int clicks = 0;
    QObject::connect(&console, &QPushButton::clicked, [&] { ++clicks; });
    console.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&console));

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        const WhileOpen seen = open_beside(console, clicks);
        ASSERT_TRUE(seen.modal) << "nothing modal was open";
        EXPECT_TRUE(seen.about);
        EXPECT_TRUE(seen.no_owner);
        EXPECT_EQ(seen.console_clicks, 0);  // the console took no input
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

        const int before = clicks;
        QTest::mouseClick(console.windowHandle(), Qt::LeftButton);
        EXPECT_EQ(clicks, before + 1);  // and takes input again once it is closed
    }
}

}  // namespace

#include "about_window_test.moc"
