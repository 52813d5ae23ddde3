// HTTP transport of the server clients: one synchronous GET or POST of byte bodies over a plain TCP socket.
// The servers speak plain HTTP on a LAN or loopback; a socket of our own keeps the start-up free of a
// general-purpose HTTP library and its TLS, Kerberos and LDAP dependencies.
//
// What goes on the wire: HTTP/1.1 with Host and "Accept: */*", for a POST
// "Content-Type: application/octet-stream" and Content-Length, never "Expect: 100-continue"; with
// setNoCache(true) also "Pragma: no-cache" and "Cache-Control: no-cache". No redirect is followed. The
// connection is kept alive between requests to the same host and port; a kept connection that the server
// closed meanwhile is replaced once, before any reply byte arrived.
//
// URLs are sent as given, not URL-encoded: the text goes on the request line as GBK bytes, as the Windows
// client sent its ANSI URL (backslashes and Chinese file names raw). Only the bytes that cannot stand on a
// request line at all are escaped: blanks and control characters, and '#' (which would cut the URL off as a
// fragment), as %XX, which every server decodes back.
//
// One instance serves one request at a time; it may be created on one thread and used on another.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

namespace net {

struct HttpResult {
    long status = 0;  // HTTP status; 0 when no reply arrived
    QByteArray body;
};

// A transport failure (refused connection, time-out, abort; status 0) or a reply whose status is not 2xx
// (status and body kept). what() is a readable English text naming the URL.
class HttpError : public std::runtime_error {
public:
    HttpError(const std::string& what, HttpResult result, bool timedOut = false)
        : std::runtime_error(what), result_(std::move(result)), timedOut_(timedOut) {}
    long status() const { return result_.status; }
    const QByteArray& body() const { return result_.body; }
    bool timedOut() const { return timedOut_; }

private:
    HttpResult result_;
    bool timedOut_ = false;
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Longest wait for the connection and, after it, longest silence (no byte sent or received) before the
    // request fails as timed out. Default 300,000 ms. Silence is checked about once a second.
    void setTimeoutMs(long ms);
    void setNoCache(bool on);

    // Return the 2xx reply body; throw HttpError otherwise.
    QByteArray post(const QString& url, QByteArrayView body);
    QByteArray get(const QString& url);

    // Called during the transfer with the reply bytes received so far and the announced total (0 while
    // unknown). Return false to abort the request (HttpError "aborted").
    std::function<bool(qint64 done, qint64 total)> onProgress;
    // Gives the buffer a reply body of a known length is read into, its bytes overwritten (a big body then
    // lands in memory the process holds instead of fresh pages); one with less room is not used.
    std::function<QByteArray(qint64 length)> roomSource;

    // The request line's URL bytes for a URL text (exposed for tests).
    static QByteArray wireUrl(const QString& url);

private:
    struct Target;
    QByteArray perform(const QString& url, const QByteArrayView* postBody);
    void connectTo(const Target& t, const QString& url);
    void closeConnection();

    int fd_ = -1;  // kept-alive connection, or -1
    std::chrono::steady_clock::time_point lastReply_;  // when the kept connection last delivered a reply
    std::string connectedHost_;
    std::string connectedPort_;
    long timeoutMs_ = 300000;
    bool noCache_ = false;
};

}  // namespace net
