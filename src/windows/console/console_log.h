#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QtCore/QTimer>
#include <QtGui/QRegion>
#include <QtWidgets/QAbstractScrollArea>

#include "windows/console/console_log_fonts.h"
#include "windows/console/console_log_model.h"
#include "windows/console/console_log_paint.h"

// A stretch of one line in one format, as the log shows it.
struct LogTextRun {
    QString text;
    char_format format;
};

// A lead byte of a GBK character received in the character form, shown for now as
// U+FFFD, that the next byte may complete. Valid only while the log's edit serial is
// the one recorded: anything written in between ends the chance.
struct PendingLeadByte {
    bool active = false;
    unsigned char byte = 0;
    std::uint64_t edit_serial = 0;
};

// The log box of a console (超级编辑框1): a black, read-only rich-text box that the
// system writes through a caret, and the operator reads, scrolls, selects and copies.
//
// The newest exchange stands at the top. While the view is at the top it shows the
// newest lines; once the operator has scrolled down, lines inserted above the view move
// the view with them, so what is being read stays put. Only what changed is painted,
// and at most once per screen frame, while every insertion reaches the content at once.
class ConsoleLog : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit ConsoleLog(QWidget* parent = nullptr);

    // What the log's routines need of the box. Character positions count characters
    // from 0, a line break as one; 4 stands just after the title "接收区：".
    void set_whole_format(const char_format& format);
    char_format format_at_caret() const { return model_.format_at_caret(); }
    void set_format_at_caret(const char_format& format) { model_.set_format_at_caret(format); }
    // CR LF, a lone CR and a lone LF each break the line.
    void insert_at_caret(QStringView text);
    void remove_before_caret(qsizetype count);
    void move_caret(qsizetype position) { model_.move_caret(position); }
    // The position at the end of the line directly under the title; none while the log
    // holds no more than its title line.
    std::optional<qsizetype> line_under_title_end() const;
    void clear();

    // Reading the content.
    qsizetype line_count() const { return model_.line_count(); }
    QString line_text(qsizetype line) const;
    std::vector<LogTextRun> line_runs(qsizetype line) const;
    QString plain_text() const;
    qsizetype caret_position() const { return model_.caret_position(); }
    std::uint64_t edit_serial() const { return model_.edit_serial(); }
    PendingLeadByte& pending_lead_byte() { return pending_lead_; }

    // The view.
    qsizetype top_line() const;       // the first line shown
    qreal horizontal_offset() const;  // pixels
    int visible_line_count() const;
    int line_height() const { return line_height_; }
    void scroll_to_line(qsizetype line);

    // The operator's selection, kept apart from the caret: writing never replaces it.
    bool has_selection() const { return anchor_ != cursor_; }
    QString selected_text() const { return model_.text_between(anchor_, cursor_); }
    void select_all();
    void copy() const;

    QSize sizeHint() const override { return {536, 344}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    LogPaintFrame paint_frame(const QRect& clip) const;
    int row_top(qsizetype line) const;
    bool refresh_fonts();  // true when the line height or baseline changed
    void update_scroll_ranges();
    void scroll_ranges_changed();
    void set_top_line_quietly(qsizetype line);
    void repaint_line_from(qsizetype line, qreal x);
    void repaint_lines_from(qsizetype line);
    void repaint_soon(const QRect& rect);
    void flush_repaint();
    void set_selection(LogPoint anchor, LogPoint cursor);

    LogFontCache fonts_;
    ConsoleLogModel model_;
    PendingLeadByte pending_lead_;
    std::uint32_t measured_formats_ = 0;
    int line_height_ = 1;
    int ascent_ = 0;
    LogPoint anchor_;
    LogPoint cursor_;
    bool selecting_ = false;
    bool quiet_scroll_ = false;
    bool ranges_stale_ = false;
    qreal horizontal_scale_ = 1;  // pixels per unit of the horizontal scroll bar
    QRegion dirty_;
    QTimer repaint_timer_;
    QTimer ranges_timer_;
};
