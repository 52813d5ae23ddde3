// Procedures of the return requests: qxrt.thd_ch, the reversal of an applied request.
#pragma once

#include "central/Procedures.h"

namespace central {

// qxrt.thd_ch(id): reverses the applied request id (state 1, not itself red, not reversed before). The red
// request gets a new id, the company's next number of the server's day ("THD" + yyyyMMdd + three digits +
// "-" + company code), the server's date and month, state 0 (a red request), hzbz 1 and chthdid = id, the
// original's reason, return type and consignee; its lines are the original's with negated quantities,
// lyid/lymxid naming the original request and line. The original goes to state 7. Any other request, or
// none, fails the call (ORA-20001) and writes nothing. No result.
void AddReturnRequestProcedures(ProcedureRegistry& registry);

}  // namespace central
