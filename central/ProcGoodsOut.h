// Procedures of the goods-out documents: qxrt.sc_tzd, the shipment notice made from a saved shipment.
#pragma once

#include "central/Procedures.h"

namespace central {

// qxrt.sc_tzd(id): the notice of goods-out document id, replacing the one it had. A shipment (kind 1 or 2)
// gets one tzd row with the shipment's own id, number, companies, kind, hospital, consignee and dates, and
// one tzdmx row per line (ids of the lines); any other document, or none, ends with no notice. No result.
void AddGoodsOutProcedures(ProcedureRegistry& registry);

}  // namespace central
