// The main window against an in-process centrald: page model, session refresh, re-login and lock, timers on
// a manual clock, exit, column menu and template downloads.
#include "forms/main/ufrmMain.h"

#include "common/Settings.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/ufrmBaseVouch.h"
#include "forms/main/ufrmMyHomePage.h"
#include "platform/os/FileVersion.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GroupBar.h"
#include "platform/workbook/Workbook.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A registered frame that counts constructions and initialize calls, so a test can prove that
// reopening a page builds nothing. The counters are static and shared by every window, so tests
// reset them before use.
class TfrmTestList : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTestList(QWidget* owner) : QWidget(owner) { ++created; }
    void initialize() { ++initialized; }
    static inline int created = 0;
    static inline int initialized = 0;
};

// Construction succeeds but initialize throws DbError, so the page has to be removed after the
// frame already exists.
class TfrmTestFails : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTestFails(QWidget* owner) : QWidget(owner) {}
    void initialize() { throw DbError(QString::fromUtf16(kNetworkFault)); }
};

namespace {

// Counts calls of the free callback registered for the TfrmSelectTest picker. Re-login and
// confirmed exit raise it, while lock and cancelled actions leave it unchanged.
int g_pickersFreed = 0;

// One in-process server for the whole suite. Each test starts logged in as JXS01/999 with its own
// working folder and a recorder in place of the notice form.
class MainWindowTest : public ::testing::Test {
protected:
    // Registering the test frames once lets OpenPage build TfrmTestList and TfrmTestFails by class
    // name.
    static void SetUpTestSuite()
    {
        EnsureQtApp();
        server_ = new testsupport::CentraldInstance;
        RegisterFrame<TfrmTestList>();
        RegisterFrame<TfrmTestFails>();
    }
    static void TearDownTestSuite()
    {
        // Clears the session before the server it was logged into is deleted.
        ResetSession();
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        // Each test gets its own temporary working folder, and TearDown sets it back to empty.
        TWebDbTool::SetWorkingFolder(work_.path());
        // A fresh login before every test, because several tests leave the session logged in as
        // another company.
        login("JXS01", "999");
        RegisterPicker(QStringLiteral("TfrmSelectTest"), [] { ++g_pickersFreed; });
        // Reset after registering, so each test counts only its own frees.
        g_pickersFreed = 0;
        // The previous ShowNoticeForm is saved and restored in TearDown. Meanwhile, the
        // replacement only records each notice's title.
        previousNotice_ = ShowNoticeForm;
        ShowNoticeForm = [this](const QString& bt, const QString&) { notices_ << bt; };
    }
    void TearDown() override
    {
        ShowNoticeForm = previousNotice_;
        TWebDbTool::SetWorkingFolder({});
    }
    testsupport::CentraldInstance& server() { return *server_; }
    // A demo login; ServerVersion is left empty so that no upgrade hint interferes.
    void login(const QString& company, const QString& op)
    {
        // Keyed company/op. An unlisted pair gets an empty password from value(), and the login
        // ASSERT then fails.
        static const QHash<QString, QString> passwords{{"0/999", "admin888"}, {"1/999", "123456"},
                                                       {"WK01/999", "wk2026"}, {"JXS01/999", "jxs1001"}};
        ASSERT_EQ(testsupport::LoginAs(*server_, company, op, passwords.value(company + u'/' + op)), QString());
        ServerVersion.clear();
    }

    // Static inline, so the static suite functions and every test instance share the one server.
    static inline testsupport::CentraldInstance* server_ = nullptr;
    QTemporaryDir work_;
    QStringList notices_;
    std::function<void(const QString&, const QString&)> previousNotice_;
};

// Captions of all pages in tab order, the home page first.
QStringList pageCaptions(const TfrmMain& w)
{
    QStringList out;
    for (int i = 0; i < w.pgmain->PageCount(); ++i)
        out << w.pgmain->Pages(i)->Caption();
    return out;
}

}  // namespace

