// Connections of centrald: the worker pool, the deadline-bound socket stream and the body limit.
#include "central/ServerHttp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/uio.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace central {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSliceMs = 50;               // waits are cut into slices to notice a stop
constexpr size_t kHeadAllowance = 1 << 16;  // request line and headers beyond the body limit

// The connection being served on this thread: a refused request ends it, its unread body with it.
struct ConnectionState {
    bool closeAfterReply = false;
};
thread_local ConnectionState* tCurrent = nullptr;

int msLeft(Clock::time_point until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return left <= 0 ? 0 : int(std::min<long long>(left, 1 << 30));
}

// 1 readable/writable, 0 not within ms, -1 error or hung up (for writing).
int waitFor(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    const int rc = ::poll(&p, 1, ms);
    if (rc < 0) return -1;
    if (rc == 0) return 0;
    if ((events & POLLOUT) && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) return -1;
    return 1;
}

void addressOf(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int rc = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len)
                        : ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    if (rc != 0) return;
    char host[NI_MAXHOST] = {};
    char serv[NI_MAXSERV] = {};
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host, sizeof host, serv, sizeof serv,
                      NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(serv);
    }
}

// A socket read under a per-read timeout, the request's total deadline and its byte budget, buffered so
// that pipelined requests are not lost between two of them. A reply's head and body are gathered and go out
// in one send when the request is done (flush()); a large body goes out with what was gathered in one
// sendmsg. Between requests a receive waits for the next one; within a request the socket is tried first
// and waited for only when it is not ready: a request costs one recv and one send.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int fd, const std::atomic<socket_t>& listening, int readTimeoutMs, int writeTimeoutMs)
        : fd_(fd), listening_(listening), readTimeoutMs_(readTimeoutMs), writeTimeoutMs_(writeTimeoutMs) {
        out_.reserve(kGatherBytes);
        // A receive that waits returns after a slice at most (every other one does not wait).
        const timeval slice{0, kSliceMs * 1000};
        idleRecv_ = ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice) == 0;
    }

    void beginRequest(int deadlineMs, size_t budget) {
        deadline_ = Clock::now() + std::chrono::milliseconds(deadlineMs);
        budget_ = budget - std::min(budget, idleBytes_);
        idleBytes_ = 0;
    }
    bool buffered() const { return off_ < len_; }

    // Between requests: waits up to a slice for the next one's first bytes and buffers them, the wait and
    // the read in one system call. 1 when bytes came, 0 when none did, -1 when the peer is gone.
    int awaitRequest() {
        if (!idleRecv_) {
            const int rc = waitFor(fd_, POLLIN, kSliceMs);
            if (rc <= 0) return rc;
        }
        const ssize_t n = recvSome(sizeof buffer_, idleRecv_ ? 0 : MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
        if (n <= 0) return -1;
        off_ = 0;
        len_ = size_t(n);
        idleBytes_ = size_t(n);
        return 1;
    }

    bool is_readable() const override { return buffered() || waitReadable() > 0; }
    bool is_writable() const override { return waitWritable(); }
    ssize_t read(char* ptr, size_t size) override {
        if (size == 0) return 0;
        if (!buffered()) {
            // What was gathered goes out before waiting for the peer (an interim "100 Continue" reply).
            if (!flush() || budget_ == 0) return -1;
            const size_t max = std::min(sizeof buffer_, budget_);
            ssize_t n = recvSome(max, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (waitReadable() <= 0) return -1;
                n = recvSome(max, MSG_DONTWAIT);
            }
            if (n <= 0) return n;
            off_ = 0;
            len_ = size_t(n);
            budget_ -= size_t(n);
        }
        const size_t n = std::min(size, len_ - off_);
        std::memcpy(ptr, buffer_ + off_, n);
        off_ += n;
        return ssize_t(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (out_.size() + size <= kGatherBytes) {
            out_.append(ptr, size);
            return ssize_t(size);
        }
        if (!sendAll(ptr, size)) return -1;
        return ssize_t(size);
    }
    // Sends what was gathered; false when the peer is gone or does not take it in time.
    bool flush() { return out_.empty() || sendAll(nullptr, 0); }

    // Asked for on every request; a connection's addresses do not change, so they are looked up once.
    void get_remote_ip_and_port(std::string& ip, int& port) const override { addresses(peer_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addresses(local_, false, ip, port); }
    socket_t socket() const override { return fd_; }

private:
    static constexpr size_t kGatherBytes = size_t{1} << 16;

    // At most max bytes into the buffer; MSG_DONTWAIT or, between requests, a wait of up to a slice.
    ssize_t recvSome(size_t max, int flags) {
        ssize_t n;
        do n = ::recv(fd_, buffer_, max, flags);
        while (n < 0 && errno == EINTR);
        return n;
    }
    // The gathered bytes, then size bytes at ptr, all of them; the gathered ones are dropped either way.
    bool sendAll(const char* ptr, size_t size) {
        size_t head = out_.size();
        size_t headDone = 0;
        size_t done = 0;
        bool ok = true;
        while (headDone < head || done < size) {
            iovec iov[2];
            int n = 0;
            if (headDone < head) iov[n++] = {out_.data() + headDone, head - headDone};
            if (done < size) iov[n++] = {const_cast<char*>(ptr) + done, size - done};
            msghdr msg{};
            msg.msg_iov = iov;
            msg.msg_iovlen = size_t(n);
            const ssize_t sent = ::sendmsg(fd_, &msg, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0) {
                if (errno == EINTR) continue;
                if ((errno == EAGAIN || errno == EWOULDBLOCK) && waitWritable()) continue;
                ok = false;
                break;
            }
            size_t taken = size_t(sent);
            const size_t fromHead = std::min(taken, head - headDone);
            headDone += fromHead;
            done += taken - fromHead;
        }
        out_.clear();
        return ok;
    }
    bool stopped() const { return listening_.load() == INVALID_SOCKET; }
    bool waitWritable() const {
        for (int waited = 0; waited < writeTimeoutMs_; waited += kSliceMs) {
            if (stopped()) return false;
            const int rc = waitFor(fd_, POLLOUT, std::min(kSliceMs, writeTimeoutMs_ - waited));
            if (rc != 0) return rc > 0;
        }
        return false;
    }
    // Readable within the per-read timeout and the deadline, whichever ends first.
    int waitReadable() const {
        const auto until = std::min(deadline_, Clock::now() + std::chrono::milliseconds(readTimeoutMs_));
        for (;;) {
            if (stopped()) return -1;
            const int left = msLeft(until);
            const int rc = waitFor(fd_, POLLIN, std::min(kSliceMs, left));
            if (rc != 0 || left == 0) return rc;
        }
    }

    struct Address {
        bool known = false;
        std::string ip;
        int port = 0;
    };
    void addresses(Address& a, bool peer, std::string& ip, int& port) const {
        if (!a.known) {
            addressOf(fd_, peer, a.ip, a.port);
            a.known = true;
        }
        ip = a.ip;
        port = a.port;
    }
    mutable Address peer_, local_;

    int fd_;
    const std::atomic<socket_t>& listening_;
    int readTimeoutMs_;
    int writeTimeoutMs_;
    Clock::time_point deadline_ = Clock::now();
    size_t budget_ = 0;
    size_t idleBytes_ = 0;  // read by awaitRequest, counted against the next request's budget
    bool idleRecv_ = false;
    char buffer_[16384];
    size_t off_ = 0;
    size_t len_ = 0;
    std::string out_;  // the reply gathered so far
};

// The bytes of one connection in memory, for serveBytes.
class MemoryStream : public httplib::Stream {
public:
    MemoryStream(const std::string& in, std::string& out) : in_(in), out_(out) {}
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        const size_t n = std::min(size, in_.size() - pos_);
        std::memcpy(ptr, in_.data() + pos_, n);
        pos_ += n;
        return ssize_t(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        out_.append(ptr, size);
        return ssize_t(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 1;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 2;
    }
    socket_t socket() const override { return INVALID_SOCKET; }
    bool exhausted() const { return pos_ >= in_.size(); }

private:
    const std::string& in_;
    std::string& out_;
    size_t pos_ = 0;
};

}  // namespace

ElasticPool::~ElasticPool() { shutdown(); }

void ElasticPool::enqueue(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(fn));
    if (idle_ < int(jobs_.size()) && int(threads_.size()) < max_) threads_.emplace_back([this] { work(); });
    else cond_.notify_one();
    countWaiting();
}

// Under mutex_: the queued connections no worker will take soon.
void ElasticPool::countWaiting() {
    waiting_ = int(threads_.size()) >= max_ ? std::max(0, int(jobs_.size()) - idle_) : 0;
}

void ElasticPool::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        threads.swap(threads_);
    }
    cond_.notify_all();
    for (auto& t : threads) t.join();
}

void ElasticPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            cond_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) return;  // stopping, nothing left
            job = std::move(jobs_.front());
            jobs_.pop_front();
            countWaiting();
        }
        job();
    }
}

GuardedHttpServer::GuardedHttpServer(HttpLimits limits) : limits_(limits) {
    new_task_queue = [this] {
        pool_ = new ElasticPool(limits_.maxWorkers);
        return pool_;
    };
    // The declared length is refused before a byte of the body is read; the unread body ends the connection.
    set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        const bool chunked = req.has_header("Transfer-Encoding");
        const size_t declared = size_t(std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10));
        if (!chunked && declared <= limits_.maxBodyBytes) return HandlerResponse::Unhandled;
        res.status = chunked ? 411 : 413;
        res.set_header("Connection", "close");
        res.set_content(chunked ? std::string("request body without Content-Length refused")
                                : "request body of " + std::to_string(declared) + " bytes exceeds the limit of " +
                                      std::to_string(limits_.maxBodyBytes) + " bytes",
                        "text/plain");
        if (tCurrent) tCurrent->closeAfterReply = true;
        return HandlerResponse::Handled;
    });
    set_payload_max_length(limits_.maxBodyBytes);
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    ConnectionState state;
    tCurrent = &state;
    DeadlineStream strm(sock, svr_sock_, int(read_timeout_sec_ * 1000 + read_timeout_usec_ / 1000),
                        int(write_timeout_sec_ * 1000 + write_timeout_usec_ / 1000));
    const int keepAliveMs = int(keep_alive_timeout_sec_ * 1000);
    bool ret = false;
    for (size_t count = keep_alive_max_count_; count > 0 && svr_sock_ != INVALID_SOCKET; --count) {
        // Idle between requests: up to the keep-alive timeout, less when connections wait for a worker.
        bool ready = strm.buffered();
        for (int waited = 0; !ready && waited <= keepAliveMs && svr_sock_ != INVALID_SOCKET;) {
            const int rc = strm.awaitRequest();
            if (rc < 0) {
                ret = false;
                break;
            }
            ready = rc > 0;
            waited += kSliceMs;
            if (!ready && pool_ && pool_->starved()) break;
        }
        if (!ready) break;
        strm.beginRequest(limits_.requestDeadlineMs, limits_.maxBodyBytes + kHeadAllowance);
        bool closed = false;
        ret = process_request(strm, count == 1, closed, nullptr);
        if (!strm.flush()) ret = false;
        if (!ret || closed || state.closeAfterReply) break;
    }
    tCurrent = nullptr;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ret;
}

std::string GuardedHttpServer::serveBytes(const std::string& in) {
    ConnectionState state;
    ConnectionState* outer = tCurrent;
    tCurrent = &state;
    std::string out;
    MemoryStream strm(in, out);
    for (int i = 0; i < 64 && !strm.exhausted(); ++i) {
        bool closed = false;
        if (!process_request(strm, false, closed, nullptr) || closed || state.closeAfterReply) break;
    }
    tCurrent = outer;
    return out;
}

}  // namespace central
