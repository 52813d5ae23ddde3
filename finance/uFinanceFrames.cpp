#include "finance/uFinanceFrames.h"

#include "finance/ufrmKpjg.h"
#include "forms/base/uFrameRegistry.h"

void RegisterFinanceFrames()
{
    RegisterFrame<TfrmKpjg>();
}
