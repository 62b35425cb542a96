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
#include <QtGui/QMouseEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>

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

// Milliseconds for a full repaint of the view and for a click and drag that selects part
// of the line under the title, with the view scrolled to the start, the middle and the
// end of that line.
void measure_view_along_line(QAbstractScrollArea& box) {
    QScrollBar* bar = box.horizontalScrollBar();
    QWidget* view = box.viewport();
    const std::pair<const char*, double> places[] = {{"start", 0.0}, {"middle", 0.5}, {"end", 1.0}};
    for (const auto& [name, fraction] : places) {
        bar->setValue(static_cast<int>(bar->maximum() * fraction));
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        view->repaint();
        const double paint_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        const QPointF from(100, 26);
        const QPointF to(400, 26);
        timer.restart();
        QMouseEvent press(QEvent::MouseButtonPress, from, view->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, view->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &release);
        view->repaint();
        const double select_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        std::printf(
            "  view at the line's %-6s full repaint %6.2f ms, select and repaint %6.2f ms\n", name,
            paint_ms, select_ms);
    }
}

// Resident and peak resident memory of the process, bytes (Linux /proc).
struct Resident {
    double now = 0;
    double peak = 0;
};

Resident resident_memory() {
    Resident r;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return r;
    }
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        double kib = 0;
        if (std::sscanf(line, "VmRSS: %lf", &kib) == 1) {
            r.now = kib * 1024;
        } else if (std::sscanf(line, "VmHWM: %lf", &kib) == 1) {
            r.peak = kib * 1024;
        }
    }
    std::fclose(status);
    return r;
}

// Bytes fed as fast as the event loop takes them into one reply line of a shown log, a
// pseudo-terminal's read (4 kB) per turn of the loop. At every doubling of what was
// received: the longest stall of the event loop since the last report (the longest time
// from one turn to the next, painting included), and the memory per received byte now and at its
// peak, beyond what the process held before the first byte.
void run_flood(bool reference, long long mebibytes) {
    constexpr int kReadSize = 4096;
    auto subject = make_subject(reference);
    subject->box().show();
    subject->exchange();
    settle(300);
    const Resident start = resident_memory();
    const long long total = mebibytes << 20;
    long long received = 0;
    long long next_report = 1LL << 24;
    qint64 longest_ns = 0;
    qint64 longest_overall_ns = 0;
    QElapsedTimer since_last_turn;
    QElapsedTimer clock;
    std::printf("%s flood: %d bytes a turn, hexadecimal form\n",
                reference ? "QPlainTextEdit" : "ConsoleLog", kReadSize);
    std::printf("  %10s %10s %14s %14s %10s\n", "received", "MiB/s", "longest stall", "bytes/byte",
                "peak b/b");
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&] {
        // From the start of one turn to the start of the next: the turn's own work, and
        // whatever the loop did in between (painting).
        longest_ns = std::max(longest_ns, since_last_turn.nsecsElapsed());
        since_last_turn.start();
        for (int i = 0; i < kReadSize; ++i, ++received) {
            subject->receive(static_cast<unsigned char>(received * 37 + (received >> 8)));
        }
        if (received >= next_report || received >= total) {
            const Resident now = resident_memory();
            const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            std::printf("  %7lld MiB %10.1f %11.1f ms %14.2f %10.2f\n", received >> 20,
                        static_cast<double>(received) / (1 << 20) / seconds,
                        static_cast<double>(longest_ns) / 1e6,
                        (now.now - start.now) / static_cast<double>(received),
                        (now.peak - start.now) / static_cast<double>(received));
            std::fflush(stdout);
            longest_overall_ns = std::max(longest_overall_ns, longest_ns);
            longest_ns = 0;
            next_report *= 2;
        }
        if (received >= total) {
            feed.stop();
            QCoreApplication::exit(0);  // quit() would close the window too
        }
    });
    clock.start();
    since_last_turn.start();
    feed.start(0);
    QCoreApplication::exec();
    std::printf("  longest stall overall: %.1f ms\n",
                static_cast<double>(longest_overall_ns) / 1e6);
    measure_view_along_line(subject->box());
}