TEST_F(MainWindowTest, ReopeningAPageActivatesItAndCreatesNothing)
{
    TfrmMain w;
    // Constructing the window sets the global frmMain.
    EXPECT_EQ(frmMain, &w);
    ASSERT_EQ(pageCaptions(w), QStringList{QStringLiteral("主页")});
    // The counters are static and may hold counts from an earlier window.
    TfrmTestList::created = TfrmTestList::initialized = 0;

    QWidget* frame = w.OpenPage("TfrmTestList", QStringLiteral("测试页"));
    EXPECT_EQ(TfrmTestList::created, 1);
    EXPECT_EQ(TfrmTestList::initialized, 1);
    TTabSheet* sheet = w.pgmain->ActivePage();
    EXPECT_EQ(frame->parentWidget(), sheet);
    EXPECT_EQ(sheet->Hint, "TfrmTestList");
    w.OpenPage("TfrmCk", QStringLiteral("仓库管理"));  // not built: a placeholder page
    EXPECT_EQ(FrameClassName(w.pgmain->ActivePage()->Frame()), "TfrmNotBuilt");
    EXPECT_EQ(w.pgmain->ActivePage()->Hint, "TfrmCk");

    // An open page is found by class name regardless of letter case. Its frame is returned and
    // activated, the new title is ignored and nothing is constructed.
    EXPECT_EQ(w.OpenPage("TFRMTESTLIST", QStringLiteral("别的标题")), frame);
    EXPECT_EQ(w.pgmain->ActivePage(), sheet);
    EXPECT_EQ(TfrmTestList::created, 1);
    w.OpenPage("tfrmck", QStringLiteral("x"));
    // Lower-case tfrmck reaches the placeholder page opened above, at index 2.
    EXPECT_EQ(w.pgmain->currentIndex(), 2);
    EXPECT_EQ(pageCaptions(w), (QStringList{QStringLiteral("主页"), QStringLiteral("测试页"), QStringLiteral("仓库管理")}));
    EXPECT_FALSE(w.FindPage("TfrmNothing"));

    // Different classes, different pages, even when the titles read alike.
    w.ItemClick(*FindCatalogItem(QStringLiteral("已发货产品查询")));
    // Pages are keyed by class: 已发货产品查询 opens TfrmFhtzd captioned 发货通知单, and 发货通知单 opens
    // TfrmTzdList. Two tabs therefore read alike.
    w.ItemClick(*FindCatalogItem(QStringLiteral("发货通知单")));
    // The tab takes the item's PageTitle, 医院信息, not its caption 医院档案.
    w.ItemClick(*FindCatalogItem(QStringLiteral("医院档案")));
    EXPECT_EQ(pageCaptions(w).mid(3), (QStringList{QStringLiteral("发货通知单"), QStringLiteral("发货通知单"),
                                                   QStringLiteral("医院信息")}));
    // Openers without an item share the page of their class.
    EXPECT_TRUE(w.RunOpener("Show_KcTjb"));
    // An opener name without a catalogue item still opens a page, keyed by its class. An unknown
    // opener name returns false.
    EXPECT_EQ(w.pgmain->ActivePage()->Hint, "TfrmKcTjb");
    EXPECT_FALSE(w.RunOpener("Show_Nothing"));
}

TEST_F(MainWindowTest, AFrameWhoseSetUpFailsLeavesNoEmptyPage)
{
    TfrmMain w;
    EXPECT_THROW(w.OpenPage("TfrmTestFails", "x"), DbError);
    // The throw leaves only the home page, so no empty tab remains.
    EXPECT_EQ(w.pgmain->PageCount(), 1);
    w.BarItem(QStringLiteral("仓库设置"))->click();  // a click on the bar opens the item's page
    EXPECT_EQ(w.pgmain->ActivePage()->Caption(), QStringLiteral("仓库管理"));
}

