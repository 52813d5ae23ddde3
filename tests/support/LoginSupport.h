// A session for tests without showing a dialog: both network lines pointed at an in-process centrald and
// the login run exactly as the login dialog's OK button runs it. Header-only, so only the tests that include
// it link app_login.
#pragma once

#include "app/login/ufrmLogin.h"
#include "app/session/Session.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "platform/os/Process.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace testsupport {

// "127.0.0.1:<port>" as both hosts of the installation's settings (the login reads them there).
inline void PointSettingsAt(CentraldInstance& server)
{
    InstallSettings s = Settings();
    s.TelecomHost = s.MobileHost = QStringLiteral("127.0.0.1:%1").arg(server.port());
    SetSettings(s);
}

// Points both network lines at the instance (SetNetworkLine with "127.0.0.1:<port>") and runs ConnectServer.
inline void ConnectSession(CentraldInstance& server)
{
    PointSettingsAt(server);
    SetNetworkLine(QStringLiteral("dx"), Settings().TelecomHost, Settings().MobileHost);
    ConnectServer();
}

// Logs in exactly as TfrmLogin does (its checks, the 15-statement request, the globals, the login batch,
// config.ini), without showing the dialog. Returns the refusal message, empty on success. The login's error
// box is recorded, not shown. config.ini goes to ProgramFolder(); while that is still the test program's own
// folder it is first pointed at a temporary folder of the test process, to keep the build folder clean.
inline QString LoginAs(CentraldInstance& server, const QString& company, const QString& op, const QString& password)
{
    EnsureQtApp();
    if (QDir(ProgramFolder()) == QDir(os::ProgramFolder())) {
        static QTemporaryDir folder;
        SetProgramFolder(folder.path());
    }
    PointSettingsAt(server);
    MessageRecorder boxes;
    TfrmLogin login;
    login.edtJxsbm->setText(company);
    login.edtczybm->setText(op);
    login.edtDLMM->setText(password);
    login.edtdx->setChecked(true);
    return login.BtnLoginClick();
}

}  // namespace testsupport
