// The updater's HTTP transport.
#include "updater/HttpFetch.h"

#include "platform/net/HttpClient.h"

Fetch HttpFetch() {
    return [](const QString& url, const FetchProgress& progress) {
        net::HttpClient http;
        // A null progress callback is skipped, and the handler answers true on every call.
        http.onProgress = [&progress](qint64 done, qint64 total) {
            if (progress)
                progress(done, total);
            return true;
        };
        return http.get(url);
    };
}
