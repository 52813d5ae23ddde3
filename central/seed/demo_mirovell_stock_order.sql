-- Demo orders (ids 23001-23099), one per state, in the current month: WK01 and the head office order from
-- each other (the head office's order already shipped), JXS01 from the head office. Prices as the pricing block leaves them; no stock moves.
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, zdrid, jehj, tbbz, shrxm, shrdh, shrsj, shyb, shdz, bz)
  values ('23001', '100', '0', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001',
          datetime(ora_sysdate(), 'start of month', '+8 hours'), 0, 0, 1, '999', 1721, 0, '李仓管', '0571-8800001',
          '13900000011', '310000', '杭州市余杭区仓前街道1号', '月初补货');
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, zdrid, jehj, tbbz, shrxm, shrdh, shrsj, shyb, shdz, bz)
  values ('23002', '100', '0', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002',
          datetime(ora_sysdate(), 'start of month', '+9 hours'), 2, 1, 1, '999', 860.5, 0, '李仓管', '0571-8800001',
          '13900000011', '310000', '杭州市余杭区仓前街道1号', null);
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, zdrid, jehj, tbbz, shrxm, shrdh, shrsj, shyb, shdz, bz)
  values ('23003', '0', '100', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001',
          datetime(ora_sysdate(), 'start of month', '+10 hours'), 3, 0, 1, '999', 860.5, 0, '总部收货', '0571-8000000',
          '13900000000', '310000', '杭州市西湖区总部路1号', null);
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, zdrid, jehj, tbbz, shrxm, shrdh, shrsj, shyb, shdz, bz, yhbz, yhwcbz)
  values ('23004', '200', '0', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '003',
          datetime(ora_sysdate(), 'start of month', '+11 hours'), 1, 0, 1, '999', 757.24, 0, '王经理', '13800000001',
          '13900000001', '310052', '杭州市滨江区江南大道88号', '优惠申请', 1, 0);
insert into ddmx2 (id, ddid, bm, did, sjdid, cpbm, sl, qhsl, jg, ssjg, xyjg, sjzlbz)
  select '23011', '23001', bm, '100', '0', 'S1002', 2, 0, 860.5, 860.5, 860.5, 1 from dd where id='23001';
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, sl, qhsl, jg, ssjg, xyjg, zk)
  select '23011', '23001', bm, '100', '0', 'S1002', 2, 0, 860.5, 860.5, 860.5, 1 from dd where id='23001';
insert into ddmx2 (id, ddid, bm, did, sjdid, cpbm, sl, qhsl, jg, ssjg, xyjg, sjzlbz)
  select '23012', '23002', bm, '100', '0', 'S1002', 1, 0, 860.5, 860.5, 860.5, 1 from dd where id='23002';
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, sl, qhsl, jg, ssjg, xyjg, zk)
  select '23012', '23002', bm, '100', '0', 'S1002', 1, 0, 860.5, 860.5, 860.5, 1 from dd where id='23002';
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, sl, qhsl, jg, ssjg, xyjg, zk, sjfhsl)
  select '23013', '23003', bm, '0', '100', 'S1002', 1, 0, 860.5, 860.5, 860.5, 1, 1 from dd where id='23003';

-- The central stock of the catalogue and the central-stock company's own rows come from the products here.
update cp set kcsl0 = 40, sdsl = 5 where bm = 'S1002';
