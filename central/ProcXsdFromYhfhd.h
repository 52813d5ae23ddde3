// The procedure the outside-warehouse shipment page calls: qxrt.sc_xsd_from_yhfhd.
#pragma once

#include "central/Procedures.h"

namespace central {

// qxrt.sc_xsd_from_yhfhd(id): the sales note of shipment id as the sales-note editor makes it, when the
// shipment has none yet (xsqrbz 0 or null, xsdid empty) and a line still open (sl - fksl - xssl > 0):
// one xsd (seller fhd.did, customer did2, kind lx, remark, hospital, fhdid/fhdbm, date the server's day,
// number [company code + "-" for outside warehouses] + "XSD" + yyyyMMdd + three digits per company and
// day, entered by the shipment's own operator) with one xsdmx per open line at its open quantity and
// prices (jg, ssjg, xyjg, jgyh). Then fhdmx.xssl is the sum of the seller's note lines of each line, and
// fhd gets xsqrbz 1, xsqrsj the server time, xsny, xsdid, xsdbm and xsslsum; the shipment's fees point
// at the note; the note's SLSUM/JESUM. A shipment that has a note is left unchanged, and so is one that a
// red document reverses (chfhdid): its goods came back, so nothing of it is sold. No result.
void AddXsdFromYhfhdProcedures(ProcedureRegistry& registry);

}  // namespace central
