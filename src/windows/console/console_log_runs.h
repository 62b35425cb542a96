#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include <QtCore/QtGlobal>

struct LogRun {
    std::uint32_t length = 0;  // characters
    std::uint32_t format = 0;  // index into the model's format table
};

// The runs of character formats of one line, in order. Nearly every line has one or two
// (a header, or a header and its frame or reply), held in the line itself, so that the
// log's lines stay small however many exchanges it holds; more go to the heap.
class LogRuns {
  public:
    LogRuns() = default;
    LogRuns(const LogRuns& other) { copy_from(other); }
    LogRuns(LogRuns&& other) noexcept { take_from(other); }
    LogRuns& operator=(const LogRuns& other) {
        if (this != &other) {
            release();
            copy_from(other);
        }
        return *this;
    }
    LogRuns& operator=(LogRuns&& other) noexcept {
        if (this != &other) {
            release();
            take_from(other);
        }
        return *this;
    }
    ~LogRuns() { release(); }

    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    const LogRun* begin() const { return data(); }
    const LogRun* end() const { return data() + size_; }
    const LogRun& operator[](qsizetype i) const { return data()[i]; }
    const LogRun& front() const { return data()[0]; }
    const LogRun& back() const { return data()[size_ - 1]; }
    LogRun& back() { return data()[size_ - 1]; }

    void push_back(const LogRun& run) {
        if (size_ == capacity_) {
            grow();
        }
        data()[size_++] = run;
    }
    void clear() {
        release();
        size_ = 0;
    }

  private:
    static constexpr std::uint32_t kInline = 2;

    bool on_heap() const { return capacity_ > kInline; }
    LogRun* data() { return on_heap() ? heap_ : inline_; }
    const LogRun* data() const { return on_heap() ? heap_ : inline_; }

    void grow() {
        auto* more = new LogRun[2 * capacity_];
        std::copy(begin(), end(), more);
        release_heap();
        heap_ = more;
        capacity_ *= 2;
    }
    void release_heap() {
        if (on_heap()) {
            delete[] heap_;
        }
    }
    void release() {
        release_heap();
        capacity_ = kInline;
    }
    void copy_from(const LogRuns& other) {
        if (other.size_ > kInline) {
            heap_ = new LogRun[other.size_];
            capacity_ = other.size_;
        }
        std::copy(other.begin(), other.end(), data());
        size_ = other.size_;
    }
    void take_from(LogRuns& other) {
        if (other.on_heap()) {
            heap_ = std::exchange(other.heap_, nullptr);
            capacity_ = std::exchange(other.capacity_, kInline);
        } else {
            std::copy(other.begin(), other.end(), inline_);
        }
        size_ = std::exchange(other.size_, 0);
    }

    union {
        LogRun inline_[kInline]{};
        LogRun* heap_;
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInline;
};
