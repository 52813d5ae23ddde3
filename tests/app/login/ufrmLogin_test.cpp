// The login end to end against an in-process centrald: the globals of a dealer, an outside warehouse and the
// head office, the system log and dictionary copy of the login batch, config.ini, every refusal with its
// field, the licence date, the lock screen and the fields filled from config.ini.
#include "app/login/ufrmLogin.h"

#include "app/session/Session.h"
#include "common/ProgramFolder.h"
#include "common/upublic.h"
#include "platform/os/MacAddress.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets its own temporary program folder and a fresh in-process server; TearDown clears
// the session globals and the folder so one test's login cannot leak into the next.
class LoginTest : public ::testing::Test {
protected:
    // The Qt application is made once for the whole suite.
    static void SetUpTestSuite() { EnsureQtApp(); }
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The program folder is set before anything runs, so config.ini and the other files the
        // dialog reads and writes land in the temporary folder.
        SetProgramFolder(folder.path());
        server = std::make_unique<testsupport::CentraldInstance>();
        // The demo data brings log lines of its own; these tests count only what the login writes.
        server->exec(QStringLiteral("mirovell"), QStringLiteral("delete from xtrz"));
        // Points the install settings at this server's address so the dialog's logins reach it.
        testsupport::PointSettingsAt(*server);
    }
    void TearDown() override
    {
        // The server is shut down before the globals it filled are reset.
        server.reset();
        ResetSession();
        SetProgramFolder(QString());
    }

    // Fills and runs the dialog as a user would, the dialog shown and the focus on the button.
    QString login(TfrmLogin& dlg, const QString& company, const QString& op, const QString& password)
    {
        // The dialog is shown and the focus put on the login button, so a refusal that moves the
        // focus is seen as a change; refusals expected on Button leave the focus where it was.
        dlg.show();
        dlg.edtJxsbm->setText(company);
        dlg.edtczybm->setText(op);
        dlg.edtDLMM->setText(password);
        dlg.BtnLogin->setFocus();
        // Returns the refusal text; an empty string means the login succeeded.
        return dlg.BtnLoginClick();
    }

    // Runs one query on the server's database and returns its single value as text.
    QString sql(const QString& sqliteSql) { return server->scalar(QStringLiteral("mirovell"), sqliteSql); }

    QTemporaryDir folder;
    std::unique_ptr<testsupport::CentraldInstance> server;
};

