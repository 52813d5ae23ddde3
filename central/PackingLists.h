// The main database's packing lists (zxd), kept in step with the ERP's (装箱汇总单_主表 and its lines):
// the head office packs in the ERP, the server makes the row in which the dealer records its stamped copy.
#pragma once

#include "central/Executor.h"
#include "central/Store.h"

namespace central {

// True when a request to the ERP database names its packing-list tables, so that zxd has to follow it.
bool TouchesPackingLists(const ExecRequest& request);

// Makes one zxd row per ERP packing list whose dealer code (dbm) names a company of the main database, under
// the ERP row's id: did and dmc from that company, dbm, zxdh, rq, shrxm (收货人), kd (物流), slhj and jehj
// (the sums of the lines' 数量 and 金额). A row that exists takes the ERP's values again; its upload
// columns (scwjbz, scrq, wjlj, bdwjm) stay as the dealer left them, and a list the ERP no longer has keeps
// its row. Locks erp and then main, one after the other. The failure's text (SQLite's message), empty when
// all went well; nothing of main changes on a failure.
QString FillPackingLists(Database& erp, Database& main);

}  // namespace central
