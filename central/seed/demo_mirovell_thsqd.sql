-- Return requests for the lists. JXS02's requests (of the goods-out demo) are addressed to the head office
-- with their reasons, acceptance and consignee. The head office and WK01 each have a reversed request with
-- its red request: the two cancel out, so no company's stock moves. JXS02 has booked up to last month.
update thd set did2 = '0', thlx = 1, bz = '包装破损', zdrq = rq, ny = cast(strftime('%Y%m', rq) as integer)
  where id in ('20201', '20202', '20203', '20204');
update thd set thlx = 2, shrxm = '李经理', shrdh = '0574-87000001', shrsj = '13900000021', shyb = '315000',
  shdz = '宁波市鄞州区天童南路1号' where id = '20201';
update thd set slsj = datetime(rq, '+1 day'), slny = strftime('%Y%m', rq) where id in ('20202', '20203');
update thdmx set did2 = '0', slndyf = (select slny from thd where thd.id = thdmx.thdid)
  where thdid in ('20201', '20202', '20203', '20204');
update dealer set jzny = cast(strftime('%Y%m', ora_sysdate(), 'start of month', '-1 month') as integer) where id = '201';

insert into thd (id, bm, rq, did, did2, zdrid, ny, zdrq, bz, zt, thlx, hzbz)
  values ('22001', 'THD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001-0', datetime(ora_sysdate(), 'start of month'),
          '0', '0', '1', cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '型号错发', 7, 1, 0);
insert into thd (id, bm, rq, did, did2, zdrid, ny, zdrq, bz, zt, thlx, hzbz, chthdid)
  values ('22002', 'THD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002-0', datetime(ora_sysdate(), 'start of month'),
          '0', '0', '1', cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '型号错发', 0, 1, 1, '22001');
insert into thd (id, bm, rq, did, did2, zdrid, ny, zdrq, bz, zt, thlx, hzbz)
  values ('22003', 'THD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001-WK01', datetime(ora_sysdate(), 'start of month'),
          '100', '0', '2', cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '近效期退换', 7, 1, 0);
insert into thd (id, bm, rq, did, did2, zdrid, ny, zdrq, bz, zt, thlx, hzbz, chthdid)
  values ('22004', 'THD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002-WK01', datetime(ora_sysdate(), 'start of month'),
          '100', '0', '2', cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '近效期退换', 0, 1, 1, '22003');
insert into thdmx (id, ndyf, thdid, did, did2, xh, ckid, cpbm, ph, scrq, yxq, sl, jg, ssjg)
  values ('22101', cast(strftime('%Y%m', ora_sysdate()) as integer), '22001', '0', '0', 1, '10', 'S1001', 'P2401', '2024-01-05', '2029-01-04', 2, 1280, 1280);
insert into thdmx (id, ndyf, thdid, did, did2, xh, ckid, cpbm, ph, scrq, yxq, sl, jg, ssjg, lyid, lymxid)
  values ('22102', cast(strftime('%Y%m', ora_sysdate()) as integer), '22002', '0', '0', 1, '10', 'S1001', 'P2401', '2024-01-05', '2029-01-04', -2, 1280, 1280, '22001', '22101');
insert into thdmx (id, ndyf, thdid, did, did2, xh, ckid, cpbm, ph, scrq, yxq, sl, jg, ssjg)
  values ('22103', cast(strftime('%Y%m', ora_sysdate()) as integer), '22003', '100', '0', 1, '11', 'S1002', 'P2402', '2024-02-01', '2029-01-31', 1, 860.5, 757.24);
insert into thdmx (id, ndyf, thdid, did, did2, xh, ckid, cpbm, ph, scrq, yxq, sl, jg, ssjg, lyid, lymxid)
  values ('22104', cast(strftime('%Y%m', ora_sysdate()) as integer), '22004', '100', '0', 1, '11', 'S1002', 'P2402', '2024-02-01', '2029-01-31', -1, 860.5, 757.24, '22003', '22103');
