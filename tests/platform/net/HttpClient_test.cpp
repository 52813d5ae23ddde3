// HTTP transport against a loopback peer: bodies byte for byte, the headers sent, raw URLs and failures.
#include "platform/net/HttpClient.h"

#include "platform/text/Gbk.h"
#include "tests/support/HttpPeer.h"

#include <gtest/gtest.h>

namespace {

using net::HttpClient;
using net::HttpError;
using testsupport::HttpPeer;
using testsupport::PeerReply;
using testsupport::PeerRequest;

QByteArray binary(int n) {
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>((static_cast<unsigned>(i) * 7919u) >> 3);
    return b;
}

TEST(HttpClient, PostsAndReceivesBodiesByteForByte) {
    HttpPeer peer;
    peer.setHandler([](const PeerRequest& r) {
        QByteArray reversed = r.body;
        std::reverse(reversed.begin(), reversed.end());
        return PeerReply{200, reversed};
    });
    HttpClient http;
    for (int n : {0, 1, 3 * 1024 * 1024 + 17}) {
        QByteArray body = binary(n);
        if (n) body[0] = '\0';
        QByteArray expected = body;
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(http.post(peer.baseUrl() + "/ro?do=opensql", body), expected) << n;
    }
    const auto reqs = peer.requests();
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].body.size(), 0);
    EXPECT_EQ(reqs[2].body.size(), 3 * 1024 * 1024 + 17);
}

TEST(HttpClient, SendsOnlyTheDocumentedHeaders) {
    HttpPeer peer;
    HttpClient http;
    http.post(peer.baseUrl() + "/x", QByteArray(2 * 1024 * 1024, 'a'));  // large enough for curl's Expect
    http.get(peer.baseUrl() + "/x?getMyIP=1");
    http.setNoCache(true);
    http.post(peer.baseUrl() + "/x", "b");

    const auto reqs = peer.requests();
    ASSERT_EQ(reqs.size(), 3u);
    auto names = [](const PeerRequest& r) {
        std::vector<std::string> out;
        for (const auto& [k, v] : r.headers) out.push_back(k);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(reqs[0]), (V{"accept", "content-length", "content-type", "host"}));
    EXPECT_EQ(reqs[0].headers.find("content-type")->second, "application/octet-stream");
    EXPECT_EQ(reqs[1].method, "GET");
    EXPECT_EQ(names(reqs[1]), (V{"accept", "host"}));
    EXPECT_EQ(names(reqs[2]), (V{"accept", "cache-control", "content-length", "content-type", "host", "pragma"}));
    EXPECT_EQ(reqs[2].headers.find("pragma")->second, "no-cache");
}

TEST(HttpClient, SendsTheUrlAsGbkBytesWithoutEncoding) {
    HttpPeer peer;
    HttpClient http;
    http.post(peer.baseUrl() + QString::fromUtf8("/ro?db=d&do=getfile&filename=D:\\x\\资料/../a.xlsx"), {});
    http.post(peer.baseUrl() + "/ro?do=getfile&filename=D:\\a b#1.jpg", {});
    const auto reqs = peer.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(QByteArray::fromStdString(reqs[0].target),
              "/ro?db=d&do=getfile&filename=D:\\x\\" + text::toGbk(QString::fromUtf8("资料")) + "/../a.xlsx");
    // Only what cannot stand on a request line is escaped.
    EXPECT_EQ(reqs[1].target, "/ro?do=getfile&filename=D:\\a%20b%231.jpg");
}

TEST(HttpClient, NonSuccessStatusIsAnErrorWithStatusAndBody) {
    HttpPeer peer;
    peer.setReply({500, "broken"});
    HttpClient http;
    try {
        http.post(peer.baseUrl() + "/ro", "x");
        FAIL() << "no error";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.status(), 500);
        EXPECT_EQ(e.body(), "broken");
        EXPECT_FALSE(e.timedOut());
        EXPECT_NE(std::string(e.what()).find("status 500"), std::string::npos) << e.what();
    }
    peer.setReply({404, {}});
    EXPECT_THROW(http.get(peer.baseUrl() + "/none"), HttpError);
    peer.setReply({200, "fine"});
    EXPECT_EQ(http.get(peer.baseUrl() + "/again"), "fine");  // the handle recovers
}

TEST(HttpClient, TransportFailuresAreErrorsWithoutStatus) {
    int closedPort;
    {
        HttpPeer gone;
        closedPort = gone.port();
    }
    HttpClient http;
    try {
        http.get(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort));
        FAIL() << "no error";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.status(), 0);
        EXPECT_FALSE(e.timedOut());
    }
    EXPECT_THROW(http.get(QString::fromUtf8("http://127.0.0.1/😀")), HttpError);  // not GBK
}

TEST(HttpClient, SilentServerTimesOut) {
    HttpPeer peer;
    peer.setReply({200, "late", 1500});
    HttpClient http;
    http.setTimeoutMs(300);
    try {
        http.post(peer.baseUrl() + "/slow", "x");
        FAIL() << "no error";
    } catch (const HttpError& e) {
        EXPECT_TRUE(e.timedOut()) << e.what();
        EXPECT_EQ(e.status(), 0);
    }
}

TEST(HttpClient, ProgressSeesTheReplyAndCanAbort) {
    HttpPeer peer;
    peer.setReply({200, binary(4 * 1024 * 1024)});
    HttpClient http;
    qint64 last = -1;
    http.onProgress = [&](qint64 done, qint64) {
        last = done;
        return true;
    };
    EXPECT_EQ(http.get(peer.baseUrl() + "/big").size(), 4 * 1024 * 1024);
    EXPECT_EQ(last, 4 * 1024 * 1024);

    http.onProgress = [](qint64, qint64) { return false; };
    try {
        http.get(peer.baseUrl() + "/big");
        FAIL() << "no error";
    } catch (const HttpError& e) {
        EXPECT_NE(std::string(e.what()).find("aborted"), std::string::npos) << e.what();
    }
}

}  // namespace