TEST_F(MainWindowTest, ClosingPagesByButtonAndDoubleClick)
{
    TfrmMain w;
    for (const char* cls : {"TfrmA", "TfrmB", "TfrmC"})
        w.OpenPage(cls, cls);
    w.pgmain->setCurrentIndex(2);
    // Only the active tab shows its close button.
    for (int i = 0; i < w.pgmain->PageCount(); ++i) {
        QWidget* b = w.pgmain->tabBar()->tabButton(i, QTabBar::RightSide);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(!b->isHidden(), i == 2) << i;
    }

    emit w.pgmain->tabCloseRequested(2);  // the active tab's close button
    EXPECT_EQ(pageCaptions(w), (QStringList{QStringLiteral("主页"), "TfrmA", "TfrmC"}));
    EXPECT_EQ(w.pgmain->currentIndex(), 1);  // the tab before it

    w.pgmain->setCurrentIndex(0);
    EXPECT_FALSE(w.pgmainClose());  // the home page stays
    // A double click on the home page leaves it too.
    w.pgmainDblClick();
    EXPECT_EQ(w.pgmain->PageCount(), 3);

    w.pgmain->setCurrentIndex(1);
    w.pgmainDblClick();  // the page that takes its index becomes active
    EXPECT_EQ(pageCaptions(w), (QStringList{QStringLiteral("主页"), "TfrmC"}));
    EXPECT_EQ(w.pgmain->currentIndex(), 1);
    w.pgmainDblClick();  // the last page: the new last one
    EXPECT_EQ(w.pgmain->currentIndex(), 0);

    // Deleting the home sheet directly is the way to reach a window whose only page can be closed.
    delete w.pgmain->Pages(0);
    w.OpenPage("TfrmA", "TfrmA");
    w.pgmainDblClick();  // the only page
    EXPECT_EQ(w.pgmain->PageCount(), 0);
    EXPECT_EQ(w.pgmain->ActivePage(), nullptr);
    // With no pages left, double click does nothing and close reports false.
    w.pgmainDblClick();
    EXPECT_FALSE(w.pgmainClose());
}

TEST_F(MainWindowTest, RefreshFillsTheStatusPanesAndStartsTheTimers)
{
    TfrmMain w;
    w.RefreshSession();
    EXPECT_EQ(w.lblGsmc->text(), QStringLiteral("杭州医疗器械有限公司【JXS01】"));
    EXPECT_EQ(w.lblGsbm->text(), QStringLiteral("杭州管理员【999】"));
    EXPECT_EQ(w.lblVersion->text(), QStringLiteral("程序版本:") + AppVersion);
    EXPECT_FALSE(w.btnAbout->isHidden());
    EXPECT_TRUE(w.Timer1->Enabled());
    // Timer1's 2000 ms matches the two-second delay of the notice and approval checks tested
    // below.
    EXPECT_EQ(w.Timer1->Interval(), 2000);
    EXPECT_TRUE(w.Timer2->Enabled());
    EXPECT_EQ(w.Timer2->Interval(), 1800000);
    // Refresh leaves every group folded.
    for (const ui::GroupBarGroup* g : w.main_bar->Groups())
        EXPECT_FALSE(g->Opened());
}

TEST_F(MainWindowTest, AnOutdatedClientGetsTheUpgradeHintAndNoTimers)
{
    struct Row {
        QString serverVersion;
        bool hint;
    };
    const Row rows[] = {{QStringLiteral("9.9.9.9"), true},
                        {os::GetFileVersion(QCoreApplication::applicationFilePath()), false},
                        {QString(), false}};
    for (const Row& r : rows) {
        TfrmMain w;
        int hints = 0;
        w.UpdateHint = [&] { ++hints; };
        ServerVersion = r.serverVersion;
        w.RefreshSession();
        EXPECT_EQ(hints, r.hint ? 1 : 0) << r.serverVersion.toStdString();
        EXPECT_EQ(w.Timer1->Enabled(), !r.hint);
    }
    // The global is cleared so later tests see no version.
    ServerVersion.clear();
}

TEST_F(MainWindowTest, AFailedRightsRequestStopsAfterThePagesWereFreed)
{
    TfrmMain w;
    w.RefreshSession();
    QPointer<QWidget> page = w.OpenPage("TfrmA", "TfrmA");
    // The session now belongs to WK01, but the window still shows the bar built for JXS01.
    login("WK01", "999");
    const QString url = WebDbTool->Url();
    // The rights request now goes to another URL and throws DbError. The original URL is restored
    // before the checks so that later tests reach the server.
    WebDbTool->SetUrl(QStringLiteral("http://127.0.0.1:1/ro?db=mirovell"));
    EXPECT_THROW(w.RefreshSession(), DbError);
    WebDbTool->SetUrl(url);
    // The page was freed before the failing request.
    EXPECT_TRUE(page.isNull());
    // The bar is unchanged from JXS01: 发货单 keeps its caption and 外库调出单 stays hidden.
    EXPECT_EQ(w.BarItem(QStringLiteral("发货单"))->Caption(), QStringLiteral("发货单"));  // the bar as it was
    EXPECT_FALSE(w.BarItem(QStringLiteral("外库调出单"))->Visible());
}

