// HTTP/1.1 client on a TCP socket: one kept-alive connection per client.
#include "platform/net/HttpClient.h"

#include "platform/text/Gbk.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace net {
namespace {

using Clock = std::chrono::steady_clock;

// Limits on one reply: a body of 2^31 bytes or more is refused, a header may grow to 64 KiB while
// its blank line is searched for, and the socket is read in 256 KiB pieces.
constexpr qsizetype kMaxBody = qsizetype{1} << 31;
constexpr qsizetype kMaxHead = 64 * 1024;
constexpr qsizetype kReadChunk = 256 * 1024;
constexpr int kPollSliceMs = 1000;  // progress is reported at least this often while waiting
// Within this time after a reply, perform skips the poll that checks whether a kept connection is
// still open.
constexpr auto kFreshConnection = std::chrono::milliseconds(20);  // well inside any server's idle timeout

// Why an exchange failed, before it becomes an HttpError naming the URL.
struct Failure {
    // perform turns Transport into a "failed" HttpError with the reason, TimedOut into one flagged
    // as timed out, and Aborted into an "aborted" one.
    enum Kind { Transport, TimedOut, Aborted } kind;
    std::string reason;
};

std::string describe(const QString& url) { return url.toStdString(); }
// Reads errno, so it must be called right after the failing system call, before anything else can
// change it.
std::string lastError() { return std::strerror(errno); }

bool startsWithNoCase(QByteArrayView text, QByteArrayView prefix) {
    return text.size() >= prefix.size() && text.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

struct Reply {
    long status = 0;
    QByteArray body;
    bool keepAlive = false;
};

// One request and its reply on a connected socket. Every wait counts against the silence limit: no byte sent
// or received for timeoutMs ends the exchange as timed out.
class Exchange {
public:
    // Holds references to the client's callbacks, so an Exchange must not outlive them; perform
    // builds one per attempt. The silence clock starts at construction.
    Exchange(int fd, long timeoutMs, const std::function<bool(qint64, qint64)>& progress,
             const std::function<QByteArray(qint64)>& roomSource)
        : fd_(fd), timeoutMs_(timeoutMs), progress_(progress), roomSource_(roomSource) {}

    // True once any reply byte has arrived; perform retries a dropped kept connection only while
    // this is false.
    bool replyStarted() const { return replyStarted_; }

    // Sends head and body with one gathered sendmsg per round and resumes after partial sends.
    // Example: head 100 bytes, body 50, first send 120 → done 120 is past the head, so the next
    // round sends body bytes 20..49.
    void send(QByteArrayView head, QByteArrayView body) {
        const qsizetype total = head.size() + body.size();
        qsizetype done = 0;
        while (done < total) {
            iovec iov[2];
            size_t n = 0;
            if (done < head.size()) {
                iov[n++] = {const_cast<char*>(head.data() + done), size_t(head.size() - done)};
                if (!body.isEmpty()) iov[n++] = {const_cast<char*>(body.data()), size_t(body.size())};
            } else {
                iov[n++] = {const_cast<char*>(body.data() + (done - head.size())), size_t(total - done)};
            }
            msghdr msg{};
            msg.msg_iov = iov;
            msg.msg_iovlen = n;
            // MSG_NOSIGNAL turns a peer that closed into an EPIPE error instead of a signal;
            // MSG_DONTWAIT keeps a full send buffer from blocking past the silence limit, since
            // the socket is blocking after connectTo.
            const ssize_t sent = ::sendmsg(fd_, &msg, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) {
                    wait(POLLOUT);
                    continue;
                }
                throw Failure{Failure::Transport, lastError()};
            }
            lastActivity_ = Clock::now();
            done += sent;
        }
    }

    // Skips 1xx interim replies, reads the headers, then picks the body framing: no body for
    // 204/304, chunked before Content-Length, then the length, else everything until the server
    // closes.
    Reply receive() {
        Reply reply;
        QByteArray head;
        for (;;) {
            head = readHead();
            reply.status = parseStatus(head);
            if (reply.status >= 200) break;  // 1xx: interim, the real reply follows
        }
        // HTTP/1.0 closes by default unless a Connection header says keep-alive; for 1.1 only
        // "close" ends reuse.
        const bool http10 = startsWithNoCase(head, "HTTP/1.0");
        bool chunked = false, closeAfter = http10, hasLength = false;
        qint64 length = 0;
        // Starts at the first CRLF, which skips the status line; each pass takes the text up to
        // the next CRLF, or to the end for the last header line.
        for (qsizetype from = head.indexOf("\r\n"); from >= 0;) {
            const qsizetype next = head.indexOf("\r\n", from + 2);
            const QByteArrayView line = QByteArrayView(head).sliced(from + 2, (next < 0 ? head.size() : next) - from - 2);
            from = next;
            const qsizetype colon = line.indexOf(':');
            // Lines without a name before the colon are ignored.
            if (colon <= 0) continue;
            const QByteArrayView name = line.first(colon).trimmed();
            const QByteArray value = line.sliced(colon + 1).trimmed().toByteArray().toLower();
            if (name.compare("content-length", Qt::CaseInsensitive) == 0) {
                bool ok = false;
                length = value.toLongLong(&ok);
                if (!ok || length < 0) throw Failure{Failure::Transport, "malformed Content-Length in the reply"};
                hasLength = true;
            } else if (name.compare("transfer-encoding", Qt::CaseInsensitive) == 0) {
                chunked = value.contains("chunked");
            } else if (name.compare("connection", Qt::CaseInsensitive) == 0) {
                if (value.contains("close")) closeAfter = true;
                if (value.contains("keep-alive")) closeAfter = false;
            }
        }
        if (reply.status == 204 || reply.status == 304) {
            // no body
        } else if (chunked) {
            // Progress then reports a total of 0, since announced_ is set only for a
            // Content-Length body.
            readChunked(reply.body);
        } else if (hasLength) {
            if (length > kMaxBody) throw Failure{Failure::Transport, "reply too large"};
            announced_ = length;
            readFixed(reply.body, static_cast<qsizetype>(length));
        } else {
            readToEnd(reply.body);
            // A body that ends only at the close of the stream leaves nothing to reuse.
            closeAfter = true;
        }
        // Bytes beyond the reply mean the connection is out of step: do not reuse it.
        reply.keepAlive = !closeAfter && pending_.isEmpty();
        return reply;
    }

private:
    // Milliseconds of silence left before the exchange times out.
    long silenceLeft() const {
        // Example: timeout 300,000 ms and 299,500 ms since the last byte leaves 500 ms.
        const auto silent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastActivity_);
        return timeoutMs_ - static_cast<long>(silent.count());
    }

