// A fresh in-process centrald with demo data per test, the session connected to it and logged in as one of
// the demo companies (globals set as the login sets them; the company's column dictionary copied).
#pragma once

#include "app/session/Session.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>
#include <memory>

class MasterdataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        central = std::make_unique<testsupport::CentraldInstance>();
        SetNetworkLine(QStringLiteral("dx"), QStringLiteral("127.0.0.1:%1").arg(central->port()), QString());
        ConnectServer();
    }
    void TearDown() override
    {
        ResetSession();
        central.reset();
    }

    // Company id, operator id and code as the demo seed has them.
    void loginAs(const QString& dealerId, const QString& operatorId, const QString& operatorCode)
    {
        DealerId = dealerId;
        DealerCode = central->scalar("mirovell", QStringLiteral("select bm from dealer where id='%1'").arg(dealerId));
        DealerName = central->scalar("mirovell", QStringLiteral("select mc from dealer where id='%1'").arg(dealerId));
        IsOutWarehouse = central->scalar("mirovell", QStringLiteral("select wkbz from dealer where id='%1'").arg(dealerId))
            == QLatin1String("1");
        OperatorId = operatorId;
        OperatorCode = operatorCode;
        OperatorName = central->scalar("mirovell", QStringLiteral("select mc from czy where id='%1'").arg(operatorId));
        IsAdmin = central->scalar("mirovell", QStringLiteral("select glybz from czy where id='%1'").arg(operatorId))
            == QLatin1String("1");
        IsBackOffice = IsBackOfficeId(dealerId);
        ClientIP = QStringLiteral("127.0.0.1");
        MacAddress = QStringLiteral("00155D010203");
        central->exec("mirovell", QStringLiteral("insert or ignore into userdict select '%1', dictkey, fldname, fldtype, "
                                                 "dsc, xh, width, visible, needsum, addtomenu, readonly, editor, "
                                                 "maxlength, nullable from dict")
                                      .arg(dealerId));
    }

    QString scalar(const QString& sql) { return central->scalar("mirovell", sql); }
    void exec(const QString& sql) { central->exec("mirovell", sql); }

    std::unique_ptr<testsupport::CentraldInstance> central;
};
