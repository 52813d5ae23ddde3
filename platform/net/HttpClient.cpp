// HTTP transport on libcurl: one easy handle per client, reused so that connections are kept alive.
#include "platform/net/HttpClient.h"

#include "platform/text/Gbk.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <mutex>

namespace net {
namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    CURL* handle;
    HttpClient* client;
    long timeoutMs;
    QByteArray reply;
    curl_off_t lastDone = -1;
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    bool timedOut = false;
    bool aborted = false;
};

constexpr curl_off_t kMaxReserve = curl_off_t{1} << 31;

size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (t->reply.isEmpty()) {
        // The whole body at once: a big reply is not copied while it grows.
        curl_off_t announced = -1;
        if (curl_easy_getinfo(t->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
            announced > 0 && announced <= kMaxReserve)
            t->reply.reserve(static_cast<qsizetype>(announced));
    }
    t->reply.append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

int onXfer(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t ulNow) {
    auto* t = static_cast<Transfer*>(user);
    const auto now = std::chrono::steady_clock::now();
    const curl_off_t done = dlNow + ulNow;
    if (done != t->lastDone) {
        t->lastDone = done;
        t->lastActivity = now;
    } else if (now - t->lastActivity > std::chrono::milliseconds(t->timeoutMs)) {
        t->timedOut = true;
        return 1;
    }
    if (t->client->onProgress && !t->client->onProgress(dlNow, dlTotal)) {
        t->aborted = true;
        return 1;
    }
    return 0;
}

struct SlistFree {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct UrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

std::string describe(const QString& url) { return url.toStdString(); }

}  // namespace

HttpClient::HttpClient() {
    globalInit();
    curl_ = curl_easy_init();
    if (!curl_) throw std::runtime_error("libcurl could not create a handle");
}

HttpClient::~HttpClient() { curl_easy_cleanup(static_cast<CURL*>(curl_)); }

void HttpClient::setTimeoutMs(long ms) { timeoutMs_ = ms; }
void HttpClient::setNoCache(bool on) { noCache_ = on; }

QByteArray HttpClient::post(const QString& url, QByteArrayView body) { return perform(url, &body); }
QByteArray HttpClient::get(const QString& url) { return perform(url, nullptr); }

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

QByteArray HttpClient::perform(const QString& url, const QByteArrayView* postBody) {
    CURL* h = static_cast<CURL*>(curl_);
    curl_easy_reset(h);  // keeps the connection cache

    QByteArray wire;
    try {
        wire = wireUrl(url);
    } catch (const text::EncodingError&) {
        throw HttpError("URL " + describe(url) + " cannot be written in GBK", {});
    }
    std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, wire.constData(), CURLU_PATH_AS_IS) != CURLUE_OK)
        throw HttpError("bad URL " + describe(url), {});

    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    if (postBody) headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
    if (noCache_) {
        headers = curl_slist_append(headers, "Pragma: no-cache");
        headers = curl_slist_append(headers, "Cache-Control: no-cache");
    }
    std::unique_ptr<curl_slist, SlistFree> headerList(headers);

    Transfer t{h, this, timeoutMs_, {}};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_CURLU, parsed.get());
    curl_easy_setopt(h, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onXfer);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    if (postBody) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, postBody->size() ? postBody->data() : "");
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode rc = curl_easy_perform(h);
    // The handle must not keep pointers into this frame.
    curl_easy_setopt(h, CURLOPT_CURLU, nullptr);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);

    if (rc != CURLE_OK) {
        if (t.timedOut || rc == CURLE_OPERATION_TIMEDOUT)
            throw HttpError("HTTP request to " + describe(url) + " timed out after " + std::to_string(timeoutMs_) +
                                " ms",
                            {}, true);
        if (t.aborted) throw HttpError("HTTP request to " + describe(url) + " aborted", {});
        const std::string reason = errorText[0] ? errorText : curl_easy_strerror(rc);
        throw HttpError("HTTP request to " + describe(url) + " failed: " + reason, {});
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw HttpError("HTTP request to " + describe(url) + " returned status " + std::to_string(status),
                        {status, std::move(t.reply)});
    return std::move(t.reply);
}

}  // namespace net
