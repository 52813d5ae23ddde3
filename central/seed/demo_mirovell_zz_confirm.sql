-- Demo rows of receipt confirmation, complaints, packing lists and notices (ids 41001-41999). The only stock
-- they move is the second outside warehouse's (WK02, 110): its opening stock of this month (ids 49001-49199)
-- holds what its two sales-note shipments below take.

-- A complaint of JXS01 about the outside warehouse's confirmed shipment, and one about the head office's.
insert into xxfk (id, did, did2, czyid, fhdid, fhdbm, wt, lxfs, fksj, dmc, czymc, sfhf, clbz) values
  ('41201', '200', '100', '3', '20301', 'WK01-FHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', '外包装破损一件', '13900000001',
   datetime(ora_sysdate(), 'start of month', '+1 days', '+10 hours'), '杭州医疗器械有限公司', '杭州管理员', 0, 0);

-- Logistics of the outside warehouse's shipment.
insert into fhdwl (id, fhdid, did2, wlfs, wldh) values ('41301', '20301', '200', '顺丰', 'SF1234567890');

-- A notice of WK01 for a hospital customer, beside the one its dealer shipment made.
insert into tzd (id, bm, did, did2, lx, yyid, rq, zdrq, shrxm, wlfs, wldh)
  values ('41401', 'WK01-TZD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002', '100', '7001', 2, '7001',
          datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month', '+9 hours'), '骨科护士站', '自送', null);
insert into tzdmx (id, tzdid, did, xh, cpbm, ph, sl) values ('41411', '41401', '100', 1, 'S1002', 'P2402', 1);

insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('110CK', '110', 'JS01', 'JSWK', '江苏外库仓', 0, '0', '0', 0, 0);
insert into qczb (id, did, rq, czrq, czyid, lx, bm, bz) values ('49001', '110', datetime(ora_sysdate(), 'start of month'),
  datetime(ora_sysdate(), 'start of month'), null, 1, 'QCKC' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', '启用系统时的期初库存');
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values
  ('49011', cast(strftime('%Y%m', ora_sysdate()) as integer), '49001', '110', 1, '110CK', 'S1002', 'P2402', null, null, '2024-02-01', '2029-01-31', 10, 860.5, 1);

-- Sales-note shipments of the second outside warehouse to WK01 and to the head office, awaiting receipt.
insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, hzbz, yhbz, xsqrbz, xsqrsj, xsdid, xsdbm, qzckdh, shqrbz, wlfs, wldh)
  values ('41501', 'WK02-FHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 1, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), '110', '100', '1', datetime(ora_sysdate(), 'start of month'), 0, 0, 1,
          datetime(ora_sysdate(), 'start of month', '+9 hours'), '41509', 'WK02-XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001',
          'CK41501', 0, '快递', 'SF2000000001'),
         ('41502', 'WK02-FHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002', 1, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), '110', '0', '1', datetime(ora_sysdate(), 'start of month'), 0, 0, 1,
          datetime(ora_sysdate(), 'start of month', '+10 hours'), '41508', 'WK02-XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002',
          'CK41502', 0, '物流托运', 'DB2000000002');
update fhd set rrsj = zdrq where id in ('41501', '41502');
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, yxq, sl, jg, ssjg, lx) values
  ('415011', cast(strftime('%Y%m', ora_sysdate()) as integer), '41501', '110', '100', 1, '110CK', 'S1002', 'P2402', '2029-01-31', 2, 860.5, 757.24, 1),
  ('415021', cast(strftime('%Y%m', ora_sysdate()) as integer), '41502', '110', '0', 1, '110CK', 'S1002', 'P2402', '2029-01-31', 1, 860.5, 757.24, 1);
insert into kczl_req (id, did, reqtime) values ('K49001', '110', ora_sysdate());
update fhd set slsum = (select sum(sl) from fhdmx where fhdid = fhd.id), jesum = (select sum(sl * ssjg) from fhdmx where fhdid = fhd.id)
  where id in ('41501', '41502');

-- A complaint of JXS02 to the head office about its receipt.
insert into xxfk (id, did, did2, czyid, fhdid, fhdbm, wt, lxfs, fksj, dmc, czymc, sfhf, clbz) values
  ('41202', '201', '0', '5', '20302', '0-FHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', '少发连接棒一根', '13900000002',
   datetime(ora_sysdate(), 'start of month', '+2 days', '+9 hours'), '宁波医疗科技有限公司', '宁波管理员', 0, 0);

-- The head office's own notice.
insert into tzd (id, bm, did, did2, lx, yyid, rq, zdrq, shrxm, wlfs, wldh)
  values ('41402', '0-TZD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', '0', '200', 1, null,
          datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month', '+8 hours'), '王经理', '公司自运', null);
insert into tzdmx (id, tzdid, did, xh, cpbm, ph, sl) values ('41412', '41402', '0', 1, 'S1001', 'P2401', 6);