    // Polls in slices of at most a second, calling the progress callback after each silent slice.
    // It returns on any event, errors and hang-ups included, and the next send or recv reports
    // them.
    void wait(short events) {
        for (;;) {
            const long left = silenceLeft();
            if (left <= 0) throw Failure{Failure::TimedOut, {}};
            pollfd p{fd_, events, 0};
            const int rc = ::poll(&p, 1, static_cast<int>(std::min<long>(left, kPollSliceMs)));
            if (rc < 0 && errno != EINTR) throw Failure{Failure::Transport, lastError()};
            if (rc > 0) return;
            report();
        }
    }

    void report() {
        // total is announced_, which stays 0 unless a Content-Length was read.
        if (progress_ && !progress_(bodyDone_, announced_)) throw Failure{Failure::Aborted, {}};
    }

    // Reads what the socket has, at most max bytes, into dst; 0 at the end of the stream. The receive itself
    // waits, a slice at a time (the socket's receive timeout), so a reply costs one system call; only the
    // last slice before the silence limit is waited for by poll, to end on time.
    qsizetype readSome(char* dst, qsizetype max) {
        // While more than a slice remains, recv blocks until SO_RCVTIMEO, a second, and returns
        // EAGAIN on a silent slice. In the last slice, poll waits only for what is left and recv
        // then must not block.
        for (;;) {
            const long left = silenceLeft();
            if (left <= 0) throw Failure{Failure::TimedOut, {}};
            int flags = 0;
            if (left <= kPollSliceMs) {
                wait(POLLIN);
                flags = MSG_DONTWAIT;
            }
            const ssize_t n = ::recv(fd_, dst, static_cast<size_t>(max), flags);
            if (n >= 0) {
                if (n > 0) {
                    lastActivity_ = Clock::now();
                    replyStarted_ = true;
                }
                return n;
            }
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // With MSG_DONTWAIT the poll already reported its slices; a recv that finds
                // nothing after poll said readable just loops.
                if (!flags) report();  // a silent slice
                continue;
            }
            throw Failure{Failure::Transport, lastError()};
        }
    }

    // Appends the next bytes of the stream to pending_; false at its end.
    bool fill() {
        const qsizetype old = pending_.size();
        // Grows by a full read piece, then shrinks to the bytes actually received, so pending_
        // holds only real data.
        pending_.resize(old + kReadChunk);
        const qsizetype n = readSome(pending_.data() + old, kReadChunk);
        pending_.resize(old + n);
        return n > 0;
    }

    QByteArray readHead() {
        qsizetype from = 0;
        for (;;) {
            // Searching from three bytes before the old end finds a terminator split across two
            // reads, e.g. "\r\n\r" ending one read and "\n" starting the next.
            const qsizetype end = pending_.indexOf("\r\n\r\n", std::max<qsizetype>(0, from - 3));
            if (end >= 0) {
                QByteArray head = pending_.first(end);
                pending_.remove(0, end + 4);
                return head;
            }
            // Checked before each further read, so the buffered header can pass 64 KiB by up to
            // one read piece before this refuses it.
            if (pending_.size() > kMaxHead) throw Failure{Failure::Transport, "reply header too long"};
            from = pending_.size();
            if (!fill())
                throw Failure{Failure::Transport, replyStarted_ ? "connection closed in the reply header"
                                                                : "connection closed before a reply"};
        }
    }

    // Needs "HTTP/1.x" followed by a blank and three digits. Example: "HTTP/1.1 404 Not Found" →
    // byte 8 is ' ', bytes 9..11 "404" give 4*100 + 0*10 + 4 = 404. The reason text is not
    // checked.
    static long parseStatus(const QByteArray& head) {
        // "HTTP/1.x NNN reason"
        if (!startsWithNoCase(head, "HTTP/1.") || head.size() < 12 || head[8] != ' ')
            throw Failure{Failure::Transport, "malformed reply status line"};
        long status = 0;
        for (int i = 9; i < 12; ++i) {
            if (head[i] < '0' || head[i] > '9') throw Failure{Failure::Transport, "malformed reply status line"};
            status = status * 10 + (head[i] - '0');
        }
        return status;
    }

    // Returns one CRLF-terminated line without its CRLF; used for chunk sizes, the CRLF after each
    // chunk and the trailer lines.
    QByteArray readLine() {
        for (;;) {
            const qsizetype end = pending_.indexOf("\r\n");
            if (end >= 0) {
                QByteArray line = pending_.first(end);
                pending_.remove(0, end + 2);
                return line;
            }
            if (pending_.size() > kMaxHead) throw Failure{Failure::Transport, "malformed chunked reply"};
            if (!fill()) throw Failure{Failure::Transport, "connection closed in the reply"};
        }
    }

    // Moves n body bytes into body: first what is already buffered, then straight from the socket.
    void appendBody(QByteArray& body, qsizetype n) {
        // Buffered bytes come first: the read that found the header may already hold part or all
        // of the body.
        const qsizetype fromPending = std::min(n, pending_.size());
        body.append(pending_.constData(), fromPending);
        pending_.remove(0, fromPending);
        bodyDone_ = body.size();
        report();
        qsizetype have = body.size();
        const qsizetype want = have + (n - fromPending);
        if (have == want) return;
        body.resize(want);
        while (have < want) {
            const qsizetype got = readSome(body.data() + have, want - have);
            if (got == 0) {
                body.resize(have);
                throw Failure{Failure::Transport, "connection closed in the reply body"};
            }
            have += got;
            bodyDone_ = have;
            report();
        }
    }

    // A supplied buffer is used only when its capacity covers the whole body and no other
    // QByteArray shares it, so filling it does not copy it. Otherwise the body gets a fresh
    // reservation of the full length.
    void readFixed(QByteArray& body, qsizetype length) {
        if (roomSource_ && body.isEmpty()) {
            QByteArray room = roomSource_(length);
            if (room.capacity() >= length && room.isDetached()) {
                body = std::move(room);
                body.truncate(0);  // keeps the room
            }
        }
        body.reserve(length);
        appendBody(body, length);
    }

    // Each chunk is "size-in-hex[;ext]" CRLF, data, CRLF, e.g. "1a" → 26 bytes. A zero size ends
    // the body, then trailer lines are skipped up to the blank line.
    void readChunked(QByteArray& body) {
        for (;;) {
            QByteArray line = readLine();
            const qsizetype ext = line.indexOf(';');
            if (ext >= 0) line.truncate(ext);
            bool ok = false;
            const qint64 size = line.trimmed().toLongLong(&ok, 16);
            // The running total is checked against kMaxBody before the chunk is read, so a large
            // size fails here without allocating.
            if (!ok || size < 0 || body.size() + size > kMaxBody) throw Failure{Failure::Transport, "malformed chunked reply"};
            if (size == 0) break;
            appendBody(body, static_cast<qsizetype>(size));
            if (!readLine().isEmpty()) throw Failure{Failure::Transport, "malformed chunked reply"};
        }
        while (!readLine().isEmpty()) {
        }  // trailer fields
    }

    // Starts from the body bytes already buffered, then reads until the server closes. The size
    // limit is checked before each read, so the body can pass it by up to one read piece.
    void readToEnd(QByteArray& body) {
        body = std::move(pending_);
        pending_.clear();
        for (;;) {
            if (body.size() >= kMaxBody) throw Failure{Failure::Transport, "reply too large"};
            const qsizetype old = body.size();
            body.resize(old + kReadChunk);
            const qsizetype n = readSome(body.data() + old, kReadChunk);
            body.resize(old + n);
            bodyDone_ = body.size();
            report();
            if (n == 0) return;
        }
    }

    int fd_;
    long timeoutMs_;
    const std::function<bool(qint64, qint64)>& progress_;
    const std::function<QByteArray(qint64)>& roomSource_;
    // Every send or receive that moves bytes resets this, so timeoutMs counts silence, not the
    // length of the whole exchange.
    Clock::time_point lastActivity_ = Clock::now();
    // Bytes received beyond what parsing consumed; must be empty at the end for the connection to
    // be reused.
    QByteArray pending_;  // read but not yet consumed
    // Body bytes received so far, passed as done to the progress callback.
    qint64 bodyDone_ = 0;
    qint64 announced_ = 0;
    bool replyStarted_ = false;
};

}  // namespace

