-- Demo rows of the document reports that move no stock: orders of WK01 with the head office and of JXS01
-- with WK01 (one submitted at 00:00:00 of the month's first day, one partly shipped straight from the
-- factory), a fee line on the head office's shipment to JXS02, and the companies' money positions.
-- Ids 33001-33099.
insert into dd (id, did, sjdid, bm, tjsj, ddzt) values ('33001', '100', '0', 'WK01-DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', datetime(ora_sysdate(), 'start of month'), 2);
insert into ddmx (id, ddid, did, sjdid, xh, cpbm, sl, jg, ssjg, sjfhsl) values ('33011', '33001', '100', '0', 1, 'S1001', 10, 1280, 1024, 6);
insert into ddmx (id, ddid, did, sjdid, xh, cpbm, sl, jg, ssjg, sjfhsl) values ('33012', '33001', '100', '0', 2, 'B2001', 4, 2350, 2350, null);
insert into dd_zzfh (ddbm, cpbm, zzsl) select bm, 'S1001', 2 from dd where id = '33001';
insert into fhfy (id, fhdid, fylbid, fylb, czry, fhnr, sl, dj, je) values ('33021', '20302', '20001', '快递费', '总部仓管', '螺钉8枚 接骨板4块', 1, 25, 25);
-- Money positions of the shipping-quota query.
update dealer set ysk = 0, sffx = 0, fhed = 500000 where id = '0';
update dealer set ysk = 12800, sffx = 1, fhed = 200000 where id = '100';
update dealer set ysk = 86400.5, sffx = 0, fhed = 50000 where id = '200';
update dealer set ysk = 3520, sffx = 1, fhed = 20000 where id = '201';
