-- Demo device orders (ids 44001-44099) of JXS01, WK01 and the head office to the central warehouse in the
-- current month, one of them a discount order with its OA approval; the drill bit is an instrument of the
-- device catalogue, the instrument box is not. No stock moves.
update cp set nwmbz=1, tym='骨科钻头' where bm='A5001';
update cp set tym='手术器械盒' where bm='K6001';

insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, zdrid, jehj, tbbz, shrxm, shrdh, shrsj, shyb, shdz, bz, yhbz, yhwcbz)
  values ('44001', '200', '0', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001-QX',
          datetime(ora_sysdate(), 'start of month', '+14 hours'), 0, 0, 2, '999', 600, 0, '王经理', '13800000001',
          '13900000001', '310052', '杭州市滨江区江南大道88号', '器械补充', 0, 0);
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, zdrid, jehj, tbbz, shrxm, shrdh, shrsj, shyb, shdz, bz, yhbz, yhwcbz)
  values ('44002', '200', '0', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002-QX',
          datetime(ora_sysdate(), 'start of month', '+15 hours'), 0, 0, 2, '999', 1500, 0, '王经理', '13800000001',
          '13900000001', '310052', '杭州市滨江区江南大道88号', '优惠申请', 1, 0);
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, zdrid, jehj, tbbz, shrxm, shrdh, shrsj, shyb, shdz, bz, yhbz, yhwcbz)
  values ('44003', '100', '0', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '003-QX',
          datetime(ora_sysdate(), 'start of month', '+16 hours'), 0, 0, 2, '999', 300, 0, '郑库管', '0512-66660001',
          '13900000013', '215123', '苏州市工业园区星湖街328号华东外库', null, 0, 0);
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, zdrid, jehj, tbbz, shrxm, shrdh, shrsj, shyb, shdz, bz, yhbz, yhwcbz)
  values ('44004', '0', '0', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '004-QX',
          datetime(ora_sysdate(), 'start of month', '+17 hours'), 0, 0, 2, '999', 150, 0, '周主管', '021-58880001',
          '13900000011', '201203', '上海市浦东新区张江路500号总仓', null, 0, 0);
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, cpmc, gg, sl, qhsl, jg, ssjg, zk, xyjg, jgyh, sjfhsl)
  select '44011', id, bm, did, sjdid, 'A5001', '骨钻头', '3.2mm', 4, 0, 150, 150, 1, 150, 0, 0 from dd where id='44001';
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, cpmc, gg, sl, qhsl, jg, ssjg, zk, xyjg, jgyh, sjfhsl)
  select '44021', id, bm, did, sjdid, 'A5001', '骨钻头', '3.2mm', 10, 0, 150, 150, 1, 150, 0, 0 from dd where id='44002';
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, cpmc, gg, sl, qhsl, jg, ssjg, zk, xyjg, jgyh, sjfhsl)
  select '44031', id, bm, did, sjdid, 'A5001', '骨钻头', '3.2mm', 2, 0, 150, 150, 1, 150, 0, 0 from dd where id='44003';
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, cpmc, gg, sl, qhsl, jg, ssjg, zk, xyjg, jgyh, sjfhsl)
  select '44041', id, bm, did, sjdid, 'A5001', '骨钻头', '3.2mm', 1, 0, 150, 150, 1, 150, 0, 0 from dd where id='44004';

-- JXS01's device order from its outside warehouse WK01, already shipped, so WK01 has an incoming order to
-- show and nothing left to ship.
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, zdrid, jehj, tbbz, shrxm, shrdh, shrsj, shyb, shdz, bz, yhbz, yhwcbz, qrsj)
  values ('44005', '200', '100', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001-QX',
          datetime(ora_sysdate(), 'start of month', '+13 hours'), 3, 0, 2, '999', 300, 0, '王经理', '13800000001',
          '13900000001', '310052', '杭州市滨江区江南大道88号', null, 0, 0, datetime(ora_sysdate(), 'start of month', '+14 hours'));
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, cpmc, gg, sl, qhsl, jg, ssjg, zk, xyjg, jgyh, sjfhsl)
  select '44051', id, bm, did, sjdid, 'A5001', '骨钻头', '3.2mm', 2, 0, 150, 150, 1, 150, 0, 2 from dd where id='44005';