// Parsed from the wire URL: host without IPv6 brackets, port as text (default "80"), authority
// exactly as written for the Host header.
struct HttpClient::Target {
    std::string host;
    std::string port;
    QByteArray authority;  // the Host header: host and port as written
    QByteArray path;       // request target: path and query
};

HttpClient::HttpClient() = default;

// A kept connection is closed with its client.
HttpClient::~HttpClient() { closeConnection(); }

void HttpClient::setTimeoutMs(long ms) { timeoutMs_ = ms; }
void HttpClient::setNoCache(bool on) { noCache_ = on; }

// The body view's address is passed on, so it only has to stay valid for the call; get passes
// null, which makes perform send a GET without Content-Length.
QByteArray HttpClient::post(const QString& url, QByteArrayView body) { return perform(url, &body); }
QByteArray HttpClient::get(const QString& url) { return perform(url, nullptr); }

// Percent-escapes only blanks, control bytes, DEL and '#', e.g. "a b#" → "a%20b%23". Bytes from
// 0x80 up, such as GBK characters, and every other byte are copied unchanged.
QByteArray HttpClient::wireUrl(const QString& url) {
    const QByteArray raw = text::toGbk(url);
    QByteArray out;
    out.reserve(raw.size());
    for (char c : raw) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7F || b == '#') {
            static const char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

// Clearing host and port makes the next request's host comparison a plain mismatch.
void HttpClient::closeConnection() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    connectedHost_.clear();
    connectedPort_.clear();
}

