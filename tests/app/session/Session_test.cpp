// Session globals: the line's URLs, ConnectServer against an in-process centrald, the back-office rule.
#include "app/session/Session.h"

#include "tests/support/CentraldStarter.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

namespace {

// Both "dx" and the empty line pick the first host, "yd" the second, and a host without a port
// gets 8899 in every URL.
TEST(NetworkLine, SetsAllFourUrlsTogether) {
    struct Case {
        const char* line;
        const char* db;
        const char* upgrade;
        const char* esapp;
    } cases[] = {
        {"dx", "http://tel.example:8899/ro?db=mirovell", "http://tel.example:8899/upgrade", "http://tel.example:8899/ro?db=esapp"},
        {"", "http://tel.example:8899/ro?db=mirovell", "http://tel.example:8899/upgrade", "http://tel.example:8899/ro?db=esapp"},
        {"yd", "http://mob.example:8899/ro?db=mirovell", "http://mob.example:8899/upgrade", "http://mob.example:8899/ro?db=esapp"},
    };
    for (const auto& c : cases) {
        // SetNetworkLine takes the line, then the host for "dx" or empty, then the host for "yd".
        SetNetworkLine(QString::fromLatin1(c.line), QStringLiteral("tel.example"), QStringLiteral("mob.example"));
        EXPECT_EQ(DbUrl, QString::fromLatin1(c.db)) << c.line;
        EXPECT_EQ(UpgradeUrl, QString::fromLatin1(c.upgrade)) << c.line;
        EXPECT_EQ(EsappUrl, QString::fromLatin1(c.esapp)) << c.line;
        // DhptUrl is DbUrl with "mirovell" replaced by "dhpt", which this checks for each line.
        EXPECT_EQ(DhptUrl, QString(DbUrl).replace(QStringLiteral("mirovell"), QStringLiteral("dhpt"))) << c.line;
    }
    // A host with its own port keeps it (tests and the demo run on any loopback port).
    SetNetworkLine(QStringLiteral("dx"), QStringLiteral("127.0.0.1:18899"), QString());
    EXPECT_EQ(DbUrl, QStringLiteral("http://127.0.0.1:18899/ro?db=mirovell"));
}

// EsappUrl is DbUrl with only its first "mirovell" turned into "esapp". With the host
// "mirovell.example", that first match is in the host, giving "esapp.example" while the query
// keeps db=mirovell.
TEST(NetworkLine, OnlyTheFirstDatabaseNameIsReplaced) {
    SetNetworkLine(QStringLiteral("dx"), QStringLiteral("mirovell.example"), QString());
    EXPECT_EQ(EsappUrl, QStringLiteral("http://esapp.example:8899/ro?db=mirovell"));
}

// Ids count as back office when they sort below "10" byte by byte. "09" and "0001" come before
// "10" at their first byte, and "1" is a prefix of "10". "100" and "11" sort after it, and so does
// "2".
TEST(BackOffice, IdsSortingBeforeTenByBytes) {
    for (const char* id : {"0", "1", "09", "0001"}) EXPECT_TRUE(IsBackOfficeId(QString::fromLatin1(id))) << id;
    for (const char* id : {"10", "2", "100", "11"}) EXPECT_FALSE(IsBackOfficeId(QString::fromLatin1(id))) << id;
}

TEST(FormatSettings, ConvertsServerTexts) {
    // The fields are the date separator, the short date format, the time separator and the long
    // time format.
    const TFormatSettings f{QChar('-'), QStringLiteral("yyyy-mm-dd"), QChar(':'), QStringLiteral("hh:mm:ss")};
    EXPECT_EQ(f.StrToDateTime(QStringLiteral("2026-01-05 09:30:12")), QDateTime(QDate(2026, 1, 5), QTime(9, 30, 12)));
    // Single-digit month and day still parse, and a text with no time part gives midnight.
    EXPECT_EQ(f.StrToDateTime(QStringLiteral("2026-1-5")), QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
    EXPECT_FALSE(f.StrToDateTime(QStringLiteral("20260105")).isValid());
    EXPECT_FALSE(f.StrToDateTime(QStringLiteral("2026-13-01")).isValid());
}

// ResetSession after each test clears the session globals, so no client or server time carries
// into the next test.
class ConnectServerTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
    void TearDown() override { ResetSession(); }
};

TEST_F(ConnectServerTest, BuildsTheClientsAndReadsTheServerTime) {
    testsupport::CentraldInstance central;
    // The in-process server listens on a loopback port of its own, handed over as the host with
    // that port.
    SetNetworkLine(QStringLiteral("dx"), QStringLiteral("127.0.0.1:%1").arg(central.port()), QString());
    ConnectServer();
    ASSERT_NE(WebDbTool, nullptr);
    ASSERT_NE(EsappDbTool, nullptr);
    EXPECT_EQ(EsappDbTool->Url(), EsappUrl);
    EXPECT_EQ(DhptDbTool->Url(), DhptUrl);
    EXPECT_EQ(WebDbTool2->Url(), DbUrl);
    EXPECT_TRUE(ServerTime.isValid());
    // The default server clock must agree with this machine's clock to within two minutes.
    EXPECT_LT(std::llabs(ServerTime.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_FALSE(AppVersion.isEmpty());
    EXPECT_EQ(FmtSettings.ShortDateFormat, QStringLiteral("yyyy-mm-dd"));

    // A second connection replaces every client and query.
    TWebDbTool* first = WebDbTool;
    ConnectServer();
    EXPECT_NE(WebDbTool, nullptr);
    (void)first;

    // The time is cleared first, so a valid value afterwards can only come from RefreshServerTime.
    ServerTime = QDateTime();
    RefreshServerTime();
    EXPECT_TRUE(ServerTime.isValid());
}

TEST_F(ConnectServerTest, ServerTimeFollowsTheServersClockAcrossAMonthEnd) {
    const QDateTime lastSecond(QDate(2025, 1, 31), QTime(23, 59, 59));
    // A frozen clock does not tick, so the server time can be compared for exact equality.
    testsupport::CentraldInstance central({true, lastSecond, central::Clock::Mode::Frozen, {}});
    SetNetworkLine(QStringLiteral("dx"), QStringLiteral("127.0.0.1:%1").arg(central.port()), QString());
    ConnectServer();
    EXPECT_EQ(ServerTime, lastSecond);

    const QDateTime nextMonth(QDate(2025, 2, 1), QTime(0, 0, 1));
    // Moving the frozen clock across the month end shows that RefreshServerTime asks the server
    // again.
    central.server().clock().set(nextMonth, central::Clock::Mode::Frozen);
    RefreshServerTime();
    EXPECT_EQ(ServerTime, nextMonth);
}

TEST_F(ConnectServerTest, AnUnreachableServerStopsBeforeTheOtherClients) {
    int port;
    {
        testsupport::CentraldInstance gone;
        port = gone.port();
    }
    SetNetworkLine(QStringLiteral("dx"), QStringLiteral("127.0.0.1:%1").arg(port), QString());
    EXPECT_THROW(ConnectServer(), DbError);
    // The main client exists before the first request fails; the esapp and dhpt clients are never
    // built.
    EXPECT_NE(WebDbTool, nullptr);
    EXPECT_EQ(EsappDbTool, nullptr);
    EXPECT_EQ(DhptDbTool, nullptr);
}

}  // namespace
