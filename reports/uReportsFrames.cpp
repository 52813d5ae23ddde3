#include "reports/uReportsFrames.h"

#include "forms/base/uFrameRegistry.h"
#include "reports/ufrmJxcMxb.h"
#include "reports/ufrmJxcTjb.h"

void RegisterReportsFrames()
{
    RegisterFrame<TfrmJxcMxb>();
    RegisterFrame<TfrmJxsJxcMxb>();
    RegisterFrame<TfrmJxcTjb>();
    RegisterFrame<TfrmJxsJxcTjb>();
}
