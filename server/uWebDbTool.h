// TWebDbTool: the client through which the program talks to the central server. Each operation is one
// synchronous HTTP exchange: SQL text out, compressed result blocks back, loaded into the caller's datasets.
#pragma once

#include "platform/data/Query.h"
#include "platform/net/HttpClient.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

inline constexpr char16_t kNetworkFault[] = u"网络故障，请检查网络是否畅通";
inline constexpr char16_t kUploadTooLarge[] = u"上传文件不能超过5M";
inline constexpr char16_t kUploadCountMismatch[] = u"上传文件数据和文名数不等";
// The database's complaint about xtrz.extinfo: the server's way of refusing an outdated client.
inline constexpr char16_t kExtinfoTooLarge[] = u"\"XTRZ\".\"EXTINFO\" 的值太大";

// The error of the server clients: "网络故障，请检查网络是否畅通" for every failed open or execute, and the
// upload's own texts (size check, the server's message, a file that cannot be read). what() is UTF-8.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// Base URL + "?" (or "&" when the base already holds a "?") + query; nothing is encoded.
QString ComposeUrl(const QString& base, const QString& query);

// The SQL lines as the diagnostic file shows them: every password cipher replaced by '********': a value
// compared with the column mm (also "MM", t.mm, upper(mm); =, <>, like, in (...); on either side), assigned
// to it, or inserted into it (every row; insert ... select; every value of an insert without a column list).
// Lines are masked as one text, so a value on the line after its column is found too.
QStringList MaskSecrets(const QStringList& sql);
// A reply as the diagnostic file shows it: the mm column's values in its recordsets overwritten with '*'
// (lengths kept); a recordset that cannot be read but has an mm column loses everything after that name.
QByteArray MaskReplySecrets(QByteArrayView reply);

class TWebDbTool {
public:
    static constexpr long kReadTimeoutMs = 300000;
    static constexpr qint64 kMaxUploadBytes = 5242880;  // exactly 5 MiB is allowed

    explicit TWebDbTool(const QString& Url = QString());
    ~TWebDbTool();
    TWebDbTool(const TWebDbTool&) = delete;
    TWebDbTool& operator=(const TWebDbTool&) = delete;

    void SetUrl(const QString& Url) { url_ = Url; }
    const QString& Url() const { return url_; }

    // Open verbs: the dataset is closed, the request sent, block 1 loaded into it. Any failure of the
    // exchange writes the diagnostic files and throws DbError(kNetworkFault); the dataset stays closed.
    // A text that GBK cannot hold throws text::EncodingError before anything is sent.
    void OpenSql(data::Query& DataSet);
    void OpenQuery(data::Query& DataSet);
    // Execute verbs: as above, the reply's blocks are kept for SelectResult.
    void ExecSql(data::Query& Query);
    void ExecQuery(data::Query& Query);
    // ExecSql with upload files: Paths[i] the local file, Names[i] its server-side path. Lists of different
    // lengths show kUploadCountMismatch through ErrorBoxHook and send nothing. A file over 5 MiB throws
    // DbError(kUploadTooLarge), one that cannot be read DbError(path + ": " + reason), before anything is
    // sent. A failed POST or a reply that cannot be read throws DbError(kNetworkFault) (the busy page its own
    // text) after writing the diagnostics; the server's message throws DbError(message).
    void ExecSqlWithFiles(data::Query& Query, const QStringList& Paths, const QStringList& Names);
    // Downloads a file of the server into Stream. Any failure leaves Stream empty, writes the reply file
    // and throws DbError(kNetworkFault).
    void GetFile(const QString& ServerPath, QByteArray& Stream);
    // The client's address as the server sees it; failures throw net::HttpError.
    QString GetMyIP();
    // Block N (from 1) of the last reply into DataSet; no such block leaves it closed. A damaged reply
    // writes the reply file and throws DbError(kNetworkFault).
    void SelectResult(int N, data::DataSet& DataSet);

    // The error box (ShowError by default); the start-up may replace it, tests record it.
    static std::function<void(const QString&)> ErrorBoxHook;
    // Called when the server refuses an outdated client (kExtinfoTooLarge); the start-up sets it to show
    // the upgrade hint and end the program. The operation then returns normally.
    static std::function<void()> UpgradeHintHook;
    // Folder of the diagnostic files; the application's folder by default.
    static QString WorkingFolder();
    static void SetWorkingFolder(const QString& folder);

    // Shared with TWebDbTool2.
    // Throws DbError(message) for a server message, except kExtinfoTooLarge (UpgradeHintHook, no error);
    // DecodeError when the packet is too short for its message.
    static void CheckReply(QByteArrayView plain);
    static void LoadBlock(QByteArrayView plain, int N, data::DataSet& DataSet);
    // Reply bodies of known length are read into kept big buffers; a spent reply is given back for the next.
    static void UseKeptRooms(net::HttpClient& http);
    static void GiveBackRoom(QByteArray& reply);
    static void WriteReplyLog(QByteArrayView reply);   // log_<yyyyMMdd_hhmmss>[_N].txt, secrets masked
    static void WriteSqlLog(const QStringList& sql);   // sql_<yyyyMMdd_hhmmss>[_N].txt, GBK lines, secrets masked

private:
    void Exchange(data::Query& q, const QString& verb, bool open);
    void Post(const QString& url, QByteArrayView body, QByteArray& into);  // what arrived, also on failure
    // Writes the reply file (and the SQL file when given), empties reply, throws DbError(text or the fault).
    [[noreturn]] static void Fail(QByteArray& reply, const QStringList* sql, const QString& text = QString());

    QString url_;
    net::HttpClient http_;
    QByteArray request_;
    QByteArray reply_;  // the last good reply, plain; emptied by a failure
};
