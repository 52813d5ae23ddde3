-- Documents of JXS02 (201) in June 2019, away from the demo and movement rows, that the document report tests
-- read: shipments to a dealer and a hospital on the first and the last second of the month, a purchase
-- return, a loss report and a consumption that no summary counts, two customers of one name, a shipment
-- without salesman, fee lines, transfers to the outside warehouse received in two receipts or not yet,
-- receipts of the three kinds, orders at 00:00:00 of the first day, and opening stock, a stocktake and a
-- transfer; WK01's shipments of the month, two of them sales-confirmed, and its receipts of the transfers.
-- Stock is not recalculated over them.
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz) values ('933', '201', '0.201', 'JXS933', 'HZYL2', '杭州医疗器械有限公司', 0, '201', '0.201', 0, 5, 0);
insert into fhd (id, bm, lx, rq, did, did2, bmid, ryid, xsqrbz, bz, shqrsj, shqrczymc) values ('T3301', 'T33-FH-001', 1, '2019-06-01 00:00:00', '201', '200', '8641', '8642', 1, '整箱', '2019-06-02 09:00:00', '杭州收货员');
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, txm, sl, jg, ssjg, xyjg, ddbm, fksl) values ('T3311', 'T3301', '201', '200', 1, '14', 'S1001', 'P2401', '6901001000010', 3, 1280, 100, 110, 'DD2019-A1', null);
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, txm, sl, jg, ssjg, xyjg, ddbm, fksl) values ('T3312', 'T3301', '201', '200', 2, '14', 'B2001', 'B2405', null, 2, 2350, 200, 200, 'DD2019-B7', 2);
insert into fhd (id, bm, lx, rq, did, did2, xsqrbz) values ('T3302', 'T33-FH-002', 2, '2019-06-30 23:59:59', '201', '5001', 0);
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg, xyjg, ddbm) values ('T3313', 'T3302', '201', '5001', 1, '14', 'S1001', 'P2401', 1, 1280, 100, 100, 'DD2019-A12');
insert into fhd (id, bm, lx, rq, did, did2, ryid, xsqrbz) values ('T3303', 'T33-FH-003', 1, '2019-07-01 00:00:00', '201', '200', '8642', 0);
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg) values ('T3314', 'T3303', '201', '200', 1, '14', 'S1001', 'P2401', 5, 1280, 100);
insert into fhd (id, bm, lx, rq, did, did2) values ('T3304', 'T33-CGTH-001', 3, '2019-06-10 10:00:00', '201', '200');
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg) values ('T3315', 'T3304', '201', '200', 1, '14', 'S1001', 'P2401', 7, 1280, 100);
insert into fhd (id, bm, lx, rq, did, did2, ryid, xsqrbz) values ('T3305', 'T33-FH-005', 1, '2019-06-15 10:00:00', '201', '933', '8643', 0);
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg) values ('T3316', 'T3305', '201', '933', 1, '14', 'S1001', 'P2401', 1, 1280, 100);
insert into fhfy (id, fhdid, fylbid, fylb, czry, fhnr, sl, dj, je) values ('T3321', 'T3301', '20001', '快递费', '宁波仓管', '螺钉3枚', 1, 20, 20);
insert into fhfy (id, fhdid, fylbid, fylb, czry, fhnr, sl, dj, je) values ('T3322', 'T3301', '20002', '跟台服务费', null, null, null, 300, 0);
insert into fhfy (id, fhdid, fylbid, fylb, czry, fhnr, sl, dj, je) values ('T3323', 'T3302', '20003', '器械包消毒费', '宁波仓管', '器械包', 1, 30, 30);
insert into fhfy (id, fhdid, fylbid, fylb, czry, fhnr, sl, dj, je) values ('T3324', 'T3305', '20002', '跟台服务费', null, null, null, 300, null);
insert into fhd (id, bm, lx, rq, did, did2, zdrq, bz) values ('T3306', 'T33-DHD-001', 5, '2019-06-11 10:00:00', '201', '100', '2019-06-11 09:00:00', '补货');
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg, yssl) values ('T3317', 'T3306', '201', '100', 1, '14', 'S1001', 'P2401', 4, 1280, 1280, 4);
insert into shd (id, bm, lx, rq, did, did2, fhdid, fhdbm) values ('T3331', 'T33-WKSH-001', 1, '2019-06-12 10:00:00', '100', '201', 'T3306', 'T33-DHD-001');
insert into shd (id, bm, lx, rq, did, did2, fhdid, fhdbm) values ('T3332', 'T33-WKSH-002', 1, '2019-06-13 10:00:00', '100', '201', 'T3306', 'T33-DHD-001');
insert into fhd (id, bm, lx, rq, did, did2, zdrq) values ('T3307', 'T33-DHD-002', 5, '2019-06-20 10:00:00', '201', '100', '2019-06-20 09:00:00');
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg) values ('T3318', 'T3307', '201', '100', 1, '14', 'B2001', 'B2405', 1, 2350, 2350);
insert into shd (id, bm, lx, rq, did, did2, fhdid, fhdbm) values ('T3341', 'T33-SH-001', 1, '2019-06-01 00:00:00', '201', '0', null, 'ZB-FH-9');
insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, txm, sl, ssjg) values ('T3351', 'T3341', '201', 1, '14', 'S1001', 'P2401', null, 6, 90);
insert into shd (id, bm, lx, rq, did, did2) values ('T3342', 'T33-SH-002', 2, '2019-06-05 10:00:00', '201', '200');
insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, sl, ssjg) values ('T3352', 'T3342', '201', 1, '14', 'S1001', 'P2401', 1, 100);
insert into shd (id, bm, lx, rq, did, did2) values ('T3343', 'T33-SH-003', 3, '2019-06-30 23:59:59', '201', '5001');
insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, sl, ssjg) values ('T3353', 'T3343', '201', 1, '14', 'B2001', 'B2405', 1, 200);
insert into dd (id, did, sjdid, bm, tjsj, ddzt) values ('T3361', '201', '0', 'T33-DD-001', '2019-06-01 00:00:00', 2);
insert into ddmx (id, ddid, did, sjdid, xh, cpbm, sl, jg, ssjg, sjfhsl) values ('T3371', 'T3361', '201', '0', 1, 'S1001', 2, 1280, 100, null);
insert into dd (id, did, sjdid, bm, tjsj, ddzt) values ('T3362', '201', '0', 'T33-DD-0012', '2019-06-20 10:00:00', 2);
insert into ddmx (id, ddid, did, sjdid, xh, cpbm, sl, jg, ssjg, sjfhsl) values ('T3372', 'T3362', '201', '0', 1, 'B2001', 3, 2350, 200, 3);
insert into dd_zzfh (ddbm, cpbm, zzsl) values ('T33-DD-001', 'S1001', 1);
insert into dd (id, did, sjdid, bm, tjsj, ddzt) values ('T3363', '200', '201', 'T33-XD-001', '2019-06-01 00:00:00', 2);
insert into ddmx (id, ddid, did, sjdid, xh, cpbm, sl, jg, ssjg, sjfhsl) values ('T3373', 'T3363', '200', '201', 1, 'S1001', 4, 1280, 100, null);
insert into ddmx (id, ddid, did, sjdid, xh, cpbm, sl, jg, ssjg, sjfhsl) values ('T3374', 'T3363', '200', '201', 2, 'B2001', 2, 2350, 200, 2);
insert into ddmx (id, ddid, did, sjdid, xh, cpbm, sl, jg, ssjg, sjfhsl) values ('T3375', 'T3363', '200', '201', 3, 'S1002', 3, 860.5, 700, 1);
insert into qczb (id, did, rq, czrq, czyid, lx, bm, bz, zt) values ('T3381', '201', '2019-06-01 00:00:00', '2019-06-01 08:00:00', 'nobody', 2, 'T33-QC-001', '寄售期初', 0);
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, txm, sl, jg, lx) values ('T3382', 201906, 'T3381', '201', 1, '201JCKC', 'S1001', 'P2401', '6901001000010', 2, 1280, 2);
insert into pdd (id, did, rq, zdrq, bm, bz) values ('T3383', '201', '2019-06-30 23:59:59', '2019-06-30 23:59:59', 'T33-PD-001', '月末盘点');
insert into pddmx (id, pddid, did, xh, ckid, cpbm, ph, sl, sjsl, pysl, pksl, jg) values ('T3384', 'T3383', '201', 1, '14', 'S1001', 'P2401', 5, 5, 0, 0, 1280);
insert into pddmx (id, pddid, did, xh, ckid, cpbm, ph, sl, sjsl, pysl, pksl, jg) values ('T3385', 'T3383', '201', 2, '14', 'B2001', 'B2405', 2, 1, 0, 1, 2350);
insert into dbd (id, did, rq, zdrq, bm, bz) values ('T3386', '201', '2019-06-15 10:00:00', '2019-06-15 10:00:00', 'T33-DB-001', '移库');
insert into dbdmx (id, dbdid, did, xh, ckid, ckid2, cpbm, ph, sl) values ('T3387', 'T3386', '201', 1, '14', '201FHCK', 'S1001', 'P2401', 1);
insert into thd (id, bm, rq, did, zt) values ('T3391', 'T33-THD-001', '2019-06-08 10:00:00', '201', 7);
insert into thdmx (id, thdid, did, xh, ckid, cpbm, ph, sl, jg, ssjg) values ('T3392', 'T3391', '201', 1, '14', 'B2001', 'B2405', 1, 2350, 2350);
insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, sl, ssjg) values ('T3333', 'T3331', '100', 1, '11', 'S1001', 'P2401', 2, 1280);
insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, sl, ssjg) values ('T3334', 'T3332', '100', 1, '11', 'S1001', 'P2401', 2, 1280);
insert into fhd (id, bm, lx, rq, did, did2, xsqrbz, xsqrsj) values ('T3308', 'T33-WKFH-001', 1, '2019-06-20 10:00:00', '100', '200', 1, '2019-06-21 15:00:00');
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg, xyjg, fksl) values ('T3319', 'T3308', '100', '200', 1, '11', 'S1002', 'P2402', 2, 860.5, 757.24, 757.24, 1);
insert into fhd (id, bm, lx, rq, did, did2, xsqrbz, xsqrsj) values ('T3309', 'T33-WKFH-002', 2, '2019-06-22 10:00:00', '100', '5002', 1, '2019-06-25 09:00:00');
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg, xyjg) values ('T3320', 'T3309', '100', '5002', 1, '11', 'S1002', 'P2402', 1, 860.5, 860.5, 860.5);
insert into fhd (id, bm, lx, rq, did, did2, xsqrbz) values ('T3310', 'T33-WKFH-003', 1, '2019-06-23 10:00:00', '100', '200', 0);
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg, xyjg) values ('T3325', 'T3310', '100', '200', 1, '11', 'S1002', 'P2402', 1, 860.5, 757.24, 757.24);
insert into fhfy (id, fhdid, fylbid, fylb, czry, fhnr, sl, dj, je) values ('T3326', 'T3308', '20001', '快递费', '华东外库管理员', '连接棒2根', 1, 15, 15);
insert into fhd (id, bm, lx, rq, did, did2, ryid) values ('T3395', 'T33-BSD-001', 4, '2019-06-12 10:00:00', '201', null, '8642');
insert into fhdmx (id, fhdid, did, xh, ckid, cpbm, ph, sl, jg, ssjg) values ('T3397', 'T3395', '201', 1, '14', 'S1001', 'P2401', 9, 1280, 100);
insert into fhd (id, bm, lx, rq, did, did2, ryid) values ('T3396', 'T33-DXXH-001', 6, '2019-06-14 10:00:00', '201', null, '8642');
insert into fhdmx (id, fhdid, did, xh, ckid, cpbm, ph, sl, jg, ssjg) values ('T3398', 'T3396', '201', 1, '201JCKC', 'B2001', 'B2405', 8, 2350, 200);
