// Ordering tests: an in-process centrald (without the demo rows unless asked, its clock frozen when given)
// with the session's server clients pointed at it.
#pragma once

#include "app/session/Session.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/QtApp.h"

#include <memory>

inline std::unique_ptr<testsupport::CentraldInstance> StartOrderServer(const QDateTime& frozenAt = QDateTime(),
                                                                       bool demo = false) {
    EnsureQtApp();
    testsupport::CentraldInstance::Options o;
    o.demo = demo;
    if (frozenAt.isValid()) {
        o.clock = frozenAt;
        o.clockMode = central::Clock::Mode::Frozen;
    }
    auto server = std::make_unique<testsupport::CentraldInstance>(o);
    testsupport::ConnectSession(*server);
    return server;
}

// The column dictionary as the login copies it for company Ryid.
inline QString CopyDictSql(const char* Ryid) {
    return QStringLiteral("insert into userdict (ryid, dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, "
                          "readonly, editor, maxlength, nullable) select '%1', dictkey, fldname, fldtype, dsc, xh, width, "
                          "visible, needsum, addtomenu, readonly, editor, maxlength, nullable from dict")
        .arg(QLatin1String(Ryid));
}

// Dealer 200 (code "D") directly under the head office, operator 999, all product lines, the receipt rule of
// 5 days from 1 January 2026.
inline void OrderSession() {
    DealerId = QStringLiteral("200");
    DealerCode = QStringLiteral("D");
    ParentDealerId = QStringLiteral("0");
    OperatorId = QStringLiteral("999");
    DealerType = 1;
    DealerProductLines = QStringLiteral("0");
    JxsShqrts = QStringLiteral("5");
    JxsShqrKssj = QStringLiteral("20260101");
}
