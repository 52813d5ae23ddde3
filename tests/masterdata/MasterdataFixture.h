// A fresh in-process centrald with demo data per test, the session connected to it and logged in as one of
// the demo companies.
#pragma once

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalScript.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>
#include <memory>

// A page as the main window makes it: constructed, then set up.
template <class Page>
std::unique_ptr<Page> OpenPage()
{
    auto page = std::make_unique<Page>();
    page->initialize();
    return page;
}

class MasterdataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        central = std::make_unique<testsupport::CentraldInstance>();
        testsupport::ConnectSession(*central);
    }
    void TearDown() override
    {
        ResetSession();
        central.reset();
    }

    // Logs in as the login dialog does (globals, column dictionary copy, log line).
    void loginAs(const QString& company, const QString& op, const QString& password)
    {
        ASSERT_EQ(testsupport::LoginAs(*central, company, op, password), QString());
    }

    // Log entries 501 to 507 of several companies (507 on the day before, by an operator who is gone), in
    // place of those the login wrote.
    void SeedSysLog()
    {
        exec(QStringLiteral("delete from xtrz"));
        struct Entry {
            const char *id, *did, *cz, *ip, *dyid, *bmc, *czsj, *czyid;
        };
        const Entry entries[] = {
            {"501", "0", "系统登录", "10.0.0.8", "", "", "2026-12-14 08:01:12", "1"},
            {"502", "0", "新增通知公告", "10.0.0.8", "", "tzgg", "2026-12-14 08:05:40", "1"},
            {"503", "200", "系统登录", "183.12.40.7", "", "", "2026-12-14 09:12:03", "4"},
            {"504", "200", "新增仓库", "183.12.40.7", "", "ck", "2026-12-14 09:15:27", "4"},
            {"505", "100", "系统登录", "117.30.2.19", "", "", "2026-12-14 10:02:44", "3"},
            {"506", "201", "修改密码", "36.22.8.101", "6", "czy", "2026-12-14 11:20:09", "6"},
            {"507", "200", "删除操作员", "183.12.40.7", "503", "czy", "2026-12-13 16:45:00", "590"},
        };
        for (const Entry& e : entries)
            exec(QStringLiteral("insert into xtrz (id, did, cz, ip, dyid, dydjbm, bmc, czsj, appversion, mac, extinfo, czyid) "
                                "values ('%1', '%2', '%3', '%4', '%5', '', '%6', '%7', '1.0.0.0', '00155D010203', "
                                "'123456789012345678901234567', '%8')")
                     .arg(QString::fromUtf8(e.id), QString::fromUtf8(e.did), QString::fromUtf8(e.cz), QString::fromUtf8(e.ip),
                          QString::fromUtf8(e.dyid), QString::fromUtf8(e.bmc), QString::fromUtf8(e.czsj),
                          QString::fromUtf8(e.czyid)));
    }

    QString scalar(const QString& sql) { return central->scalar("mirovell", sql); }
    void exec(const QString& sql) { central->exec("mirovell", sql); }

    std::unique_ptr<testsupport::CentraldInstance> central;
};