TEST_F(MainWindowTest, ReloginFreesEveryPageAndThePickersLockKeepsThem)
{
    TfrmMain w;
    w.RefreshSession();
    g_pickersFreed = 0;
    QPointer<QWidget> page = w.OpenPage("TfrmTestList", "t");
    std::vector<bool> modes;
    std::deque<bool> answers;
    // Records the lock flag of each call and answers from the queue. The queue must hold an answer
    // for every call, because front() on an empty deque is undefined.
    w.LoginDialog = [&](bool lock) {
        modes.push_back(lock);
        const bool ok = answers.front();
        answers.pop_front();
        return ok;
    };

    // Lock repeats the dialog until it returns true, so three answers give three calls, each in
    // lock mode.
    answers = {false, false, true};
    w.lblLockClick();  // shown again until it succeeds
    EXPECT_EQ(modes, (std::vector<bool>{true, true, true}));
    // Lock keeps open pages and pickers.
    EXPECT_FALSE(page.isNull());
    EXPECT_EQ(g_pickersFreed, 0);

    modes.clear();
    answers = {false};
    w.lblReloginClick();  // cancelled: nothing changes
    EXPECT_EQ(modes, std::vector<bool>{false});
    EXPECT_FALSE(page.isNull());

    // The dialog logs in as WK01, so the window refreshes for a different company. It frees every
    // page and picker and rebuilds the bar, the caption and the poll interval.
    w.LoginDialog = [&](bool lock) {
        modes.push_back(lock);
        login("WK01", "999");
        return true;
    };
    w.lblReloginClick();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(g_pickersFreed, 1);
    EXPECT_EQ(pageCaptions(w), QStringList{QStringLiteral("主页")});
    EXPECT_EQ(w.lblGsmc->text(), QStringLiteral("华东外库【WK01】"));
    EXPECT_EQ(w.BarItem(QStringLiteral("发货单"))->Caption(), QStringLiteral("随货单"));
    EXPECT_EQ(w.Timer2->Interval(), 450000);
    w.BarItem(QStringLiteral("发货单"))->click();
    // The page opened from the item takes the item's displayed caption.
    EXPECT_EQ(w.pgmain->ActivePage()->Caption(), QStringLiteral("随货单"));

    w.LoginDialog = [&](bool) {
        login("JXS01", "999");
        return true;
    };
    w.lblReloginClick();  // another kind of company: the caption and the poll come back
    EXPECT_EQ(w.BarItem(QStringLiteral("发货单"))->Caption(), QStringLiteral("发货单"));
    EXPECT_EQ(w.Timer2->Interval(), 1800000);
}

TEST_F(MainWindowTest, LockShowsTheLoginDialogWithOnlyThePasswordOpen)
{
    TfrmMain w;
    w.RefreshSession();
    QPointer<QWidget> page = w.OpenPage("TfrmTestList", "t");
    MessageRecorder rec;
    bool seen = false;
    // Queued with zero delay, so it runs inside the modal loop of the dialog that lblLockClick
    // opens.
    QTimer::singleShot(0, [&] {
        TfrmLogin* dialog = nullptr;
        // The visible TfrmLogin among the top-level widgets is the open dialog.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TfrmLogin*>(top); d && d->isVisible())
                dialog = d;
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_TRUE(dialog->BtnCancel->isHidden());
        EXPECT_FALSE(dialog->edtJxsbm->isEnabled());
        EXPECT_FALSE(dialog->edtczybm->isEnabled());
        EXPECT_EQ(dialog->edtJxsbm->text(), "JXS01");
        dialog->edtDLMM->setText("jxs1001");
        // An empty return is a successful login, which closes the dialog and lets lblLockClick
        // return.
        EXPECT_EQ(dialog->BtnLoginClick(), QString());
    });
    w.lblLockClick();  // the real dialog
    EXPECT_TRUE(seen);
    EXPECT_FALSE(page.isNull());
    // No message box appeared during the lock.
    EXPECT_TRUE(rec.boxes().empty());
}

