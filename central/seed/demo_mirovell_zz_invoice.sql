-- Demo sales notes of the outside warehouse WK01 (100), one invoiced, and the invoices, receipts, payments
-- and opening balances of JXS01 (200) with its sub-dealer JXS02 (201) and the head office. Sales notes and
-- money rows move no stock. Ids 45001-45999.

insert into xsd (id, bm, lx, rq, ny, zdrq, did, did2, zdrid, bz, fhdid, fhdbm, slsum, jesum, hzbz, fpsqzt)
  values ('45001', 'WK01-XSD' || strftime('%Y%m%d', ora_sysdate()) || '001', 1, datetime(ora_sysdate(), 'start of day'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), ora_sysdate(), '100', '200', '26', '月度销售', null, null, 2, 2560, 0, 0);
insert into xsdmx (id, xsdid, ndyf, did, did2, xh, cpbm, ph, sl, jg, ssjg, lx)
  values ('45002', '45001', cast(strftime('%Y%m', ora_sysdate()) as integer), '100', '200', 1, 'S1001', 'P2401', 2, 1280, 1280, 1);

insert into xsd (id, bm, lx, rq, ny, zdrq, did, did2, zdrid, bz, fhdid, fhdbm, slsum, jesum, hzbz, fpsqzt, fpid, fphm, kprq, kprid)
  values ('45011', 'WK01-XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 2, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '100', '7001', '26', '手术使用', null, null,
          1, 1180, 0, 1, '45021', 'FP0045011', datetime(ora_sysdate(), 'start of month'), '26');
insert into xsdmx (id, xsdid, ndyf, did, did2, xh, cpbm, ph, sl, jg, ssjg, lx)
  values ('45012', '45011', cast(strftime('%Y%m', ora_sysdate()) as integer), '100', '7001', 1, 'B2001', 'P2402', 1, 1180, 1180, 2);
insert into xsfp (id, bm, rq, zdrq, did, did2, je, bmid, ryid, bz, xsdid, xsdbm, lx, hzbz, dmc)
  values ('45021', 'FP0045011', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), '100', '7001', 1180,
          '8631', '8633', null, '45011', 'WK01-XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 2, 0, '浙大附属第二医院');

-- JXS01: what it invoiced to and received from JXS02, what the head office invoiced to it and what it paid.
insert into yskqc (id, did, did2, je) values ('45101', '200', '201', 1000);
insert into yfkqc (id, did, did2, je) values ('45102', '200', '0', 5000);
insert into xsfp (id, bm, rq, zdrq, did, did2, je, bz, lx, hzbz, dmc)
  values ('45111', 'FP2001001', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), '200', '201', 500,
          null, 1, 0, '宁波医疗科技有限公司');
insert into sk (id, bm, rq, zdrq, did, did2, je, bz)
  values ('45121', 'SK' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', datetime(ora_sysdate(), 'start of month', '+1 day'),
          datetime(ora_sysdate(), 'start of month', '+1 day'), '200', '201', 800, null);
insert into cgfp (id, bm, rq, zdrq, did, did2, je, bz)
  values ('45131', 'CG2001001', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), '200', '0', 3000, '总部月结发票');
insert into fk (id, bm, rq, zdrq, did, did2, je, bz)
  values ('45141', 'FK' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', datetime(ora_sysdate(), 'start of month', '+1 day'),
          datetime(ora_sysdate(), 'start of month', '+1 day'), '200', '0', 2000, null);
