// Procedures the receipt editor calls: qxrt.sc_ysd and qxrt.sc_jckc_shd.
#pragma once

#include "central/Procedures.h"

namespace central {

// qxrt.sc_ysd(id): the quality acceptance voucher of receipt id. For a kind-1 receipt with a source
// shipment, one ysd (did/did2 of the receipt, the shipment, ysd.shdid = the receipt, number
// "YSD" + server date yyyyMMdd + three digits per company and day) with one ysdmx per receipt line whose
// source line is still open for acceptance: quantity the smaller of the received and the open
// (fhdmx.sl - jysl), every inspection column "合格", all of it qualified; fhdmx.jysl is raised by it. A
// voucher the receipt had is replaced (its quantities taken back first). Nothing for other receipts or
// when no line is open. No result.
// qxrt.sc_jckc_shd(id): registered so the call succeeds; makes nothing. No result.
void AddReceiptProcedures(ProcedureRegistry& registry);

}  // namespace central
