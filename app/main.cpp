// vamoru, the client: start-up, login, then the main window until it closes.
#include "app/uAppMain.h"
#include "forms/base/ufrmSelectInstall.h"
#include "forms/main/ufrmMain.h"
#include "documents/uDocumentsFrames.h"
#include "finance/uFinanceFrames.h"
#include "masterdata/uMasterdataFrames.h"
#include "reports/uReportsFrames.h"
#include "stock/uStockFrames.h"
#include "platform/os/VersionStamp.h"

int main(int argc, char** argv)
{
    RegisterMasterdataFrames();
    RegisterDocumentsFrames();
    RegisterStockFrames();
    RegisterFinanceFrames();
    RegisterReportsFrames();
    InstallPickers();
    return AppMain(argc, argv, [] {
        auto form = std::make_unique<TfrmMain>();
        form->show();
        return std::unique_ptr<QWidget>(std::move(form));
    });
}
