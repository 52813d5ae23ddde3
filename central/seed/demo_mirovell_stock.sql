-- Demo stock: the stock of the demo companies comes from their opening-stock vouchers of this month, with a
-- stocktake and a transfer each for JXS01 (200) and JXS02 (201); the server rebuilds kc, kcmx and kc2 from
-- them when it creates the database (the companies are queued below). Prices (the classes come with the
-- class seed): discounts, a company price and a price class.

insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('201QXCK', '201', 'NBQX', 'NBQX', '宁波器械仓', 0, '0', '0', 0, 0);
insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('201QXCK2', '201', 'NBQX2', 'NBQXE', '宁波器械二仓', 0, '0', '0', 0, 0);

update txm set nd = substr(txm, 3, 2), yf = substr(txm, 5, 2), rf = substr(txm, 7, 2), cdbz = '0',
  zczh = (select zczh from cp where cp.bm = txm.cpbm);
insert into txm (id, txm, cpbm, ph, xlh, scrq, yxq, nd, yf, rf, cdbz, zczh) values ('6', '6924010100016', 'K6001', 'K2401', '/', '2024-01-01 00:00:00', null, '24', '01', '01', '0', '浙械备20200002');
insert into txm (id, txm, cpbm, ph, xlh, scrq, yxq, nd, yf, rf, cdbz, zczh) values ('7', '6924010200012', 'K6001', 'K2402', '/', '2024-01-02 00:00:00', null, '24', '01', '02', '1', '浙械备20200002');

insert or ignore into dealer_abczk (did, abc, zk, dszk) values ('200', 'A', 0.85, 0.9);
insert or ignore into dealer_abczk (did, abc, zk, dszk) values ('200', 'B', 0.9, 0.95);
insert or ignore into dealer_abczk (did, abc, zk, dszk) values ('201', 'A', 0.8, 0.85);
insert or ignore into cpjg (did, cpbm, jg, dsjg) values ('200', 'C3001', 300.00, 310.00);
insert or ignore into dcjg (id, mc) values ('1', '创伤一类价');
insert or ignore into dcjgmx (jgid, cpbm, jg) values ('1', 'B2001', 2100.00);
update dealer set dcjgid = '1' where id = '200';

