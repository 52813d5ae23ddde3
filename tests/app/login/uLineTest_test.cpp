// The line test: averages truncated to whole milliseconds, the advice (a tie recommends telecom), no
// verdict short of 64 replies per line; the dialog's timer and radio buttons; one real ICMP exchange.
#include "app/login/uLineTest.h"
#include "app/login/ufrmLogin.h"

#include "common/Settings.h"
#include "platform/net/IcmpEcho.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

namespace {

// Replies in turn from a script: each entry is a round trip, or -1 for a time-out.
EchoSource Scripted(std::vector<int> telecom, std::vector<int> mobile, QString telecomAddress = "10.0.0.1",
                    QString mobileAddress = "10.0.0.2")
{
    // The scripts and their positions sit behind shared pointers because the lambda captures by
    // value and is copied, yet every call must advance the same positions.
    auto t = std::make_shared<std::vector<int>>(std::move(telecom));
    auto m = std::make_shared<std::vector<int>>(std::move(mobile));
    auto ti = std::make_shared<size_t>(0), mi = std::make_shared<size_t>(0);
    return [=](const QString& address) {
        // Only the telecom address reads the telecom script, and only while it has entries left;
        // any other address, or telecom once its script is used up, reads the mobile script.
        const bool isTelecom = address == telecomAddress && *ti < t->size();
        auto& list = isTelecom ? *t : *m;
        auto& i = isTelecom ? *ti : *mi;
        // A call past the end of its script gives -1, which counts as a time-out.
        const int rtt = i < list.size() ? list[i++] : -1;
        // A default LineEcho is a reply that did not arrive.
        return rtt < 0 ? LineEcho{} : LineEcho{true, address, rtt};
    };
}

// 64 round trips summing to total.
std::vector<int> Summing(int total)
{
    // Spreads the remainder over the first entries: 2042 gives 64 × 31 = 1984 plus 58, so 58
    // entries are 32 and 6 are 31, averaging 31.9.
    std::vector<int> v(64, total / 64);
    for (int i = 0; i < total % 64; ++i)
        ++v[size_t(i)];
    return v;
}

TEST(LineTest, AveragesAndAdvice)
{
    // t and m are the expected whole-millisecond averages; mobile is the expected advice.
    struct Case {
        const char* name;
        int telecomTotal, mobileTotal;
        int t, m;
        bool mobile;
    } cases[] = {
        {"31.9 against 31.2 truncate to a tie: telecom", 2042, 1997, 31, 31, false},
        {"mobile faster", 64 * 40, 64 * 20, 40, 20, true},
        {"telecom faster", 64 * 3, 64 * 9, 3, 9, false},
        {"zero round trips", 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLineTest test;
        // Run asks each address in turn through the scripted source, never the network.
        test.Run("10.0.0.1", "10.0.0.2", Scripted(Summing(c.telecomTotal), Summing(c.mobileTotal)));
        const auto v = test.Verdict();
        ASSERT_TRUE(v);
        EXPECT_EQ(v->telecomMs, c.t);
        EXPECT_EQ(v->mobileMs, c.m);
        EXPECT_EQ(v->preferMobile, c.mobile);
        EXPECT_EQ(v->text, QStringLiteral("电信线路ping响应时间:%1ms\r移动线路ping响应时间:%2ms\r\r%3")
                               .arg(c.t)
                               .arg(c.m)
                               .arg(c.mobile ? QStringLiteral("建议选择移动线路") : QStringLiteral("建议选择电信线路")));
    }
}

TEST(LineTest, NoVerdictShortOf64RepliesAndStrayRepliesCountNowhere)
{
    std::vector<int> lost = Summing(64 * 10);
    // One time-out out of 64 leaves 63 telecom replies, which is short of a verdict.
    lost[17] = -1;
    TLineTest test;
    test.Run("10.0.0.1", "10.0.0.2", Scripted(lost, Summing(64 * 10)));
    EXPECT_EQ(test.TelecomCount, 63);
    EXPECT_EQ(test.MobileCount, 64);
    EXPECT_FALSE(test.Verdict());

    test.Reset();
    test.Reply(TLineTest::Line::Telecom, "10.0.0.1", LineEcho{true, "10.9.9.9", 5});
    test.Reply(TLineTest::Line::Mobile, "10.0.0.2", LineEcho{false, "10.0.0.2", 5});
    EXPECT_EQ(test.TelecomCount + test.MobileCount, 0);
}

TEST(LineTest, TwoLinesOnOneAddressEachGetTheirOwnEchoes)
{
    TLineTest test;
    // Both lines share a host and differ by port; since the echo answers with the address it was
    // asked, each reply still matches its own line, 64 each.
    test.Run("127.0.0.1:18899", "127.0.0.1:18900", [](const QString& a) { return LineEcho{true, a, 2}; });
    EXPECT_EQ(test.TelecomCount, 64);
    EXPECT_EQ(test.MobileCount, 64);
    EXPECT_TRUE(test.Verdict());
    // HostWithoutPort drops a trailing port and leaves a plain name untouched.
    EXPECT_EQ(HostWithoutPort("127.0.0.1:18899"), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(HostWithoutPort("tel.example"), QStringLiteral("tel.example"));
}

TEST(LineTest, DialogShowsTheVerdictAtTheTimerAndChecksTheLine)
{
    EnsureQtApp();
    InstallSettings s = InstallSettings::defaults();
    s.TelecomHost = "10.0.0.1";
    s.MobileHost = "10.0.0.2:8899";
    SetSettings(s);
    MessageRecorder boxes;
    TfrmLogin dlg;
    dlg.Echo = Scripted(Summing(64 * 30), Summing(64 * 12));
    // Starting the test only arms the timer; no message is shown before Timer1Timer runs.
    dlg.Button1Click();
    EXPECT_TRUE(dlg.Timer1->isActive());
    EXPECT_TRUE(boxes.boxes().empty());
    // 30 ms against 12 ms means mobile is faster, so the timer stops, an info box advises mobile
    // and the mobile radio button is checked.
    dlg.Timer1Timer();
    EXPECT_FALSE(dlg.Timer1->isActive());
    EXPECT_EQ(boxes.single().kind, ui::MessageKind::Info);
    EXPECT_TRUE(boxes.single().text.endsWith(QStringLiteral("建议选择移动线路")));
    EXPECT_TRUE(dlg.edtyd->isChecked());

    // One lost telecom reply: the timer keeps waiting and nothing is said.
    boxes.clear();
    std::vector<int> lost = Summing(64 * 30);
    // With the first telecom reply lost, telecom has 63 replies, so the timer keeps running and no
    // box appears.
    lost[0] = -1;
    dlg.Echo = Scripted(lost, Summing(64 * 12));
    dlg.Button1Click();
    dlg.Timer1Timer();
    EXPECT_TRUE(dlg.Timer1->isActive());
    EXPECT_TRUE(boxes.boxes().empty());
    SetSettings(InstallSettings::defaults());
}

// Where the system allows ICMP for this user, 127.0.0.1 answers; elsewhere the failure says why.
TEST(IcmpEcho, LoopbackAnswersOrTheRefusalIsClear)
{
    std::unique_ptr<net::IcmpEcho> icmp;
    // Opening the ICMP socket may throw; when it does, the test accepts that only for a non-root
    // user, and only when the message mentions ping_group_range.
    try {
        icmp = std::make_unique<net::IcmpEcho>();
    } catch (const net::IcmpError& e) {
        EXPECT_NE(::geteuid(), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("ping_group_range"), std::string::npos) << e.what();
        return;
    }
    const net::EchoResult r = icmp->ping("127.0.0.1", 2000);
    ASSERT_TRUE(r.replied) << (icmp->raw() ? "raw socket" : "datagram socket");
    EXPECT_EQ(r.from, QStringLiteral("127.0.0.1"));
    EXPECT_GE(r.rttMs, 0);
    EXPECT_LT(r.rttMs, 2000);
    // A name that cannot be resolved throws rather than returning an unanswered result.
    EXPECT_THROW(icmp->ping("no-such-host.invalid"), net::IcmpError);
}

}  // namespace