TEST_F(MainWindowTest, NoticeTwoSecondsAfterLoginAndReloginNeverAfterLock)
{
    // Ids as the sequence gives them: the newest has one digit more than the one before it.
    server().exec("mirovell", "insert into tzgg (id, bt, nr, scbz) values ('999999', '旧通知', 'a', 0);"
                              "insert into tzgg (id, bt, nr, scbz) values ('1000000', '新通知', 'b', 0);"
                              "insert into tzgg (id, bt, nr, scbz) values ('1000001', '已删除', 'c', 1);");
    // The window's timers count on this clock, so Advance fires them without real waiting.
    ManualClock clock;
    TfrmMain w;
    w.LoginDialog = [](bool) { return true; };
    w.RefreshSession();
    clock.Advance(1999);
    EXPECT_TRUE(notices_.isEmpty());
    clock.Advance(1);
    // As text, '999999' sorts after '1000000', yet 新通知 is the one shown. The deleted notice with
    // the highest id is skipped.
    EXPECT_EQ(notices_, QStringList{QStringLiteral("新通知")});
    clock.Advance(60000);
    EXPECT_EQ(notices_.size(), 1);  // one shot

    w.lblReloginClick();
    clock.Advance(2000);
    EXPECT_EQ(notices_.size(), 2);
    // After a lock no notice follows, however long the clock runs.
    w.lblLockClick();
    clock.Advance(10000);
    EXPECT_EQ(notices_.size(), 2);

    // quote() turns each live id into an SQL literal, so the list can be pasted into the in clause
    // that restores them.
    const QString live = server().scalar("mirovell", "select group_concat(quote(id)) from tzgg where scbz=0");
    // With every notice marked deleted, a re-login has nothing to show.
    server().exec("mirovell", "update tzgg set scbz=1");
    w.lblReloginClick();
    clock.Advance(2000);
    EXPECT_EQ(notices_.size(), 2);  // no live notice: nothing shown
    // Removes the inserted rows and restores the notices that were live before.
    server().exec("mirovell", "delete from tzgg where id in ('999999','1000000','1000001');"
                              "update tzgg set scbz=0 where id in (" + live + ")");
}

TEST_F(MainWindowTest, ApprovalReminderOnlyForTheHeadOfficeAdministrator)
{
    // A pending discount row for dealer 200, the condition for the reminder.
    server().exec("mirovell", "insert into dealer_abczk (did, abc, zk, dszk) values ('200', 'ZZ', 0.9, 0.8)");
    struct Row {
        const char* company;
        const char* op;
        bool reminded;
    };
    // Only the head office administrator 0/999 gets the reminder; JXS01 and company 1 do not.
    for (const Row& r : {Row{"0", "999", true}, Row{"JXS01", "999", false}, Row{"1", "999", false}}) {
        ManualClock clock;
        TfrmMain w;
        login(r.company, r.op);
        w.RefreshSession();
        // Created after the refresh, so it records only what the two-second tick shows.
        MessageRecorder rec;
        clock.Advance(2000);
        EXPECT_EQ(rec.texts().contains(QStringLiteral("经销商有待审价格（折扣），请到“经销商管理”审核！")), r.reminded)
            << r.company;
    }
    server().exec("mirovell", "delete from dealer_abczk where did='200' and abc='ZZ'");
}

