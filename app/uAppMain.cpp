/*
 * AppMain runs the client's start-up steps in a fixed order, and each step can end the program
 * early with exit code 0. The steps are settings, the single-instance lock, the upgrade hook, the
 * network line, the version check, the login and finally the main window and Qt's message loop.
 * RequestTerminate and TerminateRequested share one flag. AppMain reads it after the version
 * check, after the login and after the main window step.
 */
#include "app/uAppMain.h"

#include "app/login/ufrmLogin.h"
#include "app/login/ufrmUpdateHint.h"
#include "app/session/Session.h"
#include "app/ubizUpGrade.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "forms/main/udm.h"
#include "platform/os/SingleInstance.h"
#include "platform/ui/Translations.h"

#include <QApplication>
#include <QTimer>
#include <memory>

namespace {

// Set only by RequestTerminate, and cleared again at the start of each AppMain call.
bool g_terminate = false;

// Empty and "dx" choose the telecom host, "yd" the mobile one; any other value leaves the URLs to the login.
void ChooseNetworkLine()
{
    const QString line = ReadConfig(QStringLiteral("network_line"));
    if (line.isEmpty() || line == QLatin1String("dx") || line == QLatin1String("yd")) {
        SetNetworkLine(line, Settings().TelecomHost, Settings().MobileHost);
    } else {
        // Clearing every URL leaves the login to supply them.
        DbUrl = UpgradeUrl = EsappUrl = DhptUrl = QString();
    }
}

}  // namespace

void RequestTerminate()
{
    g_terminate = true;
    QCoreApplication::exit(0);
}

bool TerminateRequested()
{
    return g_terminate;
}

int AppMain(int argc, char** argv, const MainWindowStep& ShowMainWindow)
{
    std::unique_ptr<QApplication> ownApp;
    // Declared first, so it is destroyed last, after the data module and the main window.
    if (!QCoreApplication::instance())
        ownApp = std::make_unique<QApplication>(argc, argv);
    ui::InstallQtChineseTranslation();
    g_terminate = false;

    LoadSettings();
    os::SingleInstance instance;
    // A second copy of the program shows an error and ends with 0.
    if (!instance.acquire(Settings().ProductTitle)) {
        ui::ShowMessageBox(ui::MessageKind::Error, QStringLiteral("错误"), QStringLiteral("程序已经运行"));
        return 0;
    }
    TWebDbTool::SetWorkingFolder(ProgramFolder());
    // TWebDbTool calls this hook. After the hint closes, the program is asked to end.
    TWebDbTool::UpgradeHintHook = [] {
        TfrmUpdateHint hint;
        hint.exec();
        RequestTerminate();
    };

    ChooseNetworkLine();
    {
        // Scoped, so its HTTP client is freed before the login opens.
        TbizUpGrade BizUpGrade;
        BizUpGrade.CheckVersion();
        if (BizUpGrade.TerminateRequested())
            return 0;
    }

    TfrmLogin login;
    if (qEnvironmentVariableIsSet(kQuitAtLoginEnv))
        QTimer::singleShot(0, &login, [&login] { login.done(QDialog::Rejected); });
    if (login.exec() != QDialog::Accepted || TerminateRequested())
        return 0;

    ui::SetApplicationTitle(Settings().ProductTitle);
    QApplication::setApplicationDisplayName(Settings().ProductTitle);
    Tdm module;
    // With an empty step there is no window, but the message loop still runs.
    std::unique_ptr<QWidget> mainForm = ShowMainWindow ? ShowMainWindow() : nullptr;
    if (TerminateRequested())
        return 0;
    return QApplication::exec();
}
