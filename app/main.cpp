// vamoru, the client: start-up, login, then the main window until it closes.
#include "app/uAppMain.h"
#include "forms/base/ufrmSelectInstall.h"
#include "forms/main/ufrmMain.h"
#include "masterdata/uMasterdataFrames.h"
#include "platform/os/VersionStamp.h"

int main(int argc, char** argv)
{
    RegisterMasterdataFrames();
    InstallPickers();
    return AppMain(argc, argv, [] {
        auto form = std::make_unique<TfrmMain>();
        form->show();
        return std::unique_ptr<QWidget>(std::move(form));
    });
}
