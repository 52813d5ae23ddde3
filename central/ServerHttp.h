// centrald's HTTP connection handling: cpp-httplib parses and routes, this layer owns the connections. Each
// connection holds one worker; workers are started as connections need them, up to a maximum, so that slow
// clients cannot starve the others; a request's head and body must arrive within one deadline and one byte
// budget; idle kept-alive connections give their worker up when others wait for one.
#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace central {

struct HttpLimits {
    size_t maxBodyBytes = size_t{64} << 20;  // a larger declared body is refused with 413 before it is read
    int requestDeadlineMs = 60000;           // the whole of one request's head and body
    int maxWorkers = 256;                    // connections served at once; the others wait in the queue
};

// Workers started on demand up to a maximum; an idle worker waits for the next connection.
class ElasticPool : public httplib::TaskQueue {
public:
    explicit ElasticPool(int maxWorkers) : max_(maxWorkers < 1 ? 1 : maxWorkers) {}
    ~ElasticPool() override;
    void enqueue(std::function<void()> fn) override;
    void shutdown() override;
    // Connections waiting for a worker: kept-alive idle connections then close to make room.
    bool starved() const { return waiting_.load() > 0; }

private:
    void work();
    void countWaiting();
    const int max_;
    std::mutex mutex_;
    std::condition_variable cond_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    int idle_ = 0;
    bool stopping_ = false;
    std::atomic<int> waiting_{0};
};

class GuardedHttpServer : public httplib::Server {
public:
    explicit GuardedHttpServer(HttpLimits limits);
    const HttpLimits& limits() const { return limits_; }

    // One connection's bytes served without a socket: the replies to the requests in `in`, as written. For
    // the framing's fuzz target and tests; the same parsing, limits and routes as a socket.
    std::string serveBytes(const std::string& in);

private:
    bool process_and_close_socket(socket_t sock) override;
    HttpLimits limits_;
    ElasticPool* pool_ = nullptr;  // owned by the base while listening
};

}  // namespace central
