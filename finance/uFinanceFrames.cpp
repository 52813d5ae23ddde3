#include "finance/uFinanceFrames.h"

#include "forms/base/uFrameRegistry.h"

void RegisterFinanceFrames()
{
}
