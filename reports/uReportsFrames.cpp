#include "reports/uReportsFrames.h"

#include "forms/base/uFrameRegistry.h"
#include "reports/ufrmJxcMxb.h"
#include "reports/ufrmJxcTjb.h"
#include "reports/ufrmJxsKcTjb.h"
#include "reports/ufrmJxsKcmxCx.h"
#include "reports/ufrmWkJxc.h"
#include "reports/ufrmWkJxc_cw.h"
#include "reports/ufrmWkKcmxCx.h"
#include "reports/ufrmWkztspmx.h"
#include "reports/ufrmXclcx2.h"

void RegisterReportsFrames()
{
    RegisterFrame<TfrmJxcMxb>();
    RegisterFrame<TfrmJxsJxcMxb>();
    RegisterFrame<TfrmJxcTjb>();
    RegisterFrame<TfrmJxsJxcTjb>();
    RegisterFrame<TfrmJxsKcTjb>();
    RegisterFrame<TfrmJxsKcMxCx>();
    RegisterFrame<Tfrmwkztspmx>();
    RegisterFrame<TfrmXclcx2>();
    RegisterFrame<TfrmWkKcmxCx>();
    RegisterFrame<TfrmWkJxc>();
    RegisterFrame<TfrmWkJxc_cw>();
}
