// Procedures of the surgery registrations: qxrt.sc_btb, the import's staging rows made registrations.
#pragma once

#include "central/Procedures.h"

namespace central {

// qxrt.sc_btb(did): the company's rows of btb_imp that have a hospital id become registrations, one per
// surgery date, hospital, doctor, patient and inpatient number (empty values grouping together). Each gets a
// new id, the number "BT" + the surgery date as yyyyMMdd + three digits counted over every company's
// registrations of that date (as the editor numbers them), the hospital's name, the doctor as typed (no
// doctor id), the first operator of its rows and the server's time. Its lines, numbered in staging order,
// carry code, batch (the barcode's batch when the row has none), barcode with the barcode's serial number and
// dates, and quantity; price and amount 0 and no sales-note line. The rows used are removed; rows without a
// hospital stay until the company's next import deletes them. No result.
void AddSurgeryProcedures(ProcedureRegistry& registry);

}  // namespace central
