// TWebDbTool2 against a loopback peer: the event loop keeps running during a request, a second request is
// refused, failures go to the error box with their own texts; and the waiting form's timer.
#include "server/uWebDbTool2.h"

#include "server/ufrmWaiting.h"
#include "tests/server/ServerPeer.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QTimer>

namespace {

using namespace servertest;

// One QApplication for the widget tests, destroyed before the leak check runs.
class AppEnvironment : public ::testing::Environment {
public:
    // argc and argv are static because QApplication keeps references to them for its whole
    // lifetime.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_server";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
    }
    void TearDown() override { delete app; }
    QApplication* app = nullptr;
};
// The environment is registered during static initialisation, so the QApplication exists before
// the first test. gtest owns the environment and runs it.
const auto* const kApp = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

// Runs a nested event loop for ms milliseconds so that pending timers and widget events get
// processed.
void Spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class WebDbTool2 : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        qry.SQL = {u8("select * from kc where did='5'")};
    }
    data::Query qry;
};

TEST_F(WebDbTool2, KeepsTheLoopRunningAndRefusesASecondRequest) {
    // The peer holds its reply back (third value, 1600 ms), which is long enough for the 100 ms
    // ticker to fire at least five times.
    peer.setReply({200, Reply("", {Block("first"), Block("second")}), 1600});
    TWebDbTool2 tool(peer.baseUrl() + "/ro?db=d");
    tool.SetShowWaiting(true);

    int ticks = 0;
    bool busySeen = false, formShown = false;
    data::Query again;
    again.SQL = {u8("select 1 from dual")};
    QTimer ticker;
    // Runs inside OpenSql's wait. It records whether the tool reports Busy and shows the waiting
    // form, and on the second tick it starts another query on the same tool, which must be
    // refused.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        busySeen = busySeen || tool.Busy();
        formShown = formShown || tool.frmWaiting()->isVisible();
        if (ticks == 2) tool.OpenSql(again);  // the second click while the first request runs
    });
    ticker.start(100);
    tool.OpenSql(qry);
    ticker.stop();

    EXPECT_GE(ticks, 5);  // timers fired during the wait
    EXPECT_TRUE(busySeen);
    EXPECT_TRUE(formShown);
    EXPECT_FALSE(tool.Busy());
    EXPECT_EQ(boxes, QStringList{QString::fromUtf16(kQueryRunning)});
    // The refused query shows kQueryRunning once, opens nothing and never reaches the peer.
    EXPECT_FALSE(again.Active());
    EXPECT_EQ(FirstValue(qry), "first");
    // The waiting form ticks every 500 ms, so a 1600 ms wait gives it three ticks.
    EXPECT_GE(tool.frmWaiting()->pb->value(), 2);  // the bar moved
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(peer.requests()[0].target, "/ro?db=d&do=opensql");
    EXPECT_TRUE(Decode(peer.requests()[0]).secondCopy);
    EXPECT_EQ(peer.requests()[0].headers.find("pragma")->second, "no-cache");

    data::DataSet other;
    // SelectResult reads block 2 of the kept reply. There is no block 3, so the data set is left
    // closed.
    tool.SelectResult(2, other);
    EXPECT_EQ(FirstValue(other), "second");
    tool.SelectResult(3, other);
    EXPECT_FALSE(other.Active());

    // The form closes at its first tick after the request.
    Spin(700);
    EXPECT_FALSE(tool.frmWaiting()->isVisible());
}

TEST_F(WebDbTool2, ShowsEveryFailureWithItsOwnTextAndRaisesNothing) {
    struct Case {
        const char* name;
        testsupport::PeerReply reply;
        QString box;
    };
    const std::vector<Case> cases = {
        {"server message", {200, Reply("ORA-01013: 用户请求取消当前的操作")}, u8("ORA-01013: 用户请求取消当前的操作")},
        {"busy page", {200, "<html><title>busy</title>"}, u8("服务器忙，稍候请重试")},
    };
    for (const Case& c : cases) {
        // Files are cleared for each case so the counts below see only this case's files.
        ClearFiles();
        boxes.clear();
        peer.setReply(c.reply);
        TWebDbTool2 tool(peer.baseUrl() + "/ro");
        tool.OpenSql(qry);
        EXPECT_EQ(boxes, QStringList{c.box}) << c.name;
        EXPECT_FALSE(qry.Active()) << c.name;
        EXPECT_FALSE(tool.Busy());
        EXPECT_EQ(Files("log_*.txt").size(), 1) << c.name;
        // The SQL file holds the query text in GBK.
        EXPECT_EQ(Only("sql_*.txt"), gbk("select * from kc where did='5'")) << c.name;
    }

    boxes.clear();
    // An HTTP error shows a box naming the status. A base without a query string gets
    // "?do=opensql".
    peer.setReply({500, "oops"});
    TWebDbTool2 tool(peer.baseUrl() + "/ro");
    tool.OpenSql(qry);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("status 500")) << boxes[0].toStdString();
    EXPECT_EQ(peer.requests().back().target, "/ro?do=opensql");
}

TEST_F(WebDbTool2, ExtinfoMessageAsksForTheUpgrade) {
    peer.setReply({200, Reply("ORA-12899: 列 \"XTRZ\".\"EXTINFO\" 的值太大")});
    TWebDbTool2 tool(peer.baseUrl() + "/ro");
    tool.OpenSql(qry);
    // Unlike other server messages, the EXTINFO overflow calls the upgrade hook instead of the
    // error box.
    EXPECT_EQ(upgradeHints, 1);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(Files("*").isEmpty());
}

TEST_F(WebDbTool2, FreedDuringItsOwnRequestReturnsSafely) {
    peer.setReply({200, Reply("", {Block("late")}), 1500});
    auto* tool = new TWebDbTool2(peer.baseUrl() + "/ro");
    // The timer fires 150 ms into the 1500 ms wait and deletes the tool. OpenSql must return
    // without touching it, and the capture by reference leaves tool null.
    QTimer::singleShot(150, [&] {
        delete tool;
        tool = nullptr;
    });
    tool->OpenSql(qry);
    EXPECT_EQ(tool, nullptr);
    EXPECT_FALSE(qry.Active());
}

TEST(TfrmWaiting, TickAdvancesWrapsAndClosesWhenIdle) {
    TfrmWaiting form;
    EXPECT_EQ(form.windowTitle(), u8("等待服务器返回数据"));
    EXPECT_EQ(form.pb->minimum(), 0);
    EXPECT_EQ(form.pb->maximum(), 100);
    EXPECT_EQ(form.Timer1->interval(), 500);

    form.pb->setValue(5);
    form.Timer1Timer();  // not linked: nothing moves
    EXPECT_EQ(form.pb->value(), 5);

    // A tool with no request running counts as idle.
    TWebDbTool2 idle;
    form.Tool = &idle;
    form.show();
    EXPECT_TRUE(form.Timer1->isActive());
    form.Timer1Timer();
    // Each tick advances the bar by one, so 5 becomes 6. Seeing the idle tool, the same tick also
    // hides the form and stops the timer.
    EXPECT_EQ(form.pb->value(), 6);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Timer1->isActive());
    form.pb->setValue(99);
    form.Timer1Timer();
    // 99 + 1 reaches the maximum of 100 and wraps to 0.
    EXPECT_EQ(form.pb->value(), 0);
}

}  // namespace
