// Procedure registry and the built-in procedures.
#include "central/Procedures.h"

#include "central/ProcBtb.h"
#include "central/ProcGoodsOut.h"
#include "central/ProcStockReports.h"
#include "central/ProcReceipts.h"
#include "central/ProcShdFromFhd.h"
#include "central/ProcThsqd.h"
#include "central/ProcOrder.h"
#include "central/ProcVouch.h"
#include "central/ProcXsdFromYhfhd.h"

namespace central {

// Names are stored lower-cased and a later add() of the same name replaces the earlier one, so the
// order of these calls decides which procedure wins.
ProcedureRegistry ProcedureRegistry::withBuiltins() {
    ProcedureRegistry r;
    // qxrt.server_time(): one row with the server's date and time; a minimal procedure with a result set.
    r.add(QStringLiteral("qxrt.server_time"), [](ProcedureContext& ctx, const std::vector<data::Value>&) {
        ctx.select(QStringLiteral("select ora_sysdate() as sysdate"));
    });
    AddVouchProcedures(r);
    AddGoodsOutProcedures(r);
    AddStockReportProcedures(r);
    AddReceiptProcedures(r);
    AddShdFromFhdProcedure(r);
    AddReturnRequestProcedures(r);
    AddOrderProcedures(r);
    AddSurgeryProcedures(r);
    AddXsdFromYhfhdProcedures(r);
    // The default only deletes the company's queued kczl_req rows; args.at(0) throws if no company
    // id is passed.
    r.setStockRecalculation([](ProcedureContext& ctx, const std::vector<data::Value>& args) {
        ctx.exec(QStringLiteral("delete from kczl_req where did = ?"), {args.at(0)});
    });
    return r;
}

void ProcedureRegistry::add(const QString& qualifiedName, Procedure p) {
    // Lower-casing the key makes find() case-insensitive.
    procs_.insert(qualifiedName.toLower(), std::move(p));
}

const Procedure* ProcedureRegistry::find(const QString& qualifiedName) const {
    auto it = procs_.constFind(qualifiedName.toLower());
    // The pointer refers into the hash and stays valid only while the registry is not changed.
    return it == procs_.constEnd() ? nullptr : &*it;
}

}  // namespace central
