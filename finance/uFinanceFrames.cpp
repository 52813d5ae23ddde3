#include "finance/uFinanceFrames.h"

#include "app/session/Session.h"
#include "finance/FyjsSql.h"
#include "finance/ufrmBtbEdit.h"
#include "finance/ufrmBtbList.h"
#include "finance/ufrmFyjs.h"
#include "finance/ufrmFyjsEdit.h"
#include "finance/ufrmFyjscx.h"
#include "finance/ufrmKpjg.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "platform/data/Query.h"
#include "server/uWebDbTool.h"

void RegisterFinanceFrames()
{
    RegisterFrame<TfrmKpjg>();
    RegisterFrame<TfrmFyjs>();
    RegisterFrame<TfrmJxsFyjsList>();
    RegisterFrame<TfrmFyjscx1>();
    RegisterFrame<TfrmFyjsCx2>();
    RegisterFrame<TfrmFyjsTjcx>();
    RegisterFrame<TfrmBtbList>();
    RegisterDocumentEditorOf<TfrmBtbEdit>();
    // Other pages open a sheet by its id alone; the editor's other fields come from the sheet.
    RegisterDocumentEditor(QStringLiteral("TfrmFyjsEdit"), [](int, int Mode, const QString& Id) {
        data::Query q;
        q.SQL = QStringList{SheetSql(Id)};
        WebDbTool->OpenSql(q);
        if (q.IsEmpty())
            return;
        TfrmFyjsEdit e;
        e.SheetId = Id;
        e.SheetNo = q.FieldByName(u"bm").AsString();
        e.SheetDealerId = q.FieldByName(u"did").AsString();
        e.SheetDate = q.FieldByName(u"rq").AsDate().toString(QStringLiteral("yyyy-MM-dd"));
        e.Mode = Mode == 1 ? 1 : 2;
        e.FormShow();
        ShowModal(e);
    });
}
