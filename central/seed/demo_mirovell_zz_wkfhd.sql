-- Demo outside warehouse WK03 (120, 华南外库) of the head office with its own opening stock and today's
-- shipments to its hospital, so the back office's outside-warehouse shipment page has every discount state
-- to show without moving the stock of WK01:
--   WK03-FHD..001  normal, lines open
--   WK03-FHD..002  discounted, not yet finished (its OA approval waits in the ERP)
--   WK03-FHD..003  discounted and finished, with the sales note the server procedure made
--   WK03-FHD..004  one line partly returned to stock (return note WK03-FKD..001)
--   WK03-FHD..005  discounted and finished, then reversed by the red WK03-FHD..006
-- Ids 49201-49399.

insert into dealer (id, did, dids, bm, zjm, mc, wkmc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs,
                    qyid, qymc, lxr, lxrdh)
  values ('120', '0', '0', 'WK03', 'HNWK', '华南外库', '华南外库', 0, '622', '0.621.622', 0, 0, 1, 0, 0, 0, 1, '0',
          '622', '广东区', '梁库管', '020-87660001');
-- Login WK03 / 999 / wk2026 (the same cipher text as WK01's password).
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('49201', '120', '999', '华南外库管理员', '0EE446762AAFFA06', '1', 0);
insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('15', '120', 'WK03', 'HNWK', '华南外库仓', 0, '0', '0', 0, 1);
insert into dealer_yy (did, yyid) values ('120', '7005');

insert into qczb (id, did, rq, czrq, czyid, lx, bm, bz)
  values ('49211', '120', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), '49201', 1,
          'WK03-QCKC' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', '华南外库启用期初');
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx) values
  ('49212', cast(strftime('%Y%m', ora_sysdate()) as integer), '49211', '120', 1, '15', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 20, 1280, 1),
  ('49213', cast(strftime('%Y%m', ora_sysdate()) as integer), '49211', '120', 2, '15', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 10, 2350, 1),
  ('49214', cast(strftime('%Y%m', ora_sysdate()) as integer), '49211', '120', 3, '15', 'C3001', 'C2406', '/', '6903001000018', '2024-06-01', '2029-05-31', 30, 320, 1);

insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, rrsj, bz, hzbz, yhbz, yhwcbz, xsqrbz, yyid, ys, br, ssrq, zyh,
                 shrxm, shrdh, shrsj, shdz)
select id, 'WK03-FHD' || strftime('%Y%m%d', ora_sysdate()) || seq, 2, datetime(ora_sysdate(), 'start of day'),
       cast(strftime('%Y%m', ora_sysdate()) as integer), '120', '7005', '49201', datetime(ora_sysdate(), 'start of day'),
       datetime(ora_sysdate(), 'start of day'), bz, 0, yhbz, yhwcbz, 0, '7005', '黄医生', br, datetime(ora_sysdate(), 'start of day'), zyh,
       '骨科库房', '020-83330000', '13900000020', '广州市越秀区中山二路58号'
from (select '49221' id, '001' seq, '手术备货' bz, 0 yhbz, 0 yhwcbz, '患者丁' br, 'ZY0021' zyh
      union all select '49222', '002', '集采优惠', 1, 0, '患者戊', 'ZY0022'
      union all select '49223', '003', '集采优惠', 1, 1, '患者己', 'ZY0023'
      union all select '49224', '004', '手术备货', 0, 0, '患者庚', 'ZY0024'
      union all select '49225', '005', '集采优惠', 1, 1, '患者辛', 'ZY0025');
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, jg, ssjg, xyjg, jgyh, pp, lx, scqy, cctj)
select m.id, cast(strftime('%Y%m', ora_sysdate()) as integer), m.fhdid, '120', '7005', m.xh, '15', m.cpbm, m.ph, m.xlh, m.txm,
       m.scrq, m.yxq, cp.zczh, m.sl, cp.jg, cp.jg - m.jgyh, cp.jg, m.jgyh, cp.pp, 2, cp.pp, '见说明书'
from (select '49231' id, '49221' fhdid, 1 xh, 'S1001' cpbm, 'P2401' ph, null xlh, null txm, '2024-01-05' scrq, '2029-01-04' yxq, 2 sl, 0 jgyh
      union all select '49232', '49221', 2, 'C3001', 'C2406', '/', '6903001000018', '2024-06-01', '2029-05-31', 4, 0
      union all select '49233', '49222', 1, 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 2, 0
      union all select '49234', '49222', 2, 'C3001', 'C2406', '/', '6903001000018', '2024-06-01', '2029-05-31', 5, 0
      union all select '49235', '49223', 1, 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 3, 128
      union all select '49236', '49224', 1, 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 2, 0
      union all select '49237', '49224', 2, 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 1, 0
      union all select '49238', '49225', 1, 'C3001', 'C2406', '/', '6903001000018', '2024-06-01', '2029-05-31', 2, 32) m
