// The console log under load: how the cost of an exchange grows with the log, what
// receiving at 38400 baud costs with the window shown, and the memory an exchange takes.
// Each measure runs on the console log and, for reference, on a QPlainTextEdit doing the
// same work through QTextCursor. See bench/README.md "Console log" for how to run it.
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>

#include "app/fonts.h"
#include "link/gbk.h"
#include "protocol/log_line.h"
#include "windows/console/console_log.h"
#include "windows/console/console_log_routines.h"

namespace {

const std::string kFrame = "02303131523031303030030D";  // the read-PV request
constexpr int kReplyBytes = 8;
constexpr double kBytesPerSecond = 3840.0;  // 38400 baud, 10 bits a byte
constexpr int kBurstIntervalMs = 16;        // a USB serial adapter hands over about this often

// One log and the work the consoles give it.
class Subject {
  public:
    virtual ~Subject() = default;
    virtual QAbstractScrollArea& box() = 0;
    virtual void exchange() = 0;
    virtual void receive(unsigned char byte) = 0;
    void exchange_and_reply() {
        exchange();
        for (int i = 0; i < kReplyBytes; ++i) {
            receive(static_cast<unsigned char>(i * 37));
        }
    }
};

class ConsoleLogSubject : public Subject {
  public:
    ConsoleLogSubject() { setup_console_log(log_); }
    QAbstractScrollArea& box() override { return log_; }
    void exchange() override { log_exchange(log_, seq_, kFrame); }
    void receive(unsigned char byte) override { append_received_byte(log_, byte, false); }

  private:
    ConsoleLog log_;
    std::int32_t seq_ = 0;
};

// The reference: the same entries written through QTextCursor, as a QPlainTextEdit-based
// log would write them.
class PlainTextSubject : public Subject {
  public:
    PlainTextSubject() {
        edit_.setReadOnly(true);
        edit_.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit_.resize(536, 344);
        QPalette palette = edit_.palette();
        palette.setColor(QPalette::Base, Qt::black);
        edit_.setPalette(palette);
        edit_.document()->setDefaultFont(QFont(QStringLiteral("宋体"), 10));
        QTextCursor cursor(edit_.document());
        cursor.insertText(QStringLiteral("接收区："), format(kLogTitleColour));
    }
    QAbstractScrollArea& box() override { return edit_; }
    void exchange() override {
        insert_header(LogDirection::sent);
        cursor_at_reply_line().insertText(from_gbk(kFrame), format(kLogSentFrameColour));
        insert_header(LogDirection::received);
    }
    void receive(unsigned char byte) override {
        cursor_at_reply_line().insertText(from_gbk(received_byte_hex_text(byte)),
                                          format(kLogReceivedHexColour));
    }

  private:
    static QTextCharFormat format(const QColor& colour) {
        QTextCharFormat f;
        f.setForeground(colour);
        return f;
    }
    void insert_header(LogDirection direction) {
        const QTime now = QTime::currentTime();
        QString line =
            from_gbk(log_header_line(++seq_, now.hour(), now.minute(), now.second(), direction));
        line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QTextCursor cursor(edit_.document());
        cursor.setPosition(4);
        cursor.insertText(line, format(kLogHeaderColour));
    }
    QTextCursor cursor_at_reply_line() {
        QTextCursor cursor(edit_.document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        return cursor;
    }

    QPlainTextEdit edit_;
    std::int32_t seq_ = 0;
};

std::unique_ptr<Subject> make_subject(bool reference) {
    if (reference) {
        return std::make_unique<PlainTextSubject>();
    }
    return std::make_unique<ConsoleLogSubject>();
}

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Microseconds for one exchange and its reply, the median of several short runs (the
// machine may be busy with other work); with `paint`, each exchange is followed by a full
// repaint of the view, which a new exchange at the top of a shown log causes.
double cost_of_exchange(Subject& subject, bool paint) {
    constexpr int kRuns = 9;
    constexpr int kPerRun = 100;
    std::vector<double> costs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPerRun; ++i) {
            subject.exchange_and_reply();
            if (paint) {
                subject.box().viewport()->repaint();
            }
        }
        costs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3 / kPerRun);
        QCoreApplication::processEvents();
    }
    std::sort(costs.begin(), costs.end());
    return costs[kRuns / 2];
}