TEST_F(MainWindowTest, PollsTheServerTimeAndRemindsOutsideWarehousesOfNewOrders)
{
    ManualClock clock;
    TfrmMain w;
    login("WK01", "999");
    w.RefreshSession();
    clock.Advance(2000);  // the notice's own request is done
    // An open order (ddzt 0) whose sjdid is WK01's dealer id, 100.
    server().exec("mirovell", "insert into dd (id, did, sjdid, bm, ddzt) values ('900', '200', '100', 'DD900', 0)");

    // A reply already held in WebDbTool before the tick. The later SelectResult on it checks that
    // the poll used a request of its own.
    data::Query held;
    held.SQL = QStringList{"select 'first' x from dual", "select 'second' y from dual"};
    WebDbTool->OpenSql(held);
    // Invalidated so the poll's fetch is visible.
    ServerTime = QDateTime();
    MessageRecorder rec;
    // The poll counts from the refresh. With 2000 ms already spent, 450000 - 2000 - 1 stops one
    // millisecond short of the tick.
    clock.Advance(450000 - 2000 - 1);
    EXPECT_FALSE(ServerTime.isValid());
    clock.Advance(1);
    EXPECT_TRUE(ServerTime.isValid());
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("您有新的订单，请及时处理！")});
    clock.Advance(450000);
    EXPECT_EQ(rec.texts().size(), 2);  // again while such orders exist

    data::Query second;
    WebDbTool->SelectResult(2, second);  // the tick left WebDbTool's reply alone
    EXPECT_EQ(second.FieldByName(u"y").AsString(), "second");

    // Once the order is no longer open, the next poll shows no reminder.
    server().exec("mirovell", "update dd set ddzt=1 where id='900'");
    clock.Advance(450000);
    EXPECT_EQ(rec.texts().size(), 2);

    login("JXS01", "999");  // a dealer polls every 30 minutes, without the reminder
    server().exec("mirovell", "update dd set ddzt=0 where id='900'");
    w.LoginDialog = [](bool) { return true; };
    w.lblReloginClick();
    ServerTime = QDateTime();
    // A dealer's 1800000 ms poll does not fire at 450000, and fires after the remaining 1350000.
    clock.Advance(450000);
    EXPECT_FALSE(ServerTime.isValid());
    clock.Advance(1800000 - 450000);
    EXPECT_TRUE(ServerTime.isValid());
    EXPECT_EQ(rec.texts().size(), 2);
    server().exec("mirovell", "delete from dd where id='900'");
}

TEST_F(MainWindowTest, ExitAsksAndFreesThePickersOnlyOnYes)
{
    TfrmMain w;
    w.OpenPage("TfrmA", "TfrmA");
    MessageRecorder rec;
    // Answering no makes close() return false and keeps the pages and pickers.
    rec.answer({false});
    EXPECT_FALSE(w.close());
    EXPECT_EQ(rec.single().text, QStringLiteral("是否确认退出系统？"));
    EXPECT_EQ(w.pgmain->PageCount(), 2);
    EXPECT_EQ(g_pickersFreed, 0);
    rec.answer({true});
    // Only the confirmed exit frees the pickers.
    w.SystemExit();
    EXPECT_EQ(g_pickersFreed, 1);
}

TEST_F(MainWindowTest, ColumnMenuShowsOrHidesTheColumnAndStoresIt)
{
    // A stored row for user 200 with column bm hidden and 30 wide.
    server().exec("mirovell", "insert into userdict (ryid, dictkey, fldname, visible, width) values ('200', 'T_LIST', 'bm', 0, 30)");
    TfrmMain w;
    ui::DBGrid grid;
    grid.Hint = "T_LIST";
    ui::GridColumn c;
    c.FieldName = "bm";
    c.Visible = false;
    c.Width = 30;
    grid.AddColumn(c);
    QAction item;
    item.setData(QStringLiteral("bm"));
    item.setCheckable(true);
    const auto stored = [&] {
        return server().scalar("mirovell", "select visible from userdict where ryid='200' and dictkey='T_LIST' and fldname='bm'");
    };

    item.setChecked(true);
    // The window installs ColumnMenuHandler as the hook the grid set-up calls.
    ASSERT_TRUE(ColumnMenuHandler);
    ColumnMenuHandler(&item, &grid);  // the hook the grid set-up calls
    EXPECT_TRUE(grid.Columns()[0].Visible);
    // Showing the column sets its width to 100 and stores visible as 1.
    EXPECT_EQ(grid.Columns()[0].Width, 100);
    EXPECT_EQ(stored(), "1");
    item.setChecked(false);
    // The window's own method takes the same path and stores 0.
    w.ColumnMenuClick(&item, &grid);
    EXPECT_FALSE(grid.Columns()[0].Visible);
    EXPECT_EQ(stored(), "0");
    server().exec("mirovell", "delete from userdict where dictkey='T_LIST'");
}

