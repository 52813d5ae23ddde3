// A small HTTP server on a free loopback port for tests of the server clients: records every request as it
// arrived (raw request target, headers, body) and answers from a handler the test sets.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

struct PeerRequest {
    std::string method;
    std::string target;  // path and query exactly as on the request line
    std::multimap<std::string, std::string> headers;  // names lower-cased
    QByteArray body;
    bool hasHeader(const std::string& lowerName) const { return headers.count(lowerName) > 0; }
};

struct PeerReply {
    int status = 200;
    QByteArray body;
    int delayMs = 0;  // wait before answering
};

class HttpPeer {
public:
    using Handler = std::function<PeerReply(const PeerRequest&)>;

    HttpPeer();  // listening when constructed; the handler answers 200 with an empty body until set
    ~HttpPeer();
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    void setHandler(Handler h);
    // Always answers with this reply.
    void setReply(PeerReply r);
    int port() const;
    QString baseUrl() const;  // "http://127.0.0.1:<port>"
    std::vector<PeerRequest> requests() const;
    void clearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace testsupport
