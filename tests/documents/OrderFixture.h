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