TEST_F(MainWindowTest, TemplateDownloadsProposeTheirNamesAndFetchTheServerFile)
{
    // The demo store holds every template under the template folder.
    const QString folder = server().root() + QStringLiteral("/files/D/QXRT_UPLOADS/imp_template/");
    struct Row {
        const char* item;
        const char16_t* proposed;
        const char16_t* serverFile;
        const char16_t* header;  // the template's first row
    };
    // For each item: its object name, the name proposed in the save dialog, the file fetched from
    // the server and the header row. N37, N34 and N35 all fetch 导入格式.xlsx under different proposed
    // names.
    const Row rows[] = {
        {"N10", u"库存期初导入模板.xlsx", u"库存期初导入模板.xlsx", u"条码|数量"},
        {"N37", u"库存期初导入模板.xlsx", u"导入格式.xlsx", u"产品编码|批号|数量"},
        {"N34", u"收货单导入模板.xlsx", u"导入格式.xlsx", u"产品编码|批号|数量"},
        {"N40", u"收货单导入模板(条码).xlsx", u"库存期初导入模板.xlsx", u"条码|数量"},
        {"N35", u"发货单导入模板.xlsx", u"导入格式.xlsx", u"产品编码|批号|数量"},
        {"N38", u"发货单导入模板(条码).xlsx", u"库存期初导入模板.xlsx", u"条码|数量"},
        {"N36", u"订单导入模板.xlsx", u"订单导入表.xlsx", u"产品编码|数量"},
        {"N39", u"盘点单导入模板(条码).xlsx", u"盘点单导入模板(条码).xlsx", u"条码|数量"},
    };
    TfrmMain w;
    ASSERT_EQ(w.TemplateItems.size(), std::size(rows));
    QTemporaryDir out;
    QString proposed;
    // Records the proposed name and redirects the save to a temporary file.
    w.sd.OnExecute = [&](TFileDialog& d) {
        proposed = d.FileName;
        d.FileName = out.filePath("t.xlsx");
        return true;
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].item);
        // Removed first, so a file left by the previous row cannot pass.
        QFile::remove(out.filePath("t.xlsx"));
        QAction* item = w.TemplateItems[i];
        EXPECT_EQ(item->objectName(), rows[i].item);
        MessageRecorder rec;
        item->trigger();
        EXPECT_EQ(proposed, QString::fromUtf16(rows[i].proposed));
        QFile got(out.filePath("t.xlsx")), stored(folder + QString::fromUtf16(rows[i].serverFile));
        ASSERT_TRUE(got.open(QIODevice::ReadOnly));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        // The saved file must match the server's copy byte for byte.
        EXPECT_EQ(got.readAll(), stored.readAll());
        EXPECT_TRUE(rec.boxes().empty());
        const workbook::Sheet sheet = workbook::Workbook::Load(out.filePath("t.xlsx")).Sheets(0);
        QStringList header;
        // Cells of row 0 are joined with | up to the last column, and the template holds that one
        // row only.
        for (int c = 0; c <= sheet.LastCol(); ++c) header << sheet.Cells(0, c).text;
        EXPECT_EQ(header.join(u'|'), QString::fromUtf16(rows[i].header));
        EXPECT_EQ(sheet.RowCount(), 1);
    }
    // A template missing on the server: the network fault, no file.
    ASSERT_TRUE(QFile::rename(folder + QStringLiteral("订单导入表.xlsx"), folder + QStringLiteral("订单导入表.bak")));
    {
        QFile::remove(out.filePath("t.xlsx"));
        MessageRecorder rec;
        // Index 6 is N36, the item that fetches the renamed 订单导入表.xlsx.
        w.TemplateItems[6]->trigger();
        EXPECT_FALSE(QFile::exists(out.filePath("t.xlsx")));
        EXPECT_EQ(rec.single().text, QString::fromUtf16(kNetworkFault));
    }
    ASSERT_TRUE(QFile::rename(folder + QStringLiteral("订单导入表.bak"), folder + QStringLiteral("订单导入表.xlsx")));
    // The server log line count before the cancelled trigger. An unchanged count after it shows
    // that nothing was requested.
    const int before = server().logLines().size();
    w.sd.OnExecute = [](TFileDialog&) { return false; };  // cancelled: nothing fetched
    w.TemplateItems[0]->trigger();
    EXPECT_EQ(server().logLines().size(), before);
}

