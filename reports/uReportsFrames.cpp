#include "reports/uReportsFrames.h"

#include "forms/base/uFrameRegistry.h"
#include "reports/ufrmFhTjb.h"
#include "reports/ufrmFhmxb.h"
#include "reports/ufrmFhtzd.h"
#include "reports/ufrmJxcMxb.h"
#include "reports/ufrmJxsFhmxb.h"
#include "reports/ufrmJxscx.h"
#include "reports/ufrmJxcTjb.h"
#include "reports/ufrmQCKCMXB.h"

void RegisterReportsFrames()
{
    RegisterFrame<TfrmJxcMxb>();
    RegisterFrame<TfrmJxsJxcMxb>();
    RegisterFrame<TfrmJxcTjb>();
    RegisterFrame<TfrmJxsJxcTjb>();
    RegisterFrame<TfrmQckcMxb>();
    RegisterFrame<TfrmQckcMxb_HZCX>();
    RegisterFrame<TfrmPddMxb>();
    RegisterFrame<TfrmPddMxb_HZCX>();
    RegisterFrame<TfrmDbdMxb>();
    RegisterFrame<TfrmKcTjb>();
    RegisterFrame<TfrmWkDhMxb>();
    RegisterFrame<TfrmFhmxb>();
    RegisterFrame<TfrmCgddMxb>();
    RegisterFrame<TfrmXsDdMxb>();
    RegisterFrame<TfrmCgthMxb>();
    RegisterFrame<TfrmXsthMxb>();
    RegisterFrame<TfrmShmxb>();
    RegisterFrame<TfrmGysFhmxb>();
    RegisterFrame<TfrmFhTjb>();
    RegisterFrame<TfrmShTjb>();
    RegisterFrame<TfrmFhdFyhzb>();
    RegisterFrame<TfrmFhtzd>();
    RegisterFrame<TfrmZjbg_cx>();
    RegisterFrame<TfrmJxsFhmxb>();
    RegisterFrame<TfrmJxsShmxb>();
    RegisterFrame<TfrmWkFhFyHzb>();
    RegisterFrame<TfrmWkDhMxb_hz>();
    RegisterFrame<TfrmCkXsqrmxb>();
    RegisterFrame<TfrmJxscx>();
    RegisterFrame<TfrmJxsFhedCx>();
}
