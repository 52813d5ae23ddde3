// The receipt the server books for a receiving company when it confirms a shipment from its list.
#pragma once

#include "central/Procedures.h"

namespace central {

// qxrt.sc_shd_from_fhd(shipment id, operator id): one kind-1 receipt (shd/shdmx) of the shipment's lines
// addressed to its receiver that are still open (sl - yssl - fksl > 0), each for its open quantity, dated
// the server day and numbered as the receipt editor numbers: receiver code + "-SHD" + yyyyMMdd + three digits
// per company, kind and day. Lines go to the receiver's "QXCK"/"JCKC" warehouse when the shipment is so
// marked (tsbz), else to its default warehouse. The shipment lines' yssl rise by the open quantity, and the
// shipment gets buyer_shdid/bm/rq, shdrq and ysslsum as the editor's save sets them, so deleting the receipt
// in the editor undoes it. A stock request for the receiver is queued. No acceptance voucher is made
// (qxrt.sc_ysd is not called). Nothing happens when no line is open; an unknown shipment is an error.
// No result.
void AddShdFromFhdProcedure(ProcedureRegistry& registry);

}  // namespace central
