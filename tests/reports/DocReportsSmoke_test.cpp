// Every document report opens and queries for the demo logins with no message box: each SELECT runs as
// composed on the server's schema, whatever the login's company.
#include "reports/ufrmFhTjb.h"
#include "reports/ufrmFhmxb.h"
#include "reports/ufrmFhtzd.h"
#include "reports/ufrmJxsFhmxb.h"
#include "reports/ufrmQCKCMXB.h"
#include "reports/ufrmThdMxb_HZCX.h"
#include "reports/ufrmWkXsmxb.h"
#include "reports/ufrmXsdmxb.h"
#include "tests/reports/ReportsFixture.h"

#include <QCheckBox>

namespace {

// Builds the page directly, runs initialize, applies the optional setup, and queries. Each
// recorded box becomes a failure tagged with the page's name. The recorder is cleared afterwards,
// so every page starts counting from no boxes.
template <class Page>
void Count(ReportsTest&, const char* name, MessageRecorder& boxes, const std::function<void(Page&)>& set = {})
{
    auto page = std::make_unique<Page>();
    page->initialize();
    if (set) set(*page);
    page->QueryData();
    // ADD_FAILURE does not stop the test, so the remaining pages still run after a failing one.
    for (const auto& b : boxes.boxes()) ADD_FAILURE() << name << ": " << b.text.toStdString();
    boxes.clear();
}

}  // namespace

class DocReportsSmoke : public ReportsTest {};

// Every page is queried under three logins: the head office, an outside warehouse and a dealer.
TEST_F(DocReportsSmoke, EveryPageQueries)
{
    for (auto [c, p] : {std::pair{"0", "admin888"}, {"WK01", "wk2026"}, {"JXS02", "jxs2002"}}) {
        loginAs(QString::fromLatin1(c), QStringLiteral("999"), QString::fromLatin1(p));
        // The recorder is created before the first page, so a box shown by any page during that
        // login's pass is caught.
        MessageRecorder boxes;
        SCOPED_TRACE(c);
        Count<TfrmQckcMxb>(*this, "QckcMxb", boxes);
        Count<TfrmQckcMxb_HZCX>(*this, "QckcMxb_HZCX", boxes);
        Count<TfrmPddMxb>(*this, "PddMxb", boxes);
        Count<TfrmPddMxb_HZCX>(*this, "PddMxb_HZCX", boxes);
        Count<TfrmDbdMxb>(*this, "DbdMxb", boxes);
        Count<TfrmWkDhMxb>(*this, "WkDhMxb", boxes);
        Count<TfrmKcTjb>(*this, "KcTjb", boxes);
        Count<TfrmFhmxb>(*this, "Fhmxb", boxes);
        Count<TfrmCgddMxb>(*this, "CgddMxb", boxes);
        Count<TfrmXsDdMxb>(*this, "XsDdMxb", boxes);
        Count<TfrmCgthMxb>(*this, "CgthMxb", boxes);
        Count<TfrmXsthMxb>(*this, "XsthMxb", boxes);
        Count<TfrmShmxb>(*this, "Shmxb", boxes);
        Count<TfrmGysFhmxb>(*this, "GysFhmxb", boxes);
        Count<TfrmFhTjb>(*this, "FhTjb", boxes);
        Count<TfrmShTjb>(*this, "ShTjb", boxes);
        Count<TfrmFhdFyhzb>(*this, "FhdFyhzb", boxes);
        Count<TfrmFhtzd>(*this, "Fhtzd", boxes);
        // These two pages refuse an empty company with a box unless every outside warehouse is
        // ticked, so the box is ticked to let them query.
        Count<TfrmJxsFhmxb>(*this, "JxsFhmxb", boxes, [](TfrmJxsFhmxb& p) { p.chkwk->setChecked(true); });
        Count<TfrmJxsShmxb>(*this, "JxsShmxb", boxes, [](TfrmJxsShmxb& p) { p.chkwk->setChecked(true); });
        Count<TfrmWkFhFyHzb>(*this, "WkFhFyHzb", boxes);
        Count<TfrmWkDhMxb_hz>(*this, "WkDhMxb_hz", boxes);
        Count<TfrmCkXsqrmxb>(*this, "CkXsqrmxb", boxes);
        Count<TfrmXsdmxb>(*this, "Xsdmxb", boxes);
        Count<TfrmWkXsmxb>(*this, "WkXsmxb", boxes);
        Count<TfrmThdMxb_HZCX>(*this, "ThdMxb_HZCX", boxes);
        // The session is reset and reconnected to central before the next login.
        ResetSession();
        testsupport::ConnectSession(*central);
    }
}
