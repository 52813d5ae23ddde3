/*
 * Gathers log lines in a buffer under mutex_ and lets a background thread write them to the
 * descriptor every 200 ms, or sooner once 64 KiB are pending. flush() writes synchronously from
 * the caller. Both writers hold writeMutex_ from taking a batch until it is written, so batches
 * reach the descriptor in the order they were taken. The destructor sets stopping_ and joins the
 * thread, which writes what remains before it exits.
 */
#include "central/RequestLog.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace central {

namespace {
constexpr auto kInterval = std::chrono::milliseconds(200);
constexpr size_t kWakeAt = size_t{1} << 16;  // a burst of lines goes out before the interval is over
}  // namespace

RequestLog::RequestLog(int fd) : fd_(fd), thread_([this] { run(); }) {}

RequestLog::~RequestLog() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void RequestLog::add(std::string_view line) {
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        pending_.append(line);
        pending_ += '\n';
        wake = pending_.size() >= kWakeAt;
    }
    if (wake) wake_.notify_one();
}

void RequestLog::flush() {
    std::string lines;
    // Taken before the swap, so that a batch the thread already took cannot be written after this
    // later one.
    const std::lock_guard order(writeMutex_);
    {
        const std::lock_guard lock(mutex_);
        lines.swap(pending_);
    }
    writeOut(lines);
}

void RequestLog::run() {
    std::string lines;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, kInterval, [this] { return stopping_ || pending_.size() >= kWakeAt; });
            // Returns only once nothing is pending, so the last lines go out before the
            // destructor's join completes.
            if (stopping_ && pending_.empty()) return;
        }
        const std::lock_guard order(writeMutex_);
        {
            const std::lock_guard lock(mutex_);
            lines.swap(pending_);
        }
        writeOut(lines);
        lines.clear();
    }
}

void RequestLog::writeOut(std::string& lines) {
    size_t at = 0;
    while (at < lines.size()) {
        const ssize_t n = ::write(fd_, lines.data() + at, lines.size() - at);
        // An interrupted write is retried, and a partial write continues from the byte after the
        // last one written.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // nowhere to log to: the lines are dropped, serving goes on
        at += size_t(n);
    }
}


}  // namespace central
