-- Demo consignment stock. JXS02 (201, a consignment dealer with its warehouse 201JCKC) holds opening-stock
-- vouchers of kind 2 in the states 填报, 已送审 and 审核退回, and monthly consumption vouchers in every state;
-- none of them is approved stock, so JXS02's stock stays as the other demo documents made it. A second
-- consignment dealer, JXS70 (270), holds an approved opening-stock voucher in its warehouse 270JCKC.
-- Ids 30001-30999.

insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs, djrq)
  values ('270', '0', '0', 'JXS70', 'TZDX', '台州代销医疗器械有限公司', 0, '0', '0', 0, 5, 0, 0, 0, 0, 0, '1,2', '2025-01-01 00:00:00');
insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('270JCKC', '270', 'TZDX', 'TZDX', '台州代销仓', 0, '0', '0', 0, 0);
insert or ignore into dealer_abczk (did, abc, zk, dszk) values ('270', 'A', 0.9, 0.95);

insert into qczb (id, did, rq, czrq, czyid, lx, bm, bz, zt)
  values ('30001', '201', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), '5', 2,
          'JXS02-JCKC' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', '代销仓期初(填报)', 1);
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx, bz)
  values ('30101', cast(strftime('%Y%m', ora_sysdate()) as integer), '30001', '201', 1, '201JCKC', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 4, 1024, 2, null);
insert into qczb (id, did, rq, czrq, czyid, lx, bm, bz, zt)
  values ('30002', '201', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), '5', 2,
          'JXS02-JCKC' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002', '代销仓期初(送审)', 2);
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx, bz)
  values ('30102', cast(strftime('%Y%m', ora_sysdate()) as integer), '30002', '201', 1, '201JCKC', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 2, 2350, 2, null);
insert into qczb (id, did, rq, czrq, czyid, lx, bm, bz, zt, shrid, shr, shrq, shyj)
  values ('30003', '201', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), '5', 2,
          'JXS02-JCKC' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '003', '代销仓期初(退回)', -1,
          '1', '总部管理员', datetime(ora_sysdate(), 'start of month'), '审核不通过，退回修改');
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx, bz, zt)
  values ('30103', cast(strftime('%Y%m', ora_sysdate()) as integer), '30003', '201', 1, '201JCKC', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 9, 1024, 2, '数量待核', -1);
insert into qczb (id, did, rq, czrq, czyid, lx, bm, bz, zt, shrid, shr, shrq, shyj)
  values ('30004', '270', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), '1', 2,
          'JXS70-JCKC' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', '代销仓期初', 3,
          '1', '总部管理员', datetime(ora_sysdate(), 'start of month'), '审核通过');
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx, bz, zt)
  values ('30104', cast(strftime('%Y%m', ora_sysdate()) as integer), '30004', '270', 1, '270JCKC', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 6, 1152, 2, null, 3);
insert into qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, lx, bz, zt)
  values ('30105', cast(strftime('%Y%m', ora_sysdate()) as integer), '30004', '270', 2, '270JCKC', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 3, 2350, 2, null, 3);
insert into kczl_req (id, did, reqtime) values ('J270', '270', ora_sysdate());

-- Consumption vouchers of JXS02: last month approved, this month submitted, filled and rejected.
insert into jckcxh (id, did, rq, nd, yf, czrq, czyid, bm, bz, zt, shrid, shr, shrq, shyj, scwjbz, fhdbz)
  values ('30201', '201', datetime(ora_sysdate(), 'start of month', '-1 months'), cast(strftime('%Y', ora_sysdate(), 'start of month', '-1 months') as integer),
          cast(strftime('%m', ora_sysdate(), 'start of month', '-1 months') as integer), datetime(ora_sysdate(), 'start of month', '-1 months'), '5',
          'JXS02-JCKCXH' || strftime('%Y%m', ora_sysdate(), 'start of month', '-1 months') || '001', '上月消耗', 3,
          '1', '总部管理员', datetime(ora_sysdate(), 'start of month'), '审核通过', 0, 0);
insert into jckcxhmx (id, zbid, did, xh, ckid, rq, kh, cpbm, ph, xlh, txm, scrq, yxq, sl, jssl, qrsl, jg, bz)
  values ('30211', '30201', '201', 1, '201JCKC', datetime(ora_sysdate(), 'start of month', '-1 months', '+9 days'), '宁波第一医院', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 1, 1, 1, 2350, null);
insert into jckcxh (id, did, rq, nd, yf, czrq, czyid, bm, bz, zt)
  values ('30202', '201', datetime(ora_sysdate(), 'start of month'), cast(strftime('%Y', ora_sysdate()) as integer), cast(strftime('%m', ora_sysdate()) as integer),
          datetime(ora_sysdate(), 'start of month'), '5', 'JXS02-JCKCXH' || strftime('%Y%m', ora_sysdate()) || '001', '本月消耗(送审)', 2);
insert into jckcxhmx (id, zbid, did, xh, ckid, rq, kh, cpbm, ph, xlh, txm, scrq, yxq, sl, jssl, qrsl, jg, bz)
  values ('30212', '30202', '201', 1, '201JCKC', datetime(ora_sysdate(), 'start of month'), '宁波第二医院', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 1, 1, 1, 2350, null);
insert into jckcxh (id, did, rq, nd, yf, czrq, czyid, bm, bz, zt)
  values ('30203', '201', datetime(ora_sysdate(), 'start of month'), cast(strftime('%Y', ora_sysdate()) as integer), cast(strftime('%m', ora_sysdate()) as integer),
          datetime(ora_sysdate(), 'start of month'), '5', 'JXS02-JCKCXH' || strftime('%Y%m', ora_sysdate()) || '002', '本月消耗(填报)', 1);
insert into jckcxhmx (id, zbid, did, xh, ckid, rq, kh, cpbm, ph, xlh, txm, scrq, yxq, sl, jssl, qrsl, jg, bz)
  values ('30213', '30203', '201', 1, '201JCKC', datetime(ora_sysdate(), 'start of month'), '宁波第一医院', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 2, 2, 2, 1024, null);
insert into jckcxh (id, did, rq, nd, yf, czrq, czyid, bm, bz, zt, shrid, shr, shrq, shyj)
  values ('30204', '201', datetime(ora_sysdate(), 'start of month'), cast(strftime('%Y', ora_sysdate()) as integer), cast(strftime('%m', ora_sysdate()) as integer),
          datetime(ora_sysdate(), 'start of month'), '5', 'JXS02-JCKCXH' || strftime('%Y%m', ora_sysdate()) || '003', '本月消耗(退回)', -1,
          '1', '总部管理员', datetime(ora_sysdate(), 'start of month'), '审核不通过，退回修改');
insert into jckcxhmx (id, zbid, did, xh, ckid, rq, kh, cpbm, ph, xlh, txm, scrq, yxq, sl, jssl, qrsl, jg, bz)
  values ('30214', '30204', '201', 1, '201JCKC', datetime(ora_sysdate(), 'start of month'), '宁波第三医院', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 5, 5, 5, 1024, null);

-- The pages that only rights show: the consumption upload for JXS02's clerk, its approval for the head
-- office's clerk.
insert into czyqx (czyid, cdbm) values ('6', '0830');
insert into czyqx (czyid, cdbm) values ('8601', '9930');
