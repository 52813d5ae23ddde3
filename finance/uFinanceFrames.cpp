#include "finance/uFinanceFrames.h"

#include "finance/ufrmFyjs.h"
#include "finance/ufrmFyjscx.h"
#include "finance/ufrmKpjg.h"
#include "forms/base/uFrameRegistry.h"

void RegisterFinanceFrames()
{
    RegisterFrame<TfrmKpjg>();
    RegisterFrame<TfrmFyjs>();
    RegisterFrame<TfrmJxsFyjsList>();
    RegisterFrame<TfrmFyjscx1>();
    RegisterFrame<TfrmFyjsCx2>();
    RegisterFrame<TfrmFyjsTjcx>();
}