TEST_F(LoginTest, FillsEveryGlobalOfTheCompanyItsParentAndTheSystemParameters)
{
    // One successful login per row, with every global it should leave behind.
    struct Expected {
        const char* company;
        const char* op;
        const char* password;
        QString dealerId, dealerCode, dealerName;
        int type;
        QString parentId, parentName;
        bool outWarehouse, backOffice, ysdbz;
        QString productLines, address;
        QString operatorId, operatorName;
        bool admin;
    } cases[] = {
        {"JXS01", "999", "jxs1001", "200", "JXS01", "杭州医疗器械有限公司", 1, "0", "Orvane总部", false, false,
         false, "1,2,3", "杭州市滨江区江南大道88号", "4", "杭州管理员", true},
        {"JXS02", "001", "abc", "201", "JXS02", "宁波医疗科技有限公司", 5, "200", "杭州医疗器械有限公司", false,
         false, false, "1,2", "宁波市鄞州区天童路66号", "6", "宁波业务员", false},
        {"WK01", "999", "wk2026", "100", "WK01", "华东外库", 0, "0", "Orvane总部", true, false, true, "0", "", "3",
         "华东外库管理员", true},
        {"0", "999", "admin888", "0", "0", "Orvane总部", 0, "0", "Orvane总部", false, true, false, "0", "", "1",
         "总部管理员", true},
        {"WK01", "001", "abc", "100", "WK01", "华东外库", 0, "0", "Orvane总部", true, false, true, "0", "", "8603",
         "外库收发员", false},
        {"0", "102", "abc", "0", "0", "Orvane总部", 0, "0", "Orvane总部", false, true, false, "0", "", "8601",
         "总部业务员", false},
    };
    // All rows log in within one process, so each row also checks that the previous login's
    // globals were overwritten.
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.company);
        ASSERT_EQ(testsupport::LoginAs(*server, QString::fromUtf8(c.company), QString::fromUtf8(c.op),
                                       QString::fromUtf8(c.password)),
                  QString());
        EXPECT_EQ(DealerId, c.dealerId);
        EXPECT_EQ(DealerCode, c.dealerCode);
        EXPECT_EQ(DealerName, c.dealerName);
        EXPECT_EQ(DealerType, c.type);
        EXPECT_EQ(ParentDealerId, c.parentId);
        EXPECT_EQ(ParentDealerName, c.parentName);
        // None of these companies has a parent that is an outside warehouse.
        EXPECT_FALSE(ParentIsOutWarehouse);
        EXPECT_EQ(IsOutWarehouse, c.outWarehouse);
        EXPECT_EQ(IsBackOffice, c.backOffice);
        // These dealer settings are the same for all six companies in the demo data.
        EXPECT_EQ(DealerCzxz, 0);
        EXPECT_EQ(DealerDdjzbz, 0);
        EXPECT_FALSE(DealerSpbvsb);
        EXPECT_EQ(DealerYsdbz, c.ysdbz);
        EXPECT_EQ(DealerProductLines, c.productLines);
        EXPECT_EQ(DealerAddress, c.address);
        EXPECT_EQ(OperatorId, c.operatorId);
        EXPECT_EQ(OperatorCode, QString::fromUtf8(c.op));
        EXPECT_EQ(OperatorName, c.operatorName);
        EXPECT_EQ(IsAdmin, c.admin);
        // The server runs in-process, so the client address it records is loopback.
        EXPECT_EQ(ClientIP, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(MacAddress, os::GetMacAddress());

        // The system parameters are the same whichever company logs in.
        EXPECT_EQ(FileUploadPath, QStringLiteral("D:\\QXRT_UPLOADS\\zzzl\\"));
        EXPECT_TRUE(ShowAdv);
        EXPECT_EQ(ZxdUploadPath, QStringLiteral("D:\\QXRT_UPLOADS\\zxd\\"));
        EXPECT_EQ(AppCptpPath, QStringLiteral("D:\\QXRT_UPLOADS\\app_cptp\\"));
        EXPECT_EQ(JckcxhdUploadPath, QStringLiteral("D:\\QXRT_UPLOADS\\jckcxhd\\"));
        EXPECT_EQ(JxsShqrts, QStringLiteral("15"));
        EXPECT_EQ(JxsShqrKssj, QStringLiteral("20240101"));
        EXPECT_EQ(AppUploadPath, QStringLiteral("D:\\QXRT_UPLOADS\\app\\"));
        EXPECT_TRUE(CanExportPdfZjbg);
        // The licence date is parsed from its stored text; the refusal cases below cover malformed
        // and missing values.
        EXPECT_EQ(ZzzlKsxzsj, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));

        // Every service address is derived from the in-process server, one base per service name.
        EXPECT_EQ(DbUrl, server->baseUrl());
        EXPECT_EQ(UpgradeUrl, server->upgradeUrl());
        EXPECT_EQ(EsappUrl, server->baseUrl(QStringLiteral("esapp")));
        EXPECT_EQ(DhptUrl, server->baseUrl(QStringLiteral("dhpt")));
        EXPECT_TRUE(ServerTime.isValid());
        EXPECT_EQ(AppVersion, QStringLiteral("0.0.0.0"));  // the test program carries no stamp
    }
}

TEST_F(LoginTest, ParentOfAnEarlierLoginDoesNotLinger)
{
    // The head office's parent lookup finds itself; a company whose parent row is gone gets "0".
    server->exec(QStringLiteral("mirovell"), QStringLiteral("update dealer set did='100' where id='201'"));
    ASSERT_EQ(testsupport::LoginAs(*server, QStringLiteral("JXS02"), QStringLiteral("999"), QStringLiteral("jxs2002")),
              QString());
    // With did set to 100, the parent becomes the outside warehouse, and its flag and name follow.
    EXPECT_TRUE(ParentIsOutWarehouse);
    EXPECT_EQ(ParentDealerName, QStringLiteral("华东外库"));
    // A did that matches no row must reset the parent to "0" with an empty name and a false flag,
    // not keep the values of the previous login.
    server->exec(QStringLiteral("mirovell"), QStringLiteral("update dealer set did='999' where id='201'"));
    ASSERT_EQ(testsupport::LoginAs(*server, QStringLiteral("JXS02"), QStringLiteral("999"), QStringLiteral("jxs2002")),
              QString());
    EXPECT_EQ(ParentDealerId, QStringLiteral("0"));
    EXPECT_EQ(ParentDealerName, QString());
    EXPECT_FALSE(ParentIsOutWarehouse);
}

