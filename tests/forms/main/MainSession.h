// Test sessions for the main window: the session clients on an in-process centrald, and the session values
// of a demo company and operator read from its tables (the values the login fills).
#pragma once

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "tests/support/CentraldStarter.h"

namespace mainwin_test {

inline void Connect(testsupport::CentraldInstance& c)
{
    SetNetworkLine(QStringLiteral("dx"), QStringLiteral("127.0.0.1:%1").arg(c.port()), QString());
    ConnectServer();
    ServerVersion.clear();
}

inline void FillSession(testsupport::CentraldInstance& c, const QString& company, const QString& op)
{
    const QString db = QStringLiteral("mirovell");
    auto dealer = [&](const char* column) {
        return c.scalar(db, QStringLiteral("select %1 from dealer where bm=%2").arg(QLatin1String(column), QuotedStr(company)));
    };
    DealerId = dealer("id");
    DealerCode = company;
    DealerName = dealer("mc");
    const QString parent = dealer("did");
    ParentDealerId = parent.isEmpty() ? QStringLiteral("0") : parent;
    IsOutWarehouse = dealer("wkbz") == QLatin1String("1") && parent == QLatin1String("0");
    IsBackOffice = IsBackOfficeId(DealerId);
    DealerCzxz = dealer("czxz").toInt();
    DealerDdjzbz = dealer("ddjzbz").toInt();
    auto czy = [&](const char* column) {
        return c.scalar(db, QStringLiteral("select %1 from czy where did=%2 and bm=%3")
                                .arg(QLatin1String(column), QuotedStr(DealerId), QuotedStr(op)));
    };
    OperatorId = czy("id");
    OperatorCode = op;
    OperatorName = czy("mc");
    IsAdmin = czy("glybz") == QLatin1String("1");
    ShowAdv = c.scalar(db, QStringLiteral("select value from xtcs where did='0' and bm='SHOW_ADV'")) == QLatin1String("1");
}

}  // namespace mainwin_test
