// TWebDbTool2: the second server client, for long reads. Same protocol as TWebDbTool, but the transfer runs
// on a worker thread while the user-interface thread runs an event loop (timers, painting and clicks go
// on), a waiting form can show, a second request meanwhile is refused, and every failure is shown in the
// error box instead of being raised.
#pragma once

#include "platform/data/Query.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>

class QThread;
class TfrmWaiting;
namespace net {
class HttpClient;
}

inline constexpr char16_t kQueryRunning[] = u"正在查询,请稍候......";

class TWebDbTool2 {
public:
    static constexpr long kTimeoutMs = 3600000L * 1000L;  // 3,600,000 seconds

    explicit TWebDbTool2(const QString& Url = QString());
    // Also while a request of its own runs (from a handler of its event loop): the transfer is aborted and
    // the waiting OpenSql returns at once without touching the freed client.
    ~TWebDbTool2();
    TWebDbTool2(const TWebDbTool2&) = delete;
    TWebDbTool2& operator=(const TWebDbTool2&) = delete;

    void SetUrl(const QString& Url) { url_ = Url; }
    const QString& Url() const { return url_; }
    void SetShowWaiting(bool on) { showWaiting_ = on; }
    bool ShowWaiting() const { return showWaiting_; }
    // From just before the request is posted until its reply has been loaded or has failed.
    bool Busy() const { return busy_; }

    // POST do=opensql; block 1 into DataSet. While another request of this client runs: kQueryRunning in
    // the error box, nothing sent. A failure writes the diagnostic files, shows its own text (the server's
    // message, the busy page's, the HTTP error) in the error box and leaves DataSet closed; nothing raised.
    void OpenSql(data::Query& DataSet);
    // Block N of the last reply, as TWebDbTool::SelectResult, but a damaged reply goes to the error box.
    void SelectResult(int N, data::DataSet& DataSet);

    TfrmWaiting* frmWaiting() const { return form_.get(); }

private:
    QString url_;
    bool showWaiting_ = false;
    bool busy_ = false;
    std::unique_ptr<net::HttpClient> http_;
    QByteArray request_;
    QByteArray reply_;
    std::unique_ptr<TfrmWaiting> form_;
    std::atomic<bool> abort_{false};
    QThread* worker_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
