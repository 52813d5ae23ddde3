// One place that knows every subsystem, so the program and the catalogue walk register the same classes.
#include "app/uAllFrames.h"

#include "documents/uDocumentsFrames.h"
#include "finance/uFinanceFrames.h"
#include "forms/base/ufrmSelectInstall.h"
#include "masterdata/uMasterdataFrames.h"
#include "reports/uReportsFrames.h"
#include "stock/uStockFrames.h"

void RegisterAllFrames()
{
    RegisterMasterdataFrames();
    RegisterDocumentsFrames();
    RegisterStockFrames();
    RegisterFinanceFrames();
    RegisterReportsFrames();
    InstallPickers();
}