join cp on cp.bm = m.cpbm;

-- FHD..003: its sales note, as the server procedure writes it when the discount is marked finished.
insert into xsd (id, bm, lx, rq, ny, zdrq, did, did2, zdrid, bz, yyid, fhdid, fhdbm, slsum, jesum, hzbz)
  select '49261', 'WK03-XSD' || strftime('%Y%m%d', ora_sysdate()) || '001', 2, datetime(ora_sysdate(), 'start of day'), ny,
         datetime(ora_sysdate(), 'start of day', '+15 hours'), did, did2, zdrid, bz, yyid, id, bm, 3, 3456, 0 from fhd where id = '49223';
insert into xsdmx (id, xsdid, ndyf, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, xyjg, jgyh, fhdid, fhdmxid, lx)
  select '49262', '49261', ndyf, did, did2, 1, ckid, cpbm, ph, xlh, txm, scrq, yxq, 3, jg, ssjg, xyjg, jgyh, fhdid, id, 2
  from fhdmx where id = '49235';
update fhdmx set xssl = 3 where id = '49235';
update fhd set xsqrbz = 1, xsqrsj = datetime(ora_sysdate(), 'start of day', '+15 hours'), xsny = ny, xsdid = '49261',
               xsdbm = 'WK03-XSD' || strftime('%Y%m%d', ora_sysdate()) || '001', xsslsum = 3 where id = '49223';

-- FHD..004: one of the two connecting screws came back unused.
insert into shd (id, bm, lx, rq, ny, zdrq, did, did2, zdrid, fhdid, fhdbm, bz, slsum, jesum, fhdlx)
  select '49251', 'WK03-FKD' || strftime('%Y%m%d', ora_sysdate()) || '001', 3, rq, ny, datetime(ora_sysdate(), 'start of day', '+16 hours'),
         did, did2, zdrid, id, bm, '未用返库', 1, 1280, 2 from fhd where id = '49224';
insert into shdmx (id, shdid, ndyf, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, fhdid, fhdmxid, lx)
  select '49252', '49251', ndyf, did, did2, 1, ckid, cpbm, ph, xlh, txm, scrq, yxq, 1, jg, ssjg, fhdid, id, 3 from fhdmx where id = '49236';
update fhdmx set fksl = 1 where id = '49236';
update fhd set fkdid = '49251', fkrq = rq, fkny = ny, fkdbm = 'WK03-FKD' || strftime('%Y%m%d', ora_sysdate()) || '001', fkslsum = 1
  where id = '49224';

-- FHD..005 reversed as the reversal procedure does it: a red copy with negated lines, confirmed without a
-- note, and its empty red return note.
insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, rrsj, bz, hzbz, chfhdid, yhbz, yhwcbz, xsqrbz, xsqrsj, yyid, ys, br,
                 ssrq, zyh, shrxm, shrdh, shrsj, shdz, fkdid, fkdbm, fkslsum)
  select '49226', 'WK03-FHD' || strftime('%Y%m%d', ora_sysdate()) || '006', lx, datetime(ora_sysdate(), 'start of day', '+17 hours'), ny,
         did, did2, zdrid, zdrq, rrsj, bz, 1, id, yhbz, yhwcbz, 1, datetime(ora_sysdate(), 'start of day', '+17 hours'), yyid, ys, br,
         ssrq, zyh, shrxm, shrdh, shrsj, shdz, '49253', 'WK03-FKD' || strftime('%Y%m%d', ora_sysdate()) || '002', 0
  from fhd where id = '49225';
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, jg, ssjg, xyjg, jgyh, pp, lx, scqy, cctj,
                   fksl, xssl)
  select '49226-' || id, ndyf, '49226', did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, -sl, jg, ssjg, xyjg, jgyh, pp, lx, scqy,
         cctj, 0, 0 from fhdmx where fhdid = '49225';
insert into shd (id, bm, lx, rq, ny, zdrq, did, did2, fhdid, fhdbm, hzbz, slsum, jesum)
  select '49253', 'WK03-FKD' || strftime('%Y%m%d', ora_sysdate()) || '002', 3, rq, ny, rq, did, did2, id, bm, 1, 0, 0 from fhd where id = '49226';

update fhd set slsum = (select sum(coalesce(sl, 0)) from fhdmx where fhdmx.fhdid = fhd.id),
               jesum = (select sum(coalesce(sl, 0) * coalesce(ssjg, 0)) from fhdmx where fhdmx.fhdid = fhd.id)
  where did = '120';

insert into kczl_req (id, did, reqtime) values ('W120', '120', ora_sysdate());
