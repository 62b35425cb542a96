#include "windows/guide/guide_window.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QWheelEvent>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include "link/gbk.h"

namespace {

class GuideWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<GuideWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QScrollBar* bar() const { return window->findChild<QScrollBar*>("纵向滚动条1"); }
    QGroupBox* page() const { return window->findChild<QGroupBox*>("分组框1"); }
    QLabel* label(const QString& name) const { return window->findChild<QLabel*>(name); }
    int page_top() const { return page()->y(); }

    // A wheel turn as the platform delivers it to the widget under the mouse, `angle`
    // in eighths of a degree (120 per notch, negative towards the operator).
    void turn_wheel(QPoint at, int angle) const {
        QWidget* under = window->childAt(at);
        QWidget* receiver = under ? under : window.get();
        const QPointF local = receiver->mapFrom(window.get(), QPointF(at));
        QWheelEvent event(local, receiver->mapToGlobal(local), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Marked as coming from the platform, and not through sendEvent, which would
        // clear the mark: only such an event travels up to the parents.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(receiver, &event);
    }
    void turn_wheel(int angle) const { turn_wheel(kOverText, angle); }

    static constexpr QPoint kOverText{200, 100};

    std::unique_ptr<GuideWindow> window;
};

TEST_F(GuideWindowTest, OpensAtTheTopOfThePage) {
    EXPECT_EQ(window->windowTitle(), "使用说明");
    EXPECT_EQ(window->size(), QSize(544, 472));
    EXPECT_EQ(page()->geometry(), QRect(0, 8, 522, 2144));
    EXPECT_EQ(bar()->geometry(), QRect(520, 0, 24, 472));
    EXPECT_EQ(bar()->minimum(), 1);
    EXPECT_EQ(bar()->maximum(), 160);
    EXPECT_EQ(bar()->pageStep(), 10);
    EXPECT_EQ(bar()->singleStep(), 1);
    EXPECT_EQ(bar()->value(), 1);
    // The two overlap by two columns; the scroll bar lies above the page.
    EXPECT_EQ(window->childAt(521, 200), bar());
}

TEST_F(GuideWindowTest, TheScrollBarMovesThePageTenAndAHalfPixelsAPosition) {
    bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(page_top(), -21);
    bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(page_top(), -31);
    bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar()->value(), 1);
    EXPECT_EQ(page_top(), -10);
    bar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(page_top(), -1680);
    // The page ends 8 pixels above the scroll bar's end, the last text in view.
    EXPECT_EQ(page()->geometry().bottom() + 1, 464);
}

TEST_F(GuideWindowTest, OneNotchIsFivePositionsWhereverTheWheelTurns) {
    const struct {
        QPoint at;
        const char* under;
    } places[] = {{{530, 236}, "纵向滚动条1"},
                  {kOverText, "标签7"},
                  {{300, 294}, "分组框1"}};  // between two labels of the page
    for (const auto& p : places) {
        SCOPED_TRACE(p.under);
        ASSERT_EQ(window->childAt(p.at)->objectName(), p.under);
        turn_wheel(p.at, -120);
        EXPECT_EQ(bar()->value(), 6);
        EXPECT_EQ(page_top(), -63);
        turn_wheel(p.at, 120);
        EXPECT_EQ(bar()->value(), 1);
        EXPECT_EQ(page_top(), -10);
        turn_wheel(p.at, 120);  // already at the top
        EXPECT_EQ(bar()->value(), 1);
        EXPECT_EQ(page_top(), -10);
    }
}

TEST_F(GuideWindowTest, TheWheelStepsDownToTheEndOfThePage) {
    for (int i = 0; i < 40; ++i) {
        turn_wheel(-120);
    }
    EXPECT_EQ(bar()->value(), 160);
    EXPECT_EQ(page_top(), -1680);
    turn_wheel(-360);
    EXPECT_EQ(bar()->value(), 160);
}

TEST_F(GuideWindowTest, FractionsOfANotchAddUp) {
    turn_wheel(-60);
    EXPECT_EQ(bar()->value(), 1);
    EXPECT_EQ(page_top(), 8);
    turn_wheel(-60);
    EXPECT_EQ(bar()->value(), 6);
    turn_wheel(-240);  // two notches in one event
    EXPECT_EQ(bar()->value(), 16);
}

