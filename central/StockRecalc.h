// The server's stock recalculation (installed by the server as the registry's stock routine): rebuilds one
// company's kc, kcmx and kc2 from its document lines and consumes its kczl_req rows. args: the company id.
#pragma once

#include "central/Procedures.h"

namespace central {

void rebuildStock(ProcedureContext& ctx, const std::vector<data::Value>& args);

}  // namespace central