TEST_F(LoginTest, BatchWritesTheSystemLogAndCopiesOnlyMissingDictionaryRows)
{
    // A user row that already exists for CP_LIST bm, with its own text and width 999, has to
    // survive the copy.
    server->exec(QStringLiteral("mirovell"),
                 QStringLiteral("insert into userdict (ryid, dictkey, fldname, dsc, width) "
                                "values ('200', 'CP_LIST', 'bm', '我的编码', 999)"));
    const int logged0 = sql(QStringLiteral("select count(*) from xtrz")).toInt();
    ASSERT_EQ(testsupport::LoginAs(*server, QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001")),
              QString());

    // Each login writes exactly one log line.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from xtrz")).toInt(), logged0 + 1);
    EXPECT_EQ(sql(QStringLiteral("select did||'|'||cz||'|'||ip||'|'||coalesce(dyid,'')||'|'||coalesce(dydjbm,'')||'|'"
                                 "||coalesce(bmc,'')||'|'||appversion||'|'||coalesce(mac,'')||'|'||extinfo||'|'||czyid"
                                 " from xtrz order by rowid desc limit 1")),
              QStringLiteral("200|系统登录|127.0.0.1||||0.0.0.0|") + os::GetMacAddress()
                  + QStringLiteral("|123456789012345678901234567|4"));
    const QDateTime logged = QDateTime::fromString(sql(QStringLiteral("select czsj from xtrz order by rowid desc limit 1")), Qt::ISODate);
    // The log time must lie within 60 seconds of the server time the login read.
    EXPECT_LE(std::abs(logged.secsTo(ServerTime)), 60) << logged.toString().toStdString();
    // The log line gets an id even though the client sends none.
    EXPECT_NE(sql(QStringLiteral("select id from xtrz order by rowid desc limit 1")), QString());

    // After the copy the user has one row per dict row, so the row that was already there was not
    // copied a second time.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from userdict where ryid='200'")),
              sql(QStringLiteral("select count(*) from dict")));
    // The existing row keeps its own text and width rather than being overwritten from dict.
    EXPECT_EQ(sql(QStringLiteral("select dsc||width from userdict where ryid='200' and dictkey='CP_LIST' and fldname='bm'")),
              QStringLiteral("我的编码999"));
    // A copied row carries dict's needsum and width, shown here for PH_LIST sl.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from userdict where ryid='200' and dictkey='PH_LIST' "
                                 "and fldname='sl' and needsum=1 and width=60")),
              QStringLiteral("1"));

    // A second login copies nothing more and logs once more.
    ASSERT_EQ(testsupport::LoginAs(*server, QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001")),
              QString());
    EXPECT_EQ(sql(QStringLiteral("select count(*) from userdict where ryid='200'")),
              sql(QStringLiteral("select count(*) from dict")));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from xtrz")).toInt(), logged0 + 2);
}

TEST_F(LoginTest, RemembersTheCodesAsTypedAndTheLine)
{
    MessageRecorder boxes;
    TfrmLogin dlg;
    dlg.show();
    // The mobile line is chosen before logging in, so its code yd is what gets saved.
    dlg.edtyd->setChecked(true);
    ASSERT_EQ(login(dlg, QStringLiteral("JXS02"), QStringLiteral("001"), QStringLiteral("abc")), QString());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.boxes().empty());
    // A successful login saves the company and operator codes exactly as typed, along with the
    // chosen line.
    EXPECT_EQ(ReadConfig(QStringLiteral("dlm")), QStringLiteral("JXS02"));
    EXPECT_EQ(ReadConfig(QStringLiteral("czybm")), QStringLiteral("001"));
    EXPECT_EQ(ReadConfig(QStringLiteral("network_line")), QStringLiteral("yd"));

    // A new dialog reads the saved values back into its fields and radio buttons.
    TfrmLogin again;
    again.show();
    EXPECT_EQ(again.edtJxsbm->text(), QStringLiteral("JXS02"));
    EXPECT_EQ(again.edtczybm->text(), QStringLiteral("001"));
    EXPECT_TRUE(again.edtyd->isChecked());
}

