/*
 * Registers the finance pages with the frame registry so each can be opened by its class name.
 * Most go through the generic frame and document-editor templates. Two editors get hand-written
 * openers instead. The sales-invoice opener presets its editor through PrepareDocumentEditor. The
 * fee-sheet opener first reads the sheet from the server and fills number, dealer and date from
 * that row.
 */
#include "finance/uFinanceFrames.h"

#include "app/session/Session.h"
#include "finance/FyjsSql.h"
#include "finance/ufrmBtbEdit.h"
#include "finance/ufrmBtbList.h"
#include "finance/ufrmFyjs.h"
#include "finance/ufrmFyjsEdit.h"
#include "finance/ufrmFyjscx.h"
#include "finance/ufrmKpjg.h"
#include "finance/ufrmLedger.h"
#include "finance/ufrmMoneyList.h"
#include "finance/ufrmXsFpEdit.h"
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
    // The surgery-registration editor is registered through the template, unlike the two openers
    // written out below.
    RegisterDocumentEditorOf<TfrmBtbEdit>();
    RegisterFrame<TfrmXsFpList>();
    RegisterFrame<TfrmCgFpList>();
    RegisterFrame<TfrmSkList>();
    RegisterFrame<TfrmFkList>();
    RegisterFrame<TfrmYskMxb>();
    RegisterFrame<TfrmYskTjb>();
    RegisterFrame<TfrmYfkMxb>();
    RegisterFrame<TfrmYfkTjb>();
    // The sales-note lists open a new invoice of a note (their preparation presets it) or an invoice by id.
    RegisterDocumentEditor(QStringLiteral("TfrmXsFpEdit"), [](int, int Mode, const QString& Id) {
        TfrmXsFpEdit e;
        // Mode 0 stays new; any other value, for example 2, opens as edit (1).
        e.Mode = Mode == 0 ? 0 : 1;
        e.InvoiceId = Id;
        PrepareDocumentEditor(e);
        ShowModal(e);
    });
    // Other pages open a sheet by its id alone; the editor's other fields come from the sheet.
    RegisterDocumentEditor(QStringLiteral("TfrmFyjsEdit"), [](int, int Mode, const QString& Id) {
        data::Query q;
        q.SQL = QStringList{SheetSql(Id)};
        WebDbTool->OpenSql(q);
        // An id with no sheet opens nothing and shows no message.
        if (q.IsEmpty())
            return;
        TfrmFyjsEdit e;
        e.SheetId = Id;
        e.SheetNo = q.FieldByName(u"bm").AsString();
        e.SheetDealerId = q.FieldByName(u"did").AsString();
        e.SheetDate = q.FieldByName(u"rq").AsDate().toString(QStringLiteral("yyyy-MM-dd"));
        // Only mode 1 passes through unchanged; every other value, 0 included, opens with mode 2.
        e.Mode = Mode == 1 ? 1 : 2;
        e.FormShow();
        ShowModal(e);
    });
}
