-- The ordering platform's copy of WK01's accepted demo order 23002, not yet taken on.
insert into g_ordermain (id, bm, did, orderstate)
  values ('23002', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002', '100', 0);
insert into g_orderdetail (id, oid, cpbm, sl) values ('44901', '23002', 'S1002', 2);
