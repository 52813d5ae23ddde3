// Loopback HTTP peer on cpp-httplib, served from a thread of its own.
#include "tests/support/HttpPeer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace testsupport {

// Shared between the test thread and httplib's serving threads; mutex guards handler and requests.
struct HttpPeer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    Handler handler = [](const PeerRequest&) { return PeerReply{}; };
    std::vector<PeerRequest> requests;

    // Runs on a serving thread for every GET or POST.
    void serve(const httplib::Request& req, httplib::Response& res) {
        PeerRequest r;
        r.method = req.method;
        r.target = req.target;
        for (const auto& [name, value] : req.headers) {
            // Names are lower-cased so hasHeader lookups ignore case; the multimap keeps repeated
            // headers.
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // httplib adds these itself on the server side.
            if (lower == "remote_addr" || lower == "remote_port" || lower == "local_addr" || lower == "local_port")
                continue;
            r.headers.emplace(lower, value);
        }
        r.body = QByteArray(req.body.data(), static_cast<qsizetype>(req.body.size()));
        // The handler is copied under the lock and called outside it. Each request is therefore
        // recorded before it is answered, and a slow handler or delay never blocks setHandler or
        // requests().
        Handler h;
        {
            std::lock_guard lock(mutex);
            requests.push_back(r);
            h = handler;
        }
        const PeerReply reply = h(r);
        // The delay blocks only this serving thread.
        if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        res.status = reply.status;
        // The content type is always octet-stream, whatever the body holds.
        res.set_content(std::string(reply.body.constData(), static_cast<size_t>(reply.body.size())),
                        "application/octet-stream");
    }
};

HttpPeer::HttpPeer() : d(std::make_unique<Impl>()) {
    auto route = [this](const httplib::Request& req, httplib::Response& res) { d->serve(req, res); };
    // The ".*" pattern routes every path to serve.
    d->server.Get(".*", route);
    d->server.Post(".*", route);
    // Binding before listening makes the port known as soon as construction ends.
    d->port = d->server.bind_to_any_port("127.0.0.1");
    if (d->port <= 0) throw std::runtime_error("HttpPeer: no free loopback port");
    // The constructor waits until the server is running, so a test can connect right away.
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
    while (!d->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpPeer::~HttpPeer() {
    // stop makes listen_after_bind return, so the join completes.
    d->server.stop();
    if (d->thread.joinable()) d->thread.join();
}

void HttpPeer::setHandler(Handler h) {
    std::lock_guard lock(d->mutex);
    d->handler = std::move(h);
}

void HttpPeer::setReply(PeerReply r) {
    // The reply is captured by value, and each request gets a copy of it.
    setHandler([r](const PeerRequest&) { return r; });
}

int HttpPeer::port() const { return d->port; }

QString HttpPeer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(d->port); }

std::vector<PeerRequest> HttpPeer::requests() const {
    std::lock_guard lock(d->mutex);
    // Returns a snapshot, which stays unchanged by requests that arrive later.
    return d->requests;
}

void HttpPeer::clearRequests() {
    std::lock_guard lock(d->mutex);
    d->requests.clear();
}

}  // namespace testsupport