insert into qczb (id, did, rq, czrq, czyid, lx, bm, bz) values ('17001', '0', datetime(date(ora_sysdate(), 'start of month'), '+0 days'), datetime(date(ora_sysdate(), 'start of month'), '+0 days'), null, 1, 'QCKC' || strftime('%Y%m%d', date(ora_sysdate(), 'start of month'), '+0 days') || '001', '启用系统时的期初库存');
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values ('17101', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+0 days') as integer), '17001', '0', 1, '10', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 120, 1280, 1);
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values ('17102', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+0 days') as integer), '17001', '0', 2, '10', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 40, 2350, 1);
insert into qczb (id, did, rq, czrq, czyid, lx, bm, bz) values ('17002', '100', datetime(date(ora_sysdate(), 'start of month'), '+0 days'), datetime(date(ora_sysdate(), 'start of month'), '+0 days'), null, 1, 'QCKC' || strftime('%Y%m%d', date(ora_sysdate(), 'start of month'), '+0 days') || '001', '启用系统时的期初库存');
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values ('17103', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+0 days') as integer), '17002', '100', 1, '11', 'S1002', 'P2402', '/', '6901002000010', '2024-02-01', '2029-01-31', 30, 860.5, 1);
insert into qczb (id, did, rq, czrq, czyid, lx, bm, bz) values ('17003', '200', datetime(date(ora_sysdate(), 'start of month'), '+0 days'), datetime(date(ora_sysdate(), 'start of month'), '+0 days'), null, 1, 'QCKC' || strftime('%Y%m%d', date(ora_sysdate(), 'start of month'), '+0 days') || '001', '启用系统时的期初库存');
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values ('17104', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+0 days') as integer), '17003', '200', 1, '12', 'S1001', 'P2401', 'SN0001', '6901001000011', '2024-01-05', '2029-01-04', 1, 1088, 1);
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values ('17105', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+0 days') as integer), '17003', '200', 2, '12', 'S1001', 'P2401', 'SN0002', '6901001000028', '2024-01-05', '2029-01-04', 1, 1088, 1);
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values ('17106', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+0 days') as integer), '17003', '200', 3, '12', 'C3001', 'C2406', '/', '6903001000018', '2024-06-01', '2029-05-31', 50, 300, 1);
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values ('17107', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+0 days') as integer), '17003', '200', 4, '12', 'A5001', 'A2401', null, null, '2024-01-10', '不适用', 10, 150, 1);
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values ('17108', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+0 days') as integer), '17003', '200', 5, '200QXCK', 'K6001', 'K2401', '/', '6924010100016', '2024-01-01', '不适用', 6, 600, 1);
insert into qczb (id, did, rq, czrq, czyid, lx, bm, bz) values ('17004', '201', datetime(date(ora_sysdate(), 'start of month'), '+0 days'), datetime(date(ora_sysdate(), 'start of month'), '+0 days'), null, 1, 'QCKC' || strftime('%Y%m%d', date(ora_sysdate(), 'start of month'), '+0 days') || '001', '启用系统时的期初库存');
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values ('17109', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+0 days') as integer), '17004', '201', 1, '14', 'B2001', 'B2405', 'SN1001', '6902001000019', '2024-05-10', '2029-05-09', 1, 2350, 1);
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values ('17110', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+0 days') as integer), '17004', '201', 2, '201QXCK', 'K6001', 'K2402', null, null, '2024-01-02', '不适用', 8, 600, 1);
insert into pdd (id, did, zdrid, rq, ny, zdrq, bm, bz) values ('17011', '200', null, datetime(date(ora_sysdate(), 'start of month'), '+1 days'), cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+1 days') as integer), datetime(date(ora_sysdate(), 'start of month'), '+1 days'), 'PDD' || strftime('%Y%m%d', date(ora_sysdate(), 'start of month'), '+1 days') || '001', '月初盘点');
insert into pddmx (id, ndyf, pddid, did, xh, ckid, cpbm, ph, xlh, txm, sl, sjsl, pysl, pksl, jg, ssjg) values ('17111', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+1 days') as integer), '17011', '200', 1, '200QXCK', 'K6001', 'K2401', '/', '6924010100016', 6, 7, 1, 0, 600, 600);
insert into pdd (id, did, zdrid, rq, ny, zdrq, bm, bz) values ('17012', '201', null, datetime(date(ora_sysdate(), 'start of month'), '+1 days'), cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+1 days') as integer), datetime(date(ora_sysdate(), 'start of month'), '+1 days'), 'PDD' || strftime('%Y%m%d', date(ora_sysdate(), 'start of month'), '+1 days') || '001', '月初盘点');
insert into pddmx (id, ndyf, pddid, did, xh, ckid, cpbm, ph, xlh, txm, sl, sjsl, pysl, pksl, jg, ssjg) values ('17112', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+1 days') as integer), '17012', '201', 1, '201QXCK', 'K6001', 'K2402', null, null, 8, 5, 0, 3, 600, 600);
insert into dbd (id, did, zdrid, rq, ny, zdrq, bm, bz) values ('17021', '200', null, datetime(date(ora_sysdate(), 'start of month'), '+2 days'), cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+2 days') as integer), datetime(date(ora_sysdate(), 'start of month'), '+2 days'), 'DBD' || strftime('%Y%m%d', date(ora_sysdate(), 'start of month'), '+2 days') || '001', '仓库调整');
insert into dbdmx (id, ndyf, dbdid, did, xh, ckid, ckid2, cpbm, ph, sl, jg, ssjg) values ('17113', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+2 days') as integer), '17021', '200', 1, '12', '13', 'A5001', 'A2401', 4, 150, 150);
insert into dbd (id, did, zdrid, rq, ny, zdrq, bm, bz) values ('17022', '201', null, datetime(date(ora_sysdate(), 'start of month'), '+2 days'), cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+2 days') as integer), datetime(date(ora_sysdate(), 'start of month'), '+2 days'), 'DBD' || strftime('%Y%m%d', date(ora_sysdate(), 'start of month'), '+2 days') || '001', '仓库调整');
insert into dbdmx (id, ndyf, dbdid, did, xh, ckid, ckid2, cpbm, ph, sl, jg, ssjg) values ('17114', cast(strftime('%Y%m', date(ora_sysdate(), 'start of month'), '+2 days') as integer), '17022', '201', 1, '201QXCK', '201QXCK2', 'K6001', 'K2402', 2, 600, 600);

insert into kczl_req (id, did, reqtime) select 'D' || id, id, ora_sysdate() from dealer where id in ('0', '100', '200', '201');
