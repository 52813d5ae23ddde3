-- Demo goods-out documents, one of every kind, dated the first of the server's month, with what they link to:
--   kind 1  WK01 (100) -> JXS01 (200) from order DD..001 (shipped), fees, notice, confirmed by the customer
--   kind 1  head office -> JXS02 (201), received by JXS02 into its shipping and consignment warehouses
--   kind 2  JXS02 -> hospital 7003
--   kind 3  JXS02 -> its parent JXS01, made from an accepted return request (requests in states 1, 2, 2, 7)
--   kind 4  JXS02 loss report
--   kind 5  head office -> outside warehouse WK01
--   kind 6  JXS02 (consignment dealer) consumption of the previous month from its consignment warehouse
-- JXS02's documents use warehouses of their own, so the stock of the other demo warehouses stays as the stock
-- seed made it. An open order of JXS01 with WK01 still waits for shipping. Fee categories, transfer takers,
-- and three more dealers whose ERP receivables the ERP demo rows hold:
--   FXS60 (260) distribution dealer in region 南京片区; WKJXS61 (261) owes WK01, not released;
--   WKJXS62 (262) owes WK01 but is released (放行 是), and exempt from the receipt rules (fhqr_fxbz 1).
-- Ids 20001-20999.

insert into fhfylb (id, mc, je) values ('20001', '快递费', 20);
insert into fhfylb (id, mc, je) values ('20002', '跟台服务费', 300);
insert into fhfylb (id, mc, je) values ('20003', '器械包消毒费', 50);


update dealer set djrq = '2024-03-01 00:00:00' where id = '200';
update dealer set djrq = datetime(ora_sysdate(), 'start of month', '-2 months') where id = '201';
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs, qyid, djrq)
  values ('260', '0', '0', 'FXS60', 'NJGK', '南京骨科器械分销有限公司', 0, '612301', '0.611.6123.612301', 0, 6, 0, 0, 0, 0, 0, '1,2,3', '612301', '2025-06-01 00:00:00');
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs, qyid, djrq)
  values ('261', '0', '0', 'WKJXS61', 'SZKF', '苏州康复器械有限公司', 0, '6123', '0.611.6123', 0, 1, 0, 0, 0, 0, 0, '1,2,3', '6123', '2025-01-01 00:00:00');
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs, qyid, djrq, fhqr_fxbz)
  values ('262', '0', '0', 'WKJXS62', 'HZGK', '杭州骨科耗材有限公司', 0, '61201', '0.611.612.61201', 0, 1, 0, 0, 0, 0, 0, '1,2,3', '61201', '2025-01-01 00:00:00', 1);
insert into dealer_wk (did, wkid) values ('261', '100');
insert into dealer_wk (did, wkid) values ('262', '100');

update cp set pp = case when bm like 'S%' then 'Belmira' else 'Orvane' end;

insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('201FHCK', '201', 'NBFH', 'NBFH', '宁波发货仓', 0, '0', '0', 0, 0);
insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('201JCKC', '201', 'NBDX', 'NBDX', '宁波代销仓', 0, '0', '0', 0, 0);

insert into dhrxx (id, dhr, did, scbz) values ('20021', '赵调货', '200', 0);
insert into dhrxx (id, dhr, did, scbz) values ('20022', '钱调货', '200', 0);
insert into dhrxx (id, dhr, did, scbz) values ('20023', '孙已删', '200', 1);

-- Orders of JXS01 with WK01: one shipped by the kind-1 shipment below, one still open.
insert into dd (id, did, sjdid, bm, tjsj, ddzt, yyid, ys, br, ssrq, zyh, sfdld, sfdqxb, sfdhgz, shrxm, shrdh, shrsj, shyb, shdz, wlfs)
  values ('20101', '200', '100', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', datetime(ora_sysdate(), 'start of month'), 3,
          '7001', '张伟', '患者甲', datetime(ora_sysdate(), 'start of month'), 'ZY0001', '是', '否', '是', '王经理', '13800000001', '13900000001', '310052', '杭州市滨江区江南大道88号', '快递');
