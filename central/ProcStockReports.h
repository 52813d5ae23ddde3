// The stock report procedures: the current stock with the goods in transit at a cut-off
// (qxrt.WK_KCMXCX2), an outside warehouse's movement of a span of days per product and batch (jxctjb) and
// the finance view of a span of months (jxctjb_cw). They run the client's own stock legs, translated to
// SQLite, so they count what the reports and the stock recalculation count.
#pragma once

#include "central/Procedures.h"

namespace central {

void AddStockReportProcedures(ProcedureRegistry& registry);

}  // namespace central
