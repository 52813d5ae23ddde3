#include "reports/uReportsFrames.h"

#include "forms/base/uFrameRegistry.h"

void RegisterReportsFrames()
{
}