// Resident memory before bytes flood one console's log, after MIB mebibytes, and after
// the log is cleared as "清空" clears it: how much of what the flood took the clear gives
// back to the system. In the hexadecimal form the bytes make one reply line; in the
// character form (`--text`) a CR LF every 100 bytes also breaks a line twice, so the
// log fills with millions of lines under the reply line. 4 kB (a pseudo-terminal's
// read) a turn of the event loop, with the window shown. `exchanges` exchanges with their
// replies go first, for the log that a day of auto-send leaves.
void run_clear(long long mebibytes, bool character_form, int exchanges) {
    constexpr int kReadSize = 4096;
    constexpr int kLineBytes = 100;
    ConsoleLog log;
    std::int32_t seq = 0;
    setup_console_log(log);
    log.show();
    settle(300);
    const Resident start = resident_memory();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < exchanges; ++i) {
        log_exchange(log, seq, kFrame);
        for (int k = 0; k < kReplyBytes; ++k) {
            append_received_byte(log, static_cast<unsigned char>(k * 37), false);
        }
        if (i % 100 == 0) {
            QCoreApplication::processEvents();
        }
    }
    log_exchange(log, seq, kFrame);
    const long long total = mebibytes << 20;
    for (long long received = 0; received < total;) {
        for (int i = 0; i < kReadSize; ++i, ++received) {
            const long long in_line = received % kLineBytes;
            unsigned char byte = static_cast<unsigned char>(received * 37 + (received >> 8));
            if (character_form) {
                byte = in_line == kLineBytes - 2   ? '\r'
                       : in_line == kLineBytes - 1 ? '\n'
                                                   : static_cast<unsigned char>('!' + byte % 94);
            }
            append_received_byte(log, byte, character_form);
        }
        QCoreApplication::processEvents();
    }
    const double fill_seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    settle(300);
    const Resident flooded = resident_memory();
    const qsizetype lines = log.line_count();
    clock.restart();
    clear_console_log(log, seq);
    const double clear_ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    settle(300);
    const Resident cleared = resident_memory();
    const double added = flooded.now - start.now;
    std::printf(
        "ConsoleLog clear: %d exchanges, then %lld MiB in the %s form (%lld lines, %.0f s)\n",
        exchanges, mebibytes, character_form ? "character" : "hexadecimal",
        static_cast<long long>(lines), fill_seconds);
    std::printf("  resident before %8.1f MiB, flooded %8.1f MiB, cleared %8.1f MiB\n",
                start.now / (1 << 20), flooded.now / (1 << 20), cleared.now / (1 << 20));
    std::printf("  the log took %.1f MiB; the clear gave back %.1f MiB (%.1f %%) in %.1f ms\n",
                added / (1 << 20), (flooded.now - cleared.now) / (1 << 20),
                100.0 * (flooded.now - cleared.now) / added, clear_ms);
}

int usage() {
    std::fprintf(stderr,
                 "usage: log_bench growth [SIZE] | cpu [SECONDS] [--no-exchanges | --reply-every N]"
                 " | memory [SIZE] | flood [MIB]   [--reference]\n"
                 "       log_bench clear [MIB] [--text] [--exchanges N]\n");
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
    } else if (mode == QStringLiteral("flood")) {
        run_flood(reference, has_number ? number : 1024);
    } else if (mode == QStringLiteral("clear")) {
        const qsizetype at = args.indexOf(QStringLiteral("--exchanges"));
        const int exchanges = at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : 0;
        run_clear(has_number ? number : 256, args.contains(QStringLiteral("--text")),
                  std::max(0, exchanges));
    } else if (mode == QStringLiteral("memory")) {
        run_memory(reference, has_number ? number : 100000);
    } else {
        return usage();
    }
    return 0;
}
