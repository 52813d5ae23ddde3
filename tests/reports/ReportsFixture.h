// A fresh in-process centrald with demo data per test, the session logged in as a demo company, and the
// helpers the report tests share: rows of the grid's dataset and direct reads of the server's tables.
#pragma once

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "platform/data/DataSet.h"
#include "reports/uReportsFrames.h"
#include "server/uWebDbTool.h"
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        static const bool registered = [] {
            RegisterReportsFrames();
            return true;
        }();
        (void)registered;
        central = std::make_unique<testsupport::CentraldInstance>();
        loadStockMovements();
        testsupport::ConnectSession(*central);
    }
    void TearDown() override
    {
        ResetSession();
        central.reset();
    }
    void loginAs(const QString& company, const QString& op, const QString& password)
    {
        ASSERT_EQ(testsupport::LoginAs(*central, company, op, password), QString());
    }
    // JXS01 (company 200), the dealer with the most demo movements.
    void loginDealer() { loginAs(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001")); }
    void loginHeadOffice() { loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888")); }

    template <class Page>
    std::unique_ptr<Page> openPage()
    {
        auto page = std::make_unique<Page>();
        page->initialize();
        return page;
    }

    QString scalar(const QString& sql) { return central->scalar(QStringLiteral("mirovell"), sql); }
    void exec(const QString& sql) { central->exec(QStringLiteral("mirovell"), sql); }
    // Rows of an Oracle text sent as the client sends it.
    std::unique_ptr<data::Query> open(const QString& sql)
    {
        auto q = std::make_unique<data::Query>();
        q->SQL = QStringList{sql};
        WebDbTool->OpenSql(*q);
        return q;
    }

    std::unique_ptr<testsupport::CentraldInstance> central;

private:
    // The movements stay out of the demo seed: the other folders' tests rely on the demo stock as it is.
    void loadStockMovements()
    {
        QFile file(QStringLiteral(STOCK_MOVEMENTS_SQL));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << STOCK_MOVEMENTS_SQL;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("insert")) exec(QString::fromUtf8(line));
        testsupport::CentraldClient client(central->port());
        data::Query q;
        for (const char* company : {"0", "100", "200", "201"})
            q.SQL << QStringLiteral("insert into kczl_req(id, did, reqtime)values(xid.nextval,'%1',sysdate)").arg(company);
        const auto r = client.post(QStringLiteral("mirovell"), QStringLiteral("ExecSql"), q);
        ASSERT_FALSE(r.message) << r.message->toStdString();
        ASSERT_EQ(scalar(QStringLiteral("select count(*) from kczl_req")), QStringLiteral("0"));
    }
};

// The fields of every row, joined by ",", rows joined by " | ".
inline QString Rows(data::DataSet& ds, const QStringList& fields)
{
    QStringList rows;
    for (int r = 0; r < ds.RecordCount(); ++r) {
        QStringList cells;
        for (const QString& f : fields) cells << ds.StringAt(r, ds.FieldIndex(f));
        rows << cells.join(u',');
    }
    return rows.join(QStringLiteral(" | "));
}
