-- Demo kits and a service package on an order (ids 46001-46099). The two kits of the bom demo become
-- products of the catalogue; WK01's open order holds a kit (exploded into its components among the detail
-- lines) and a package. Orders move no stock.
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg, scbz)
  values ('46001', '0', 'KIT-S01', 'ZGGTZ', '椎弓根螺钉套装', '2', '脊柱', '套装', '植入物产品', '4钉2棒', 'KIT-S01',
          '椎弓根螺钉系统', '国械注准20213130001', '套', 6841.00, 0);
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg, scbz)
  values ('46002', '0', 'KIT-B01', 'JGBTZ', '接骨板套装', '3', '创伤', '套装', '植入物产品', '1板6钉', 'KIT-B01',
          '金属接骨板', '国械注准20203130002', '套', 4270.00, 0);
insert into cpabc (cpbm, abc) values ('KIT-S01', 'A');
insert into cpabc (cpbm, abc) values ('KIT-B01', 'B');

insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, zdrid, jehj, tbbz, shrxm, shrdh, shrsj, shyb, shdz, bz)
  values ('46001', '100', '0', 'DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '006',
          datetime(ora_sysdate(), 'start of month', '+12 hours'), 0, 0, 1, '999', 9841, 0, '李仓管', '0571-8800001',
          '13900000011', '310000', '杭州市余杭区仓前街道1号', '套装与服务包');
insert into ddmx2 (id, ddid, bm, did, sjdid, cpbm, cpmc, gg, sl, qhsl, jg, ssjg, xyjg, sjzlbz)
  select '46011', id, bm, '100', '0', 'KIT-S01', '椎弓根螺钉套装', '4钉2棒', 1, 0, 6841, 6841, 6841, 1 from dd where id = '46001';
insert into ddmx2 (id, ddid, bm, did, sjdid, cpbm, cpmc, gg, sl, qhsl, jg, ssjg, xyjg, fwbbz, appdd, fwbid, sjzlbz)
  select '46012', id, bm, '100', '0', 'FWB-HD01', '胸腰椎后路固定服务包', '单节段', 1, 0, 3000, 3000, 3000, 1, 1, '7301', 1
  from dd where id = '46001';
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, cpmc, gg, sl, qhsl, jg, ssjg, xyjg, zk, sfztcp)
  select '46021', id, bm, '100', '0', 'S1001', '脊柱椎弓根螺钉', '6.5x45mm', 4, 0, 1280, 1280, 1280, 1, 1 from dd where id = '46001';
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, cpmc, gg, sl, qhsl, jg, ssjg, xyjg, zk, sfztcp)
  select '46022', id, bm, '100', '0', 'S1002', '脊柱连接棒', '5.5x300mm', 2, 0, 860.5, 860.5, 860.5, 1, 1 from dd where id = '46001';
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, cpmc, gg, sl, qhsl, jg, ssjg, xyjg, zk, fwbid)
  select '46023', id, bm, '100', '0', 'FWB-HD01', '胸腰椎后路固定服务包', '单节段', 1, 0, 3000, 3000, 3000, 1, '7301'
  from dd where id = '46001';