insert into ddmx (id, ddid, did, sjdid, xh, cpbm, sl, jg, ssjg, sjfhsl) values ('20102', '20101', '200', '100', 1, 'S1002', 4, 860.5, 757.24, 4);
insert into dd (id, did, sjdid, bm, tjsj, ddzt, yyid, ys, br, ssrq, zyh, sfdld, sfdqxb, sfdhgz, shrxm, shrdh, shrsj, shyb, shdz, wlfs)
  values ('20103', '200', '100', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002', datetime(ora_sysdate(), 'start of month'), 2,
          '7002', '王强', '患者乙', null, 'ZY0002', '否', '是', '是', '王经理', '13800000001', '13900000001', '310052', '杭州市滨江区江南大道88号', '物流托运');
insert into ddmx (id, ddid, did, sjdid, xh, cpbm, sl, jg, ssjg, sjfhsl) values ('20104', '20103', '200', '100', 1, 'S1002', 3, 860.5, 757.24, null);

-- Return requests of JXS02: applied, accepted (returned by the kind-3 document), accepted, reversed.
insert into thd (id, bm, rq, did, zt) values ('20201', 'JXS02-THD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', datetime(ora_sysdate(), 'start of month'), '201', 1);
insert into thd (id, bm, rq, did, zt) values ('20202', 'JXS02-THD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002', datetime(ora_sysdate(), 'start of month'), '201', 2);
insert into thd (id, bm, rq, did, zt) values ('20203', 'JXS02-THD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '003', datetime(ora_sysdate(), 'start of month'), '201', 2);
insert into thd (id, bm, rq, did, zt) values ('20204', 'JXS02-THD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '004', datetime(ora_sysdate(), 'start of month'), '201', 7);
insert into thdmx (id, thdid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, ndyf, jg, ssjg, zczh) values ('20211', '20201', '201', 1, '201FHCK', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 1, cast(strftime('%Y%m', ora_sysdate()) as integer), 1280, 1280, '国械注准20213130001');
insert into thdmx (id, thdid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, ndyf, jg, ssjg, zczh) values ('20212', '20202', '201', 1, '201FHCK', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 1, cast(strftime('%Y%m', ora_sysdate()) as integer), 2350, 2350, '国械注准20203130002');
insert into thdmx (id, thdid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, ndyf, jg, ssjg, zczh) values ('20213', '20203', '201', 1, '201FHCK', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 1, cast(strftime('%Y%m', ora_sysdate()) as integer), 1280, 1280, '国械注准20213130001');
insert into thdmx (id, thdid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, ndyf, jg, ssjg, zczh) values ('20214', '20204', '201', 1, '201FHCK', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 1, cast(strftime('%Y%m', ora_sysdate()) as integer), 1280, 1280, '国械注准20213130001');

insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, rrsj, tsbz, bz, ghdw, hzbz, yhbz, ddid, ddbm, dhr, shrxm, shrdh, shrsj, shyb, shdz, wlfs, wldh,
                 fylb, fyje, yyid, ys, br, ssrq, zyh, sfdld, sfdqxb, sfdhgz, shqrbz, shqrsj, shqrczyid, shqrczymc)
  values ('20301', 'WK01-FHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 1, datetime(ora_sysdate(), 'start of month'), cast(strftime('%Y%m', ora_sysdate()) as integer),
          '100', '200', '3', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), null, '随订单发货', 'Orvane医疗科技有限公司', 0, 0,
          '20101', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', '赵调货', '王经理', '13800000001', '13900000001', '310052', '杭州市滨江区江南大道88号', '快递', 'SF1234567890',
          '快递费 ', 20, '7001', '张伟', '患者甲', datetime(ora_sysdate(), 'start of month'), 'ZY0001', '是', '否', '是', 1, datetime(ora_sysdate(), 'start of month'), '4', '杭州管理员');
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, jg, ssjg, xyjg, ddid, pp, lx, scqy, cctj)
  values ('20311', cast(strftime('%Y%m', ora_sysdate()) as integer), '20301', '100', '200', 1, '11', 'S1002', 'P2402', '/', '6901002000010', '2024-02-01', '2029-01-31', '国械注准20213130001', 4, 860.5, 757.24, 757.24, '20101', 'Belmira', 1, 'Belmira', '见说明书');
