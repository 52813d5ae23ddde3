// The request log's own writer thread: lines from many request threads come out whole, each once, and none is
// left behind when the log is flushed or closed.
#include "central/RequestLog.h"

#include <QRegularExpression>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The read end is non-blocking, so read returns -1 once the pipe is empty and the loop stops
// instead of waiting for more.
std::string drain(int fd) {
    std::string out;
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    return out;
}

// Splits text into lines without their newlines; text left after the last newline fails the test
// as a torn line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) out.push_back(text.substr(at, nl - at));
    EXPECT_EQ(at, text.size()) << "a line without its newline";
    return out;
}

// The pipe is enlarged to 1 MiB, so the 4000 test lines fit while nothing reads and the log's
// writer is not blocked; the read end is made non-blocking for drain.
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() {
        EXPECT_EQ(::pipe(fd), 0);
        ::fcntl(fd[0], F_SETFL, O_NONBLOCK);
        ::fcntl(fd[1], F_SETPIPE_SZ, 1 << 20);
    }
    ~Pipe() {
        ::close(fd[0]);
        if (fd[1] >= 0) ::close(fd[1]);
    }
};

// The log lives in the inner block, so it is destroyed after all threads have joined; every line
// must be in the pipe by then.
TEST(RequestLog, LinesOfManyThreadsComeOutWholeAndOnceWhenClosed) {
    Pipe p;
    constexpr int kThreads = 8, kLines = 500;
    {
        central::RequestLog log(p.fd[1]);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kLines; ++i) log.add("thread " + std::to_string(t) + " line " + std::to_string(i));
            });
        for (auto& t : threads) t.join();
    }
    const auto got = lines(drain(p.fd[0]));
    ASSERT_EQ(got.size(), size_t(kThreads * kLines));
    std::set<std::string> distinct(got.begin(), got.end());
    // A set of the same size as the list means that no line came out twice.
    EXPECT_EQ(distinct.size(), got.size());
    // Each thread's lines keep their order.
    std::vector<int> next(kThreads, 0);
    for (const std::string& line : got) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
        // Each thread's line numbers must arrive as 0, 1, 2 and so on, with no gap.
        EXPECT_EQ(i, next[size_t(t)]++) << line;
    }
}

// flush writes the gathered lines while the log stays open, each ending in a newline.
TEST(RequestLog, FlushWritesWhatIsGathered) {
    Pipe p;
    central::RequestLog log(p.fd[1]);
    log.add("first");
    log.add("second");
    log.flush();
    EXPECT_EQ(drain(p.fd[0]), "first\nsecond\n");
    // A second flush with nothing added must write nothing.
    log.flush();  // nothing new: nothing written
    EXPECT_EQ(drain(p.fd[0]), "");
}

}  // namespace
