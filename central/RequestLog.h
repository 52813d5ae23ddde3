// centrald's request log on standard error, written by a thread of its own: a request only appends its line
// to a buffer, and the lines gathered go out in one write a few times a second.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace central {

class RequestLog {
public:
    explicit RequestLog(int fd = 2);
    ~RequestLog();  // writes what is left
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    void add(std::string_view line);  // one line, without its newline
    void flush();                     // writes the lines gathered so far before returning

private:
    void run();
    void writeOut(std::string& lines);

    const int fd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string pending_;
    bool stopping_ = false;
    std::mutex writeMutex_;  // the thread and flush() write in turn, in order
    std::thread thread_;
};

}  // namespace central
