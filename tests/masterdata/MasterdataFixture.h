// A fresh in-process centrald with demo data per test, the session connected to it and logged in as one of
// the demo companies.
#pragma once

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>
#include <memory>

// Answers every modal dialog the handlers show with a script, for the scope's lifetime.
class ModalScript {
public:
    explicit ModalScript(ModalRunner runner) : previous_(SetModalRunner(std::move(runner))) {}
    ~ModalScript() { SetModalRunner(previous_); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

private:
    ModalRunner previous_;
};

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

    QString scalar(const QString& sql) { return central->scalar("mirovell", sql); }
    void exec(const QString& sql) { central->exec("mirovell", sql); }

    std::unique_ptr<testsupport::CentraldInstance> central;
};
