// vamoru, the client: start-up, login, then the main window until it closes.
#include "app/uAllFrames.h"
#include "app/uAppMain.h"
#include "forms/main/ufrmMain.h"
#include "platform/os/VersionStamp.h"

int main(int argc, char** argv)
{
    RegisterAllFrames();
    return AppMain(argc, argv, [] {
        auto form = std::make_unique<TfrmMain>();
        form->show();
        return std::unique_ptr<QWidget>(std::move(form));
    });
}