// Opens a connection to the target, or throws why none could be opened.
void HttpClient::connectTo(const Target& t, const QString& url) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // All addresses of the host are tried in the order the resolver returns them; a failure here
    // ends the request at once.
    const int rc = ::getaddrinfo(t.host.c_str(), t.port.c_str(), &hints, &found);
    if (rc != 0)
        throw HttpError("HTTP request to " + describe(url) + " failed: could not resolve host " + t.host + ": " +
                            ::gai_strerror(rc),
                        {});
    // A single deadline covers all the addresses, so a slow first address uses up the time of
    // those after it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
    std::string reason = "no address";
    bool timedOut = false;
    for (addrinfo* a = found; a; a = a->ai_next) {
        // Non-blocking only for connect, so its wait can be bounded by poll against the deadline.
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            reason = lastError();
            continue;
        }
        // TCP_NODELAY keeps a small request or its tail from being held back by Nagle's algorithm.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        int err = 0;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            err = errno;
            if (err == EINPROGRESS) {
                pollfd p{fd, POLLOUT, 0};
                int prc;
                do {
                    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                    prc = ::poll(&p, 1, static_cast<int>(std::max<qint64>(0, left.count())));
                } while (prc < 0 && errno == EINTR);
                if (prc == 0) {
                    err = ETIMEDOUT;
                    timedOut = true;
                } else {
                    socklen_t len = sizeof err;
                    // The outcome of a non-blocking connect is read from SO_ERROR; zero means
                    // connected.
                    if (prc < 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
                }
            }
        }
        if (err == 0) {
            ::freeaddrinfo(found);
            // Connected: receives block, each for at most a slice; sends stay non-blocking (MSG_DONTWAIT).
            const timeval slice{kPollSliceMs / 1000, (kPollSliceMs % 1000) * 1000};
            // Back to blocking mode with a one-second receive timeout, e.g. 1000 ms → {1 s, 0 µs};
            // readSome relies on this to wait one slice per recv.
            const int flags = ::fcntl(fd, F_GETFL);
            if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
                ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice) != 0) {
                reason = lastError();
                ::close(fd);
                continue;
            }
            fd_ = fd;
            connectedHost_ = t.host;
            connectedPort_ = t.port;
            return;
        }
        ::close(fd);
        reason = std::strerror(err);
        // Once one address has used up the deadline, the others would have no time left.
        if (timedOut) break;
    }
    ::freeaddrinfo(found);
    // A time-out wins over an earlier reason; otherwise the reason from the last address tried is
    // reported.
    if (timedOut)
        throw HttpError("HTTP request to " + describe(url) + " timed out after " + std::to_string(timeoutMs_) +
                            " ms while connecting",
                        {}, true);
    throw HttpError("HTTP request to " + describe(url) + " failed: " + reason, {});
}