TEST_F(LoginTest, FieldsFromConfig)
{
    struct Case {
        const char* ini;
        const char* company;
        const char* op;
        bool mobile;
    } cases[] = {
        {"", "", "999", false},
        {"[common]\r\ndlm=JXS01\r\nnetwork_line=yd\r\n", "JXS01", "999", true},
        {"[common]\r\nczybm=001\r\nnetwork_line=dx\r\n", "", "001", false},
        {"[common]\r\nnetwork_line=xx\r\n", "", "999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        // The file goes into the temporary program folder set by SetUp, which is where the dialog
        // reads it.
        QFile f(ProgramFile(QStringLiteral("config.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.ini);
        f.close();
        TfrmLogin dlg;
        dlg.show();
        EXPECT_EQ(dlg.edtJxsbm->text(), QString::fromLatin1(c.company));
        EXPECT_EQ(dlg.edtczybm->text(), QString::fromLatin1(c.op));
        EXPECT_EQ(dlg.edtyd->isChecked(), c.mobile);
        EXPECT_EQ(dlg.edtdx->isChecked(), !c.mobile);
    }
}

TEST_F(LoginTest, RefusalsShowTheirMessageAndFocusTheirField)
{
    // The enum indexes the fields array built after each login, so its order has to match that
    // array.
    enum Field { Company, Operator, Password, Button };
    struct Case {
        const char* name;
        const char* company;
        const char* op;
        const char* password;
        const char* message;
        Field focus;
        // A case with arrange gets a fresh server before its change is applied, so a dropped table
        // or an edited row does not carry into later cases.
        std::function<void(testsupport::CentraldInstance&)> arrange;
    } cases[] = {
        {"empty company", "  ", "999", "x", "经销商编码不能为空", Company, {}},
        {"empty operator", "JXS01", "", "x", "操作员编码不能为空", Operator, {}},
        {"blank password", "JXS01", "999", "   ", "用户密码不能为空", Password, {}},
        {"leading blank", " JXS01", "999", "jxs1001", "经销商不正确", Company, {}},
        {"unknown company", "JXS99", "999", "jxs1001", "经销商不正确", Company, {}},
        {"operator of another company", "JXS01", "001", "abc", "操作员编码不正确", Operator, {}},
        {"wrong password", "JXS01", "999", "jxs1002", "登录密码不正确", Password, {}},
        {"deleted company", "JXS01", "999", "jxs1001", "经销商不正确", Company,
         [](auto& s) { s.exec(QStringLiteral("mirovell"), QStringLiteral("update dealer set scbz=1 where id='200'")); }},
        {"refused batch", "JXS01", "999", "jxs1001", "请升级系统后再登录。", Button,
         [](auto& s) { s.exec(QStringLiteral("mirovell"), QStringLiteral("drop table userdict")); }},
        {"malformed licence date", "JXS01", "999", "jxs1001", "'2024-13-01' is not a valid date and time", Button,
         [](auto& s) {
             s.exec(QStringLiteral("mirovell"),
                    QStringLiteral("update xtcs set value='2024-13-01' where bm='ZZZL_KSXZSJ'"));
         }},
        {"missing licence date", "JXS01", "999", "jxs1001", "'' is not a valid date and time", Button,
         [](auto& s) { s.exec(QStringLiteral("mirovell"), QStringLiteral("delete from xtcs where bm='ZZZL_KSXZSJ'")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.arrange) {
            server = std::make_unique<testsupport::CentraldInstance>();
            testsupport::PointSettingsAt(*server);
            c.arrange(*server);
        }
        // The log count is taken before the attempt, so the test can check that a refusal made
        // before the batch writes no log line.
        const QString logged0 = server->scalar(QStringLiteral("mirovell"), QStringLiteral("select count(*) from xtrz"));
        MessageRecorder boxes;
        TfrmLogin dlg;
        const QString refusal =
            login(dlg, QString::fromUtf8(c.company), QString::fromUtf8(c.op), QString::fromUtf8(c.password));
        EXPECT_EQ(refusal, QString::fromUtf8(c.message));
        // Every refusal shows exactly one error box whose text is the same as the returned
        // refusal.
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.single().kind, ui::MessageKind::Error);
        EXPECT_EQ(boxes.single().text, QString::fromUtf8(c.message));
        QWidget* const fields[] = {dlg.edtJxsbm, dlg.edtczybm, dlg.edtDLMM, dlg.BtnLogin};
        EXPECT_EQ(dlg.focusWidget(), fields[c.focus]);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        // A refused login never saves the company code.
        EXPECT_EQ(ReadConfig(QStringLiteral("dlm")), QString());
        // Refusals that leave focus on the button come from the batch or from what follows it, so
        // the log count is not checked for them.
        if (c.focus != Button) {
            EXPECT_EQ(server->scalar(QStringLiteral("mirovell"), QStringLiteral("select count(*) from xtrz")),
                      logged0);
        }
    }
}

TEST_F(LoginTest, OutdatedClientGetsTheUpgradeHintAndTheLoginStillCompletes)
{
    // The server narrows the system log's extinfo below the 27 characters this client sends.
    TWebDbTool admin(server->baseUrl());
    data::Query alter;
    // Narrowing the column to 20 makes the 27-character extinfo sent by the login too long for it.
    alter.SQL << QStringLiteral("alter table xtrz modify (extinfo VARCHAR2(20))");
    admin.ExecSql(alter);

    int hints = 0;
    // The hook counts upgrade hints instead of showing them, and is cleared afterwards so later
    // tests are not affected.
    TWebDbTool::UpgradeHintHook = [&hints] { ++hints; };
    EXPECT_EQ(testsupport::LoginAs(*server, QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001")),
              QString());
    TWebDbTool::UpgradeHintHook = nullptr;
    EXPECT_EQ(hints, 1);
    // SetUp emptied the log, so zero here means neither the log line nor the dictionary copy was
    // kept, yet the login still finished and saved the company code.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from xtrz")), QStringLiteral("0"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from userdict where ryid='200'")), QStringLiteral("0"));
    EXPECT_EQ(ReadConfig(QStringLiteral("dlm")), QStringLiteral("JXS01"));
}

TEST_F(LoginTest, UnreachableServerShowsTheNetworkFault)
{
    InstallSettings s = Settings();
    // Port 1 on loopback is expected to have no listener, so every request fails at the network
    // level.
    s.TelecomHost = QStringLiteral("127.0.0.1:1");
    SetSettings(s);
    MessageRecorder boxes;
    TfrmLogin dlg;
    EXPECT_EQ(login(dlg, QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001")),
              QString::fromUtf16(kNetworkFault));
    EXPECT_EQ(boxes.single().text, QString::fromUtf16(kNetworkFault));
    // A failed login leaves the globals untouched.
    EXPECT_FALSE(IsOutWarehouse);
}

TEST_F(LoginTest, LockModeClosesOnlyThroughALogin)
{
    MessageRecorder boxes;
    // Lock mode takes the company from config.ini and disables the code fields, so only the
    // password can be entered.
    WriteConfig(QStringLiteral("dlm"), QStringLiteral("WK01"));
    TfrmLogin dlg;
    dlg.SetLockMode();
    dlg.show();
    EXPECT_TRUE(dlg.BtnCancel->isHidden());
    EXPECT_FALSE(dlg.edtJxsbm->isEnabled());
    EXPECT_FALSE(dlg.edtczybm->isEnabled());
    EXPECT_EQ(dlg.edtJxsbm->text(), QStringLiteral("WK01"));
    // In lock mode reject leaves the dialog open; the only way to close it is a successful login.
    dlg.reject();
    EXPECT_TRUE(dlg.isVisible());
    dlg.edtDLMM->setText(QStringLiteral("wk2026"));
    EXPECT_EQ(dlg.BtnLoginClick(), QString());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(IsOutWarehouse);
}

}  // namespace
