/*
 * Makes each report page class of this folder known to the frame registry, one RegisterFrame call
 * per class, inside a single function that keeps no state of its own.
 */
#include "reports/uReportsFrames.h"

#include "forms/base/uFrameRegistry.h"
#include "reports/ufrmBtMxb.h"
#include "reports/ufrmBtcx.h"
#include "reports/ufrmFhTjb.h"
#include "reports/ufrmFhmxb.h"
#include "reports/ufrmFhtzd.h"
#include "reports/ufrmJxcMxb.h"
#include "reports/ufrmJxsFhmxb.h"
#include "reports/ufrmJxscx.h"
#include "reports/ufrmJxcTjb.h"
#include "reports/ufrmQCKCMXB.h"
#include "reports/ufrmJxsKcTjb.h"
#include "reports/ufrmJxsKcmxCx.h"
#include "reports/ufrmWkJxc.h"
#include "reports/ufrmWkJxc_cw.h"
#include "reports/ufrmWkKcmxCx.h"
#include "reports/ufrmWkztspmx.h"
#include "reports/ufrmThdMxb_HZCX.h"
#include "reports/ufrmWkXsmxb.h"
#include "reports/ufrmXclcx2.h"
#include "reports/ufrmXsdmxb.h"

void RegisterReportsFrames()
{
    // Several classes come from one header, so the call list is longer than the include list.
    // Variant pages, such as the Jxs, _HZCX and _hz classes, are registered as classes of their
    // own next to their base page.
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
    RegisterFrame<TfrmJxsKcTjb>();
    RegisterFrame<TfrmJxsKcMxCx>();
    RegisterFrame<Tfrmwkztspmx>();
    RegisterFrame<TfrmXclcx2>();
    RegisterFrame<TfrmWkKcmxCx>();
    RegisterFrame<TfrmWkJxc>();
    RegisterFrame<TfrmWkJxc_cw>();
    RegisterFrame<TfrmXsdmxb>();
    RegisterFrame<TfrmBtMxb>();
    RegisterFrame<TfrmBtcx>();
    RegisterFrame<TfrmWkXsmxb>();
    RegisterFrame<TfrmThdMxb_HZCX>();
}