// The window as a user sees it after a demo login, two pages opened and the stock group unfolded. With
// VAMORU_SCREENSHOT_DIR set the picture is saved there as mainwindow.png (the README's screenshot).
TEST_F(MainWindowTest, WhereMaximisingHasNoEffectTheWindowTakesTheAvailableScreen)
{
    TfrmMain w;
    w.show();
    QApplication::processEvents();
    const QRect available = w.screen()->availableGeometry();
    // What a display without a window manager leaves of the maximised window: the state is asked for, the
    // size is the layout's own.
    w.setWindowState(Qt::WindowNoState);
    w.resize(581, 274);
    QApplication::processEvents();
    // Sets the maximised flag without resizing, as a display without a window manager would leave
    // it.
    w.overrideWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(w.windowState() & Qt::WindowMaximized);
    // The window is resized to the available screen, the splitter's first pane gets at least 177
    // and the status bar stays visible.
    w.FillScreenIfNotMaximized();
    EXPECT_EQ(w.frameGeometry().size(), available.size());
    EXPECT_GE(w.RzSplitter1->sizes().value(0), 177);
    EXPECT_TRUE(w.statusBar()->isVisible());

    w.setWindowState(Qt::WindowNoState);  // a window the user sized himself stays as it is
    w.resize(640, 400);
    // A window that is not maximised keeps its size.
    w.FillScreenIfNotMaximized();
    EXPECT_EQ(w.size(), QSize(640, 400));
    w.hide();
}

TEST_F(MainWindowTest, ScreenshotAfterADemoLogin)
{
    TfrmMain w;
    w.setWindowState(Qt::WindowNoState);  // a fixed size instead of the screen's
    w.resize(1280, 800);
    w.show();  // the first show runs the session refresh
    w.BarItem(QStringLiteral("收货单"))->click();
    w.BarItem(QStringLiteral("发货单"))->click();
    // Groups are unfolded by name so the picture shows their items.
    w.main_bar->FindGroup("RzGroup4")->SetOpened(true);
    w.main_bar->FindGroup("RzGroup3")->SetOpened(true);
    QApplication::processEvents();
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(pageCaptions(w), (QStringList{QStringLiteral("主页"), QStringLiteral("收货单"), QStringLiteral("发货单")}));
    EXPECT_EQ(w.lblGsmc->text(), QStringLiteral("杭州医疗器械有限公司【JXS01】"));
    EXPECT_TRUE(w.main_bar->isVisible());
    EXPECT_TRUE(w.lblGsmc->isVisible());
    // The grab covers at least the 1280-pixel width set above.
    EXPECT_GE(shot.width(), 1280);
    const QString dir = qEnvironmentVariable("VAMORU_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath("mainwindow.png")));
    }
    w.hide();
}

#include "ufrmMain_test.moc"

TEST_F(MainWindowTest, DocumentEditorsChooseFilesThroughTheWindowsDialogs)
{
    // Saved, so the end of the test can check that the window put back what was there.
    const auto before = FileDialogs().OpenFile;
    {
        TfrmMain w;
        w.openExcel.OnExecute = [](TFileDialog& d) {
            EXPECT_EQ(d.DialogKind, TFileDialog::Open);
            EXPECT_EQ(d.Filter, QStringLiteral("Excel文件|*.XLSX;*.XLS"));
            d.FileName = QStringLiteral("/tmp/lines.xlsx");
            return true;
        };
        w.sd.OnExecute = [](TFileDialog& d) {
            EXPECT_EQ(d.FileName, QStringLiteral("质检报告-a.pdf"));
            EXPECT_EQ(d.Filter, QStringLiteral("EXCEL文件|*.xls"));
            return false;  // cancelled
        };
        // OpenFile goes through the window's openExcel dialog and returns the chosen name.
        EXPECT_EQ(FileDialogs().OpenFile(QStringLiteral("Excel文件|*.XLSX;*.XLS")), QStringLiteral("/tmp/lines.xlsx"));
        // A cancelled save returns an empty name.
        EXPECT_EQ(FileDialogs().SaveFile(QStringLiteral("质检报告-a.pdf"), QStringLiteral("EXCEL文件|*.xls")), QString());
        // After the save, sd's filter returns to the window's own, EXCEL文件|*.XLSX.
        EXPECT_EQ(w.sd.Filter, QStringLiteral("EXCEL文件|*.XLSX"));  // the window's own filter comes back
    }
    // Without the window the editors fall back to what they had.
    EXPECT_EQ(static_cast<bool>(FileDialogs().OpenFile), static_cast<bool>(before));
}