insert into fhfy (id, fhdid, fylbid, fylb, czry, fhnr, sl, dj, je) values ('20321', '20301', '20001', '快递费', '华东外库管理员', '连接棒4根', 1, 20, 20);
insert into fhfy (id, fhdid, fylbid, fylb, czry, fhnr, sl, dj, je) values ('20322', '20301', '20002', '跟台服务费', null, null, null, 300, null);
insert into fhfy (id, fhdid, fylbid, fylb, czry, fhnr, sl, dj, je) values ('20323', '20301', '20003', '器械包消毒费', null, null, null, 50, null);

insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, rrsj, tsbz, bz, hzbz, yhbz, shrxm, shrdh, shrsj, shyb, shdz, wlfs, wldh,
                 buyer_shdid, buyer_shdbm, buyer_shdrq, shdrq, ysslsum)
  values ('20302', '0-FHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 1, datetime(ora_sysdate(), 'start of month'), cast(strftime('%Y%m', ora_sysdate()) as integer),
          '0', '201', '1', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), null, null, 0, 0, '李主任', '13800000002', '13900000002', '315100', '宁波市鄞州区天童路66号', '物流托运', 'DB0001',
          '20401', 'JXS02-SHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), 12);
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, jg, ssjg, xyjg, pp, lx, scqy, cctj, yssl)
  values ('20312', cast(strftime('%Y%m', ora_sysdate()) as integer), '20302', '0', '201', 1, '10', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', '国械注准20213130001', 8, 1280, 1024, 1024, 'Belmira', 1, 'Belmira', '见说明书', 8);
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, jg, ssjg, xyjg, pp, lx, scqy, cctj, yssl)
  values ('20318', cast(strftime('%Y%m', ora_sysdate()) as integer), '20302', '0', '201', 2, '10', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', '国械注准20203130002', 4, 2350, 2350, 2350, 'Orvane', 1, 'Orvane', '见说明书', 4);
insert into shd (id, bm, lx, rq, did, did2, fhdid, fhdbm) values ('20401', 'JXS02-SHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 1, datetime(ora_sysdate(), 'start of month'), '201', '0', '20302', '0-FHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001');
insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, ssjg, ndyf) values ('20411', '20401', '201', 1, '201FHCK', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 8, 1024, cast(strftime('%Y%m', ora_sysdate()) as integer));
insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, ssjg, ndyf) values ('20412', '20401', '201', 2, '201FHCK', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 2, 2350, cast(strftime('%Y%m', ora_sysdate()) as integer));
insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, ssjg, ndyf) values ('20413', '20401', '201', 3, '201JCKC', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 2, 2350, cast(strftime('%Y%m', ora_sysdate()) as integer));

insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, rrsj, tsbz, bz, hzbz, yhbz, yyid, ys, br, ssrq, zyh, shrxm, shrdh, shrsj, shdz)
  values ('20303', 'JXS02-FHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 2, datetime(ora_sysdate(), 'start of month'), cast(strftime('%Y%m', ora_sysdate()) as integer),
          '201', '7003', '5', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), null, '手术备货', 0, 0, '7003', '陈静', '患者丙', datetime(ora_sysdate(), 'start of month'), 'ZY0003',
          '骨科护士站', '025-83000000', '13900000003', '南京市中山路321号');
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, jg, ssjg, xyjg, pp, lx, scqy, cctj)
  values ('20313', cast(strftime('%Y%m', ora_sysdate()) as integer), '20303', '201', '7003', 1, '201FHCK', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', '国械注准20213130001', 2, 1280, 1280, 1280, 'Belmira', 2, 'Belmira', '见说明书');

insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, rrsj, tsbz, bz, hzbz, yhbz, thsqdid, thsqdbm)
  values ('20304', 'JXS02-CGTH' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 3, datetime(ora_sysdate(), 'start of month'), cast(strftime('%Y%m', ora_sysdate()) as integer),
          '201', '200', '5', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), null, '包装破损退货', 0, 0, '20202', 'JXS02-THD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002');
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, jg, ssjg, xyjg, pp, lx, scqy, cctj)
  values ('20314', cast(strftime('%Y%m', ora_sysdate()) as integer), '20304', '201', '200', 1, '201FHCK', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', '国械注准20203130002', 1, 2350, 2350, 2350, 'Orvane', 3, 'Orvane', '见说明书');

insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, rrsj, tsbz, bz, hzbz, yhbz)
  values ('20305', 'JXS02-BSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 4, datetime(ora_sysdate(), 'start of month'), cast(strftime('%Y%m', ora_sysdate()) as integer),
          '201', null, '5', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), null, '外包装受潮', 0, 0);
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, jg, ssjg, xyjg, pp, lx, scqy, cctj)
  values ('20315', cast(strftime('%Y%m', ora_sysdate()) as integer), '20305', '201', null, 1, '201FHCK', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', '国械注准20213130001', 1, 1280, 1280, 1280, 'Belmira', 4, 'Belmira', '见说明书');

insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, rrsj, tsbz, bz, hzbz, yhbz)
  values ('20306', '0-DHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 5, datetime(ora_sysdate(), 'start of month'), cast(strftime('%Y%m', ora_sysdate()) as integer),
          '0', '100', '1', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), null, '华东外库补货', 0, 0);
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, jg, ssjg, xyjg, pp, lx, scqy, cctj)
  values ('20316', cast(strftime('%Y%m', ora_sysdate()) as integer), '20306', '0', '100', 1, '10', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', '国械注准20213130001', 10, 1280, 1280, 1280, 'Belmira', 5, 'Belmira', '见说明书');

insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, rrsj, tsbz, bz, hzbz, yhbz, dxnd, dxyf, dxlsb)
  values ('20307', 'JXS02-DXXH' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 6, datetime(ora_sysdate(), 'start of month'), cast(strftime('%Y%m', ora_sysdate()) as integer),
          '201', null, '5', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'), null, null, 0, 0,
          cast(strftime('%Y', ora_sysdate(), 'start of month', '-1 month') as integer), cast(strftime('%m', ora_sysdate(), 'start of month', '-1 month') as integer), 0);
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, xyjg, pp, lx, scqy, cctj, dxkhmc, dxxhrq)
  values ('20317', cast(strftime('%Y%m', ora_sysdate()) as integer), '20307', '201', null, 1, '201JCKC', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 1, 2350, 2350, 2350, 'Orvane', 6, 'Orvane', '见说明书',
          '宁波市第一医院', datetime(ora_sysdate(), 'start of month', '-1 month', '+14 days'));

update fhd set slsum = (select sum(coalesce(sl, 0)) from fhdmx where fhdmx.fhdid = fhd.id),
               jesum = (select sum(coalesce(sl, 0) * coalesce(ssjg, 0)) from fhdmx where fhdmx.fhdid = fhd.id)
  where id between '20301' and '20399';

-- The notice of the outside warehouse's shipment, as qxrt.sc_tzd makes it.
insert into tzd (id, bm, did, did2, lx, yyid, rq, zdrq, fhdid, fhdbm, shrxm, shrdh, shrsj, shdz, wlfs, wldh, bz)
  select id, bm, did, did2, lx, yyid, rq, zdrq, id, bm, shrxm, shrdh, shrsj, shdz, wlfs, wldh, bz from fhd where id = '20301';
insert into tzdmx (id, tzdid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, ssjg, fhdmxid)
  select id, fhdid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, zczh, sl, ssjg, id from fhdmx where fhdid = '20301';

insert into kczl_req (id, did, reqtime) select 'F' || id, id, ora_sysdate() from dealer where id in ('0', '100', '200', '201');
