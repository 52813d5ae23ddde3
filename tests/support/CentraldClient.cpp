// Bare wire-protocol client of centrald.
#include "tests/support/CentraldClient.h"

#include "platform/text/Gbk.h"
#include "platform/wire/ReplyPacket.h"
#include "platform/wire/ZlibEnvelope.h"

#include <httplib.h>

namespace testsupport {

// Only the loopback address is used. Keep-alive reuses one connection across successive posts, and
// the 300-second read timeout lets slow server-side work finish before Post gives up.
CentraldClient::CentraldClient(int port) : http_(std::make_unique<httplib::Client>("127.0.0.1", port)) {
    http_->set_keep_alive(true);
    http_->set_read_timeout(300, 0);
}

CentraldClient::~CentraldClient() = default;

CentraldReply CentraldClient::postRaw(const std::string& target, const QByteArray& body) {
    CentraldReply r;
    auto res = http_->Post(target.c_str(), body.constData(), size_t(body.size()), "application/octet-stream");
    // A transport failure returns the reply with status 0 and no message or blocks.
    if (!res) return r;
    r.status = res->status;
    // A non-200 answer keeps only its status; the body is not unpacked.
    if (res->status != 200) return r;
    // The body is unwrapped from its compressed envelope and then parsed. The message is decoded
    // from GBK only when the reply has one, and each block is copied out in order.
    const QByteArray plain = wire::DecompressEnvelope(QByteArrayView(res->body.data(), qsizetype(res->body.size())));
    const wire::ReplyView view = wire::ParseReply(plain);
    if (view.message) r.message = text::fromGbk(*view.message);
    for (auto b : view.blocks) r.blocks.emplace_back(b.toByteArray());
    return r;
}

CentraldReply CentraldClient::post(const QString& db, const QString& verb, data::Query& q,
                                   const std::vector<wire::UploadFile>& files) {
    // Only these two verbs set PackRequest's open flag; every other verb packs without it.
    const bool open = verb == u"opensql" || verb == u"openQuery";
    const QByteArray body = wire::CompressEnvelope(wire::PackRequest(q, files, open));
    // The database and verb go into the target without any URL encoding.
    return postRaw(("/ro?db=" + db + "&do=" + verb).toStdString(), body);
}

CentraldReply CentraldClient::getFile(const QString& db, const QString& serverPath) {
    CentraldReply r;
    QByteArray path = text::toGbk(serverPath);
    // Only blanks are percent-encoded; every other GBK byte is sent as it is.
    path.replace(" ", "%20");
    const std::string target = "/ro?db=" + db.toStdString() + "&do=getfile&filename=" + path.toStdString();
    auto res = http_->Post(target.c_str(), "", 0, "application/octet-stream");
    if (!res) return r;
    r.status = res->status;
    // Unlike postRaw, the body is unpacked whatever the status is.
    const QByteArray plain = wire::DecompressEnvelope(QByteArrayView(res->body.data(), qsizetype(res->body.size())));
    // A reply that carries a message has no file bytes, so fileBytes stays empty.
    if (auto m = wire::ReplyMessage(plain)) {
        r.message = text::fromGbk(*m);
        return r;
    }
    r.fileBytes = wire::FileBytes(plain).toByteArray();
    return r;
}

void setSql(data::Query& q, const QStringList& lines) {
    q.Close();
    q.SQL = lines;
}

}  // namespace testsupport
