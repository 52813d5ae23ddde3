-- Demo rows of receipt confirmation, complaints, packing lists and notices (ids 41001-41999). No document
-- here moves stock: the shipments are outside warehouses' lines to their customers already counted out.

-- Packing lists of the head office, as the server makes them from the ERP's lists (same ids).
insert into zxd (id, did, dbm, dmc, zxdh, rq, shrxm, kd, slhj, jehj, scwjbz) values
  ('41101', '200', 'JXS01', '杭州医疗器械有限公司', 'ZX-41101', date(ora_sysdate(), 'start of month', '+2 days') || ' 00:00:00', '王经理', '顺丰速运', 10, 12800, 0),
  ('41102', '200', 'JXS01', '杭州医疗器械有限公司', 'ZX-41102', date(ora_sysdate(), 'start of month', '+4 days') || ' 00:00:00', '王经理', '德邦物流', 2, 4700, null),
  ('41103', '100', 'WK01', '华东外库', 'ZX-41103', date(ora_sysdate(), 'start of month', '+1 days') || ' 00:00:00', '赵库管', '中通快递', 10, 12800, 0);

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