TEST_F(GuideWindowTest, HeadingsAreBold) {
    const struct {
        const char* name;
        const char* text;
    } headings[] = {{"标签8", "通讯命令简析"},
                    {"标签1", "1.通讯设置"},
                    {"标签3", "2.Quorvel协议窗口"},
                    {"标签5", "3.Modbus协议窗口"}};
    for (const auto& h : headings) {
        EXPECT_EQ(label(h.name)->text(), h.text);
        EXPECT_TRUE(label(h.name)->font().bold()) << h.name;
        EXPECT_EQ(label(h.name)->font().pixelSize(), 14) << h.name;
    }
    EXPECT_FALSE(label("标签7")->font().bold());
}

// The texts are laid out by hand: double-spaced, lines of at most 72 bytes, each
// paragraph indented by four blanks, the first line of the introduction by twenty so
// the logo can lie over them. No line may wrap again in its label or run out of it.
TEST_F(GuideWindowTest, TextsAreLaidOutByHandAndFitTheirLabels) {
    const struct {
        const char* name;
        int paragraphs;
        int first_indent;
    } texts[] = {{"标签7", 5, 20}, {"标签2", 1, 4}, {"标签4", 1, 4}, {"标签6", 2, 4}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        QLabel* text_label = label(t.name);
        const QStringList lines = text_label->text().split('\n');
        int paragraphs = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            if (i % 2 == 1) {
                EXPECT_TRUE(line.isEmpty()) << "line " << i;
                continue;
            }
            EXPECT_FALSE(line.trimmed().isEmpty()) << "line " << i;
            EXPECT_LE(to_gbk(line).size(), 72u) << line.toStdString();
            const qsizetype indent =
                line.size() - QString(line).remove(QRegularExpression("^ +")).size();
            if (indent > 0) {
                EXPECT_EQ(indent, paragraphs == 0 ? t.first_indent : 4) << line.toStdString();
                ++paragraphs;
            }
        }
        EXPECT_EQ(lines.size() % 2, 1);  // no break after the last line
        EXPECT_TRUE(lines.front().startsWith(QString(t.first_indent, ' ')));
        EXPECT_EQ(paragraphs, t.paragraphs);

        const QFontMetrics metrics(text_label->font());
        const QRect unwrapped =
            metrics.boundingRect(QRect(0, 0, 10000, 10000), 0, text_label->text());
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, text_label->width(), 10000),
                                                   Qt::TextWordWrap, text_label->text());
        EXPECT_EQ(wrapped.height(), unwrapped.height());
        EXPECT_LE(unwrapped.width(), text_label->width());
        EXPECT_LE(unwrapped.height(), text_label->height());
    }
    EXPECT_TRUE(label("标签6")->text().split('\n').last().startsWith("    注意："));
}

TEST_F(GuideWindowTest, ShowsTheLogoDiagramAndScreenshots) {
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {{"图片框5", {640, 60}},
                    {"图片框4", {484, 484}},
                    {"图片框1", {416, 218}},
                    {"图片框2", {546, 498}},
                    {"图片框3", {546, 498}}};
    for (const auto& p : pictures) {
        EXPECT_EQ(label(p.name)->pixmap().size(), p.size) << p.name;
    }
    // The diagram is shown at its own size; the others fill their boxes.
    EXPECT_FALSE(label("图片框4")->hasScaledContents());
    EXPECT_TRUE(label("图片框1")->hasScaledContents());
}

class OpenGuideWindowTest : public ::testing::Test {
  protected:
    void TearDown() override { close_and_delete(); }

    void close_and_delete() {
        if (window) {
            window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPointer<QWidget> window;
};

TEST_F(OpenGuideWindowTest, OneWindowAtATimeBuiltAfreshOnceClosed) {
    window = open_guide_window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(window->pos(), QPoint(50, 50));
    auto* bar = window->findChild<QScrollBar*>("纵向滚动条1");
    bar->setValue(100);

    EXPECT_EQ(open_guide_window(), window.data());
    EXPECT_EQ(bar->value(), 100);  // the open window keeps its place

    close_and_delete();
    ASSERT_FALSE(window);
    window = open_guide_window();
    EXPECT_EQ(window->findChild<QScrollBar*>("纵向滚动条1")->value(), 1);
    EXPECT_EQ(window->findChild<QGroupBox*>("分组框1")->y(), 8);
}

}  // namespace
