// Procedures of ordering: qxrt.addgwc, and the cart clean-up run before each request of the main database.
#pragma once

#include "central/Procedures.h"

namespace central {

// qxrt.addgwc(did, cpbm, sl): the company's cart holds one row per product; a product already in it has
// sl added, a new one gets a row with sl. Either way jg := cp.jg and zhhdsj := now. No result.
// Before each request of "mirovell": every cart whose last add (max zhhdsj) is an hour old or more is emptied.
void AddOrderProcedures(ProcedureRegistry& registry);

}  // namespace central