QByteArray HttpClient::perform(const QString& url, const QByteArrayView* postBody) {
    QByteArray wire;
    try {
        // An encoding failure of the URL text becomes an HttpError naming the URL.
        wire = wireUrl(url);
    } catch (const text::EncodingError&) {
        throw HttpError("URL " + describe(url) + " cannot be written in GBK", {});
    }

    Target t;
    {
        if (!startsWithNoCase(wire, "http://")) throw HttpError("bad URL " + describe(url) + " (only http:// is served)", {});
        const QByteArray rest = wire.sliced(7);
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '/' && rest[end] != '?') ++end;
        t.authority = rest.first(end);
        t.path = rest.sliced(end);
        if (t.path.isEmpty() || t.path[0] == '?') t.path.prepend('/');
        QByteArray host = t.authority, port = "80";
        // A bracketed IPv6 literal has colons of its own, so the port is taken only after ']';
        // "[::1]:81" → host "::1", port "81". Other hosts split at the last colon.
        if (host.startsWith('[')) {
            const qsizetype close = host.indexOf(']');
            if (close < 0) throw HttpError("bad URL " + describe(url), {});
            if (close + 1 < host.size()) {
                if (host[close + 1] != ':') throw HttpError("bad URL " + describe(url), {});
                port = host.sliced(close + 2);
            }
            host = host.sliced(1, close - 1);
        } else if (const qsizetype colon = host.lastIndexOf(':'); colon >= 0) {
            port = host.sliced(colon + 1);
            host.truncate(colon);
        }
        bool ok = false;
        const int portNumber = port.toInt(&ok);
        // Rejects an empty host, user info ('@') and a port that is not a number from 1 to 65535;
        // "h:" leaves an empty port, which fails toInt.
        if (host.isEmpty() || host.contains('@') || !ok || portNumber < 1 || portNumber > 65535)
            throw HttpError("bad URL " + describe(url), {});
        t.host = host.toStdString();
        t.port = port.toStdString();
    }

    QByteArray head;
    head.reserve(256);
    head += postBody ? "POST " : "GET ";
    head += t.path;
    head += " HTTP/1.1\r\nHost: ";
    head += t.authority;
    head += "\r\nAccept: */*\r\n";
    if (postBody) {
        head += "Content-Type: application/octet-stream\r\nContent-Length: ";
        head += QByteArray::number(postBody->size());
        head += "\r\n";
    }
    if (noCache_) head += "Pragma: no-cache\r\nCache-Control: no-cache\r\n";
    head += "\r\n";

    // A kept connection is reused when the server has not closed it (nothing to read while idle). Right
    // after a reply it cannot have timed out yet, and a connection dropped all the same is retried below.
    if (fd_ >= 0 && (connectedHost_ != t.host || connectedPort_ != t.port)) closeConnection();
    // A zero-timeout poll: any event on an idle connection, whether readable bytes, end of stream
    // or an error, means it cannot take a new request.
    if (fd_ >= 0 && Clock::now() - lastReply_ >= kFreshConnection) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 0) != 0) closeConnection();
    }

    // At most two attempts: after a retry fd_ is -1, so the second attempt is on a new connection
    // and a failure there is never retried.
    for (int attempt = 0;; ++attempt) {
        const bool reused = fd_ >= 0;
        if (!reused) connectTo(t, url);
        Exchange exchange(fd_, timeoutMs_, onProgress, roomSource);
        try {
            exchange.send(head, postBody ? *postBody : QByteArrayView());
            Reply reply = exchange.receive();
            // Decided before the status check, so a kept connection also survives a non-2xx reply.
            if (!reply.keepAlive) closeConnection();
            lastReply_ = Clock::now();
            // This HttpError is not a Failure, so it passes the catch below and leaves the
            // connection as receive left it.
            if (reply.status < 200 || reply.status > 299)
                throw HttpError("HTTP request to " + describe(url) + " returned status " + std::to_string(reply.status),
                                {reply.status, std::move(reply.body)});
            return std::move(reply.body);
        } catch (const Failure& f) {
            // After any failure the connection's state is unknown, so it is never reused.
            closeConnection();
            // A kept connection the server dropped while idle: the request never reached it.
            if (f.kind == Failure::Transport && reused && attempt == 0 && !exchange.replyStarted()) continue;
            if (f.kind == Failure::TimedOut)
                throw HttpError("HTTP request to " + describe(url) + " timed out after " + std::to_string(timeoutMs_) +
                                    " ms",
                                {}, true);
            if (f.kind == Failure::Aborted) throw HttpError("HTTP request to " + describe(url) + " aborted", {});
            throw HttpError("HTTP request to " + describe(url) + " failed: " + f.reason, {});
        }
    }
}

}  // namespace net
