#include "stock/uStockFrames.h"

#include "forms/base/uFrameRegistry.h"

void RegisterStockFrames()
{
}
