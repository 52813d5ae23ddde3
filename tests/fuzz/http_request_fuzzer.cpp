// Fuzz target: centrald's HTTP request framing, from the bytes of one connection to the replies: request
// line, headers, declared lengths, the body limit, query parsing, envelopes and packets of the routes. The
// server runs on a scratch root with small limits; any input must end in replies or a closed connection.
#include "central/Server.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

central::Server& server() {
    static QTemporaryDir root;
    static std::unique_ptr<central::Server> s = [] {
        if (!root.isValid()) std::abort();
        central::ServerOptions o;
        o.root = root.path();
        o.log = [](const QString&) {};
        o.maxRequestBytes = 1 << 16;
        o.maxPlainBytes = 1 << 18;
        o.maxReplyBytes = 1 << 18;
        return std::make_unique<central::Server>(o);
    }();
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 17)) return 0;
    const std::string out = server().serveBytes(std::string(reinterpret_cast<const char*>(data), size));
    // every reply starts as an HTTP status line
    if (!out.empty() && out.rfind("HTTP/1.", 0) != 0) std::abort();
    return 0;
}
