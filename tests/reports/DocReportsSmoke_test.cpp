// Every document report opens and queries for the demo logins without an error box.
#include "reports/ufrmFhTjb.h"
#include "reports/ufrmFhmxb.h"
#include "reports/ufrmQCKCMXB.h"
#include "tests/reports/ReportsFixture.h"

#include <iostream>

namespace {

template <class Page>
int Count(ReportsTest&, const char* name, MessageRecorder& boxes)
{
    auto page = std::make_unique<Page>();
    page->initialize();
    page->QueryData();
    for (const auto& b : boxes.boxes()) ADD_FAILURE() << name << ": " << b.text.toStdString();
    boxes.clear();
    const int n = page->rsData->Active() ? page->rsData->RecordCount() : -1;
    std::cout << name << "=" << n << " ";
    return n;
}

}  // namespace

class DocReportsSmoke : public ReportsTest {};

TEST_F(DocReportsSmoke, EveryPageQueries)
{
    for (auto [c, p] : {std::pair{"0", "admin888"}, {"WK01", "wk2026"}, {"JXS02", "jxs2002"}}) {
        loginAs(QString::fromLatin1(c), QStringLiteral("999"), QString::fromLatin1(p));
        MessageRecorder boxes;
        std::cout << c << ": ";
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
        std::cout << "\n";
        ResetSession();
        testsupport::ConnectSession(*central);
    }
}
