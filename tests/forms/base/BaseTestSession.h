// Session of the page-base tests: an in-process centrald with demo data, logged in for a company of the
// tests' own (900), and a modal runner that drives the editors the pages open.
#pragma once

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/QtApp.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace basetest {

inline void LogIn(testsupport::CentraldInstance& central)
{
    testsupport::ConnectSession(central);
    DealerId = QStringLiteral("900");  // a company of the tests' own, so demo rows never mix in
    OperatorId = QStringLiteral("4");
    ClientIP = QStringLiteral("127.0.0.1");
    MacAddress = QStringLiteral("00-11-22-33-44-55");
}

// Runs Script on every dialog a page shows modally, in place of exec(); counts the dialogs.
class ScriptedModal {
public:
    explicit ScriptedModal(std::function<void(QDialog&)> script)
        : previous_(SetModalRunner([this](QDialog& d) {
              ++shown;
              script_(d);
              return d.result();
          })),
          script_(std::move(script))
    {
    }
    ~ScriptedModal() { SetModalRunner(previous_); }
    ScriptedModal(const ScriptedModal&) = delete;
    ScriptedModal& operator=(const ScriptedModal&) = delete;
    int shown = 0;

private:
    ModalRunner previous_;
    std::function<void(QDialog&)> script_;
};

// A fresh database per test: the tests write to it.
class BaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        central = std::make_unique<testsupport::CentraldInstance>();
        LogIn(*central);
        // The demo data brings log lines of its own; these tests read only the lines the pages write.
        execSql(QStringLiteral("delete from xtrz"));
    }
    void TearDown() override
    {
        ResetSession();
        central.reset();
    }
public:
    QString scalarSql(const QString& sql) { return central->scalar(QStringLiteral("mirovell"), sql); }
    void execSql(const QString& sql) { central->exec(QStringLiteral("mirovell"), sql); }
    std::unique_ptr<testsupport::CentraldInstance> central;
};

}  // namespace basetest
