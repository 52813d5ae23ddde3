// A bare client of centrald's wire protocol for server-side tests: packs a query, posts it, unpacks the reply.
// (The program's own server client is TWebDbTool; this one reports what came back without interpreting it.)
#pragma once

#include "platform/data/Query.h"
#include "platform/wire/RequestPacket.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace httplib {
class Client;
}

namespace testsupport {

struct CentraldReply {
    int status = 0;                  // HTTP status; 0 when nothing came back
    std::optional<QString> message;  // the reply's message, decoded from GBK
    std::vector<QByteArray> blocks;  // result blocks (recordset bytes), in order
    QByteArray fileBytes;            // getfile: the bytes after the message
};

class CentraldClient {
public:
    explicit CentraldClient(int port);
    ~CentraldClient();
    // POST /ro?db=DB&do=VERB with q's request packet (the second component copy for the open verbs).
    CentraldReply post(const QString& db, const QString& verb, data::Query& q,
                       const std::vector<wire::UploadFile>& files = {});
    // POST an arbitrary body (for malformed requests); the target is sent as given.
    CentraldReply postRaw(const std::string& target, const QByteArray& body);
    // POST do=getfile&filename=PATH (PATH as GBK bytes, unencoded except blanks).
    CentraldReply getFile(const QString& db, const QString& serverPath);

private:
    std::unique_ptr<httplib::Client> http_;
};

// SQL lines in a query, ready to post.
void setSql(data::Query& q, const QStringList& lines);

}  // namespace testsupport