void run_growth(bool reference, int size) {
    auto subject = make_subject(reference);
    subject->box().show();
    settle(300);
    const double empty_edit = cost_of_exchange(*subject, false);
    const double empty_paint = cost_of_exchange(*subject, true);
    const int filled = size - 1800;
    for (int i = 0; i < filled; ++i) {
        subject->exchange_and_reply();
        if (i % 100 == 0) {
            QCoreApplication::processEvents();  // as the event loop would between exchanges
        }
    }
    settle(100);
    const double full_edit = cost_of_exchange(*subject, false);
    const double full_paint = cost_of_exchange(*subject, true);
    std::printf("%s growth: exchange + %d bytes, us (edit only / with a full repaint)\n",
                reference ? "QPlainTextEdit" : "ConsoleLog", kReplyBytes);
    std::printf("  empty log:            %8.2f / %8.2f\n", empty_edit, empty_paint);
    std::printf("  after %7d:         %8.2f / %8.2f\n", size, full_edit, full_paint);
    std::printf("  ratio:                %8.2f / %8.2f\n", full_edit / empty_edit,
                full_paint / empty_paint);
}

// `reply_every`: 0 for an exchange a second (auto-send), n for an exchange after every n
// bytes (short replies, so that every burst lands in view), -1 for no exchanges at all.
void run_cpu(bool reference, int seconds, long long reply_every) {
    auto subject = make_subject(reference);
    subject->box().show();
    subject->exchange();
    settle(500);

    int paints = 0;
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            *count += event->type() == QEvent::Paint;
            return false;
        }
    } counter(&paints);
    subject->box().viewport()->installEventFilter(&counter);

    long long sent = 0;
    QElapsedTimer clock;
    QTimer bursts;
    bursts.setTimerType(Qt::PreciseTimer);
    QObject::connect(&bursts, &QTimer::timeout, [&] {
        // Every byte due by now, one insertion each, as a port's handler receives them.
        const auto due = static_cast<long long>(clock.nsecsElapsed() / 1e9 * kBytesPerSecond);
        for (; sent < due && clock.elapsed() < seconds * 1000LL; ++sent) {
            subject->receive(static_cast<unsigned char>(sent));
            if (reply_every > 0 && sent % reply_every == 0) {
                subject->exchange();
            }
        }
    });
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] { subject->exchange(); });

    const double cpu_before = cpu_seconds();
    clock.start();
    bursts.start(kBurstIntervalMs);
    if (reply_every == 0) {
        ticks.start(1000);
    }
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    const double cpu = cpu_seconds() - cpu_before;
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const QString exchanges = reply_every == 0 ? QStringLiteral("an exchange a second")
                              : reply_every < 0
                                  ? QStringLiteral("no exchanges")
                                  : QStringLiteral("an exchange every %1 bytes").arg(reply_every);
    std::printf(
        "%s cpu: %lld of %.0f bytes due in %.1f s, %s, %d paints: %.2f %% of one "
        "core, %.2f us/byte\n",
        reference ? "QPlainTextEdit" : "ConsoleLog", sent, wall * kBytesPerSecond, wall,
        qPrintable(exchanges), paints, 100.0 * cpu / wall, cpu / static_cast<double>(sent) * 1e6);
}

void run_memory(bool reference, int size) {
    const std::size_t before = mallinfo2().uordblks;
    auto subject = make_subject(reference);
    for (int i = 0; i < size; ++i) {
        subject->exchange_and_reply();
    }
    const std::size_t after = mallinfo2().uordblks;
    std::printf("%s memory: %d exchanges + %d bytes each: %.0f bytes per exchange\n",
                reference ? "QPlainTextEdit" : "ConsoleLog", size, kReplyBytes,
                static_cast<double>(after - before) / size);
}

int usage() {
    std::fprintf(stderr,
                 "usage: log_bench growth [SIZE] | cpu [SECONDS] [--no-exchanges | --reply-every N]"
                 " | memory [SIZE]   [--reference]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    install_font_substitutions();
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        return usage();
    }
    const bool reference = args.contains(QStringLiteral("--reference"));
    long long reply_every = 0;
    if (args.contains(QStringLiteral("--no-exchanges"))) {
        reply_every = -1;
    }
    const qsizetype every = args.indexOf(QStringLiteral("--reply-every"));
    if (every >= 0 && every + 1 < args.size()) {
        reply_every = std::max(1LL, args[every + 1].toLongLong());
    }
    bool has_number = false;
    const int number = args.size() > 1 ? args[1].toInt(&has_number) : 0;
    const QString& mode = args[0];
    if (mode == QStringLiteral("growth")) {
        run_growth(reference, has_number ? number : 100000);
    } else if (mode == QStringLiteral("cpu")) {
        run_cpu(reference, has_number ? number : 20, reply_every);
    } else if (mode == QStringLiteral("memory")) {
        run_memory(reference, has_number ? number : 100000);
    } else {
        return usage();
    }
    return 0;
}
