// TWebDbTool2: the transfer on a worker thread, the waiting loop on the user-interface thread.
#include "server/uWebDbTool2.h"

#include "platform/net/HttpClient.h"
#include "platform/wire/RequestPacket.h"
#include "platform/wire/ZlibEnvelope.h"
#include "server/uWebDbTool.h"
#include "server/ufrmWaiting.h"

#include <QEventLoop>
#include <QThread>
#include <exception>

namespace {

// A DbError keeps its own QString; any other exception's what() is read as UTF-8.
QString textOf(const std::exception& e) {
    if (const auto* db = dynamic_cast<const DbError*>(&e)) return db->Message();
    return QString::fromUtf8(e.what());
}

// With no hook set, the failure is silently dropped.
void showError(const QString& text) {
    if (TWebDbTool::ErrorBoxHook) TWebDbTool::ErrorBoxHook(text);
}

}  // namespace

TWebDbTool2::TWebDbTool2(const QString& Url)
    : url_(Url), http_(std::make_unique<net::HttpClient>()), form_(std::make_unique<TfrmWaiting>()) {
    http_->setTimeoutMs(kTimeoutMs);
    http_->setNoCache(true);
    // Once abort_ is set the progress callback returns false, and the destructor relies on that to
    // stop a running transfer.
    http_->onProgress = [this](qint64, qint64) { return !abort_.load(); };
    TWebDbTool::UseKeptRooms(*http_);
    form_->Tool = this;
}

// alive is cleared first so a waiting OpenSql sees it, then the transfer is aborted, and the
// worker is joined before the members it uses are destroyed.
TWebDbTool2::~TWebDbTool2() {
    *alive_ = false;
    abort_ = true;
    if (worker_) worker_->wait();
    form_->Tool = nullptr;
    TWebDbTool::GiveBackRoom(reply_);
}

void TWebDbTool2::OpenSql(data::Query& DataSet) {
    // A handler run by the event loop below may call OpenSql again; busy_ refuses that second
    // call.
    if (busy_) {
        showError(QString::fromUtf16(kQueryRunning));
        return;
    }
    DataSet.Close();
    request_.clear();
    TWebDbTool::GiveBackRoom(reply_);
    // A packing error is shown and returned before busy_ is set or the form shown, and no
    // diagnostic files are written.
    try {
        request_ = wire::CompressEnvelope(wire::PackRequest(DataSet, {}, true));
    } catch (const std::exception& e) {
        showError(textOf(e));
        return;
    }
    const QString url = ComposeUrl(url_, QStringLiteral("do=opensql"));

    busy_ = true;
    if (showWaiting_) form_->show();

    QByteArray received;
    std::exception_ptr failure;
    // The worker gets the client pointer and its own copy of the request. It writes only the
    // locals received and failure, which are read after wait().
    std::unique_ptr<QThread> worker(QThread::create([&, http = http_.get(), request = request_] {
        try {
            received = http->post(url, request);
        } catch (const net::HttpError& e) {
            received = e.body();
            failure = std::current_exception();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker_ = worker.get();
    // A copy of the shared flag lives on this stack frame, so it can still be read after the
    // destructor has freed the client and its members.
    const std::shared_ptr<bool> alive = alive_;
    worker->start();
    loop.exec();
    worker->wait();
    if (!*alive) return;  // the client was freed by a handler of the loop
    worker_ = nullptr;

    // The reply is taken even when the transfer failed, so the reply file shows what the server
    // answered.
    reply_ = std::move(received);
    try {
        if (failure) std::rethrow_exception(failure);
        reply_ = wire::UnpackEnvelope(std::move(reply_));
        TWebDbTool::CheckReply(reply_);
        TWebDbTool::LoadBlock(reply_, 1, DataSet);
        busy_ = false;
    } catch (const std::exception& e) {
        // busy_ is cleared before the error box appears, so the client takes requests again
        // whatever the box does.
        busy_ = false;
        DataSet.Close();
        TWebDbTool::WriteReplyLog(reply_);
        TWebDbTool::WriteSqlLog(DataSet.SQL);
        reply_.clear();
        showError(textOf(e));
    }
}

void TWebDbTool2::SelectResult(int N, data::DataSet& DataSet) {
    try {
        TWebDbTool::LoadBlock(reply_, N, DataSet);
    } catch (const std::exception& e) {
        DataSet.Close();
        TWebDbTool::WriteReplyLog(reply_);
        showError(textOf(e));
    }
}
