-- Demo app catalogue: spine and trauma classes (关节 without mid classes, 颈椎 without small classes), the
-- demo implants offered to the app and filed under two small classes, pictures; service packages of
-- 华东外库 (100) with a deleted one of the head office; feedback of the dealers dated by the
-- server's clock (two in its month, one in the month before), one linked to an order.
-- The demo implants are offered to the app; 松质骨螺钉 stays unfiled, a candidate of the page.
update cp set nwmbz=1, bhlb='非无菌' where cplb='植入物产品';

insert into cpdl (id, bm, mc) values ('7001', '01', '脊柱');
insert into cpdl (id, bm, mc) values ('7002', '02', '创伤');
insert into cpdl (id, bm, mc) values ('7003', '03', '关节');
insert into cpzl (id, bm, mc, dlid, dlbm, dlmc) values ('7011', '01', '颈椎', '7001', '01', '脊柱');
insert into cpzl (id, bm, mc, dlid, dlbm, dlmc) values ('7012', '02', '胸腰椎', '7001', '01', '脊柱');
insert into cpzl (id, bm, mc, dlid, dlbm, dlmc) values ('7013', '01', '接骨板', '7002', '02', '创伤');
insert into cpxl (id, bm, mc, dlid, dlbm, dlmc, zlid, zlbm, zlmc, cpsm)
  values ('7021', '01', '锁定接骨板系统', '7002', '02', '创伤', '7013', '01', '接骨板', '锁定加压接骨板，适用于长骨骨折内固定。');
insert into cpxl (id, bm, mc, dlid, dlbm, dlmc, zlid, zlbm, zlmc, cpsm)
  values ('7022', '01', '椎弓根螺钉系统', '7001', '01', '脊柱', '7012', '02', '胸腰椎', '胸腰椎后路固定：椎弓根螺钉、连接棒。');
insert into cpfl (id, cpbm, xlid, xh) values ('7031', 'S1001', '7022', 1);
insert into cpfl (id, cpbm, xlid, xh) values ('7032', 'S1002', '7022', 2);
insert into cpfl (id, cpbm, xlid, xh) values ('7033', 'B2001', '7021', 1);
insert into cptp (id, bz, xlid, fwbid, tplj, xh) values ('7041', '螺钉', '7022', null, 'D:\QXRT_UPLOADS\app_cptp\2026\12\1001.jpg', 1);
insert into cptp (id, bz, xlid, fwbid, tplj, xh) values ('7042', '连接棒', '7022', null, 'D:\QXRT_UPLOADS\app_cptp\2026\12\1002.jpg', 2);
insert into cptp (id, bz, xlid, fwbid, tplj, xh) values ('7043', '服务包', null, '7301', 'D:\QXRT_UPLOADS\app_cptp\2026\12\1003.jpg', 1);

insert into fwb (id, did, dlid, zlid, bm, mc, ggxh, cpsm, scbz)
  values ('7301', '100', '7001', '7012', 'FWB-HD01', '胸腰椎后路固定服务包', '单节段', '椎弓根螺钉四枚、连接棒两根，含术中跟台服务。', 0);
insert into fwb (id, did, dlid, zlid, bm, mc, ggxh, cpsm, scbz)
  values ('7302', '100', '7002', '7013', 'FWB-HD02', '接骨板内固定服务包', '8孔', '接骨板一块、松质骨螺钉四枚、钻头一支。', 0);
insert into fwb (id, did, dlid, zlid, bm, mc, ggxh, cpsm, scbz)
  values ('7303', '0', '7001', '7012', 'FWB-ZB01', '胸腰椎固定服务包(停用)', '单节段', null, 1);
insert into fwbcp (id, did, fwbid, xh, cpbm, sl) values ('7311', '100', '7301', 1, 'S1001', 4);
insert into fwbcp (id, did, fwbid, xh, cpbm, sl) values ('7312', '100', '7301', 2, 'S1002', 2);
insert into fwbcp (id, did, fwbid, xh, cpbm, sl) values ('7313', '100', '7302', 1, 'B2001', 1);
insert into fwbcp (id, did, fwbid, xh, cpbm, sl) values ('7314', '100', '7302', 2, 'C3001', 4);
insert into fwbcp (id, did, fwbid, xh, cpbm, sl) values ('7315', '100', '7302', 3, 'A5001', 1);

insert into dd (id, did, sjdid, bm, tjsj, ddzt) values ('7501', '200', '100', 'DD-APP-7501', date(ora_sysdate(), 'start of month') || ' 08:00:00', 2);
insert into xxfk (id, did, czyid, ddid, wt, df, lxfs, fksj, dmc, sfhf)
  values ('7401', '200', '4', '7501', '送货及时，跟台工程师很专业。', 5, '0571-88001234', date(ora_sysdate(), 'start of month') || ' 09:20:00', '杭州医疗器械有限公司', 0);
insert into xxfk (id, did, czyid, ddid, wt, df, lxfs, fksj, dmc, sfhf)
  values ('7402', '201', '5', null, '希望APP能显示产品库存。', 4, '13805740000', date(ora_sysdate()) || ' 08:45:00', '宁波医疗科技有限公司', 0);
insert into xxfk (id, did, czyid, ddid, wt, df, lxfs, fksj, dmc, sfhf)
  values ('7403', '200', '4', null, '上月订单的发票还未收到。', 3, '0571-88001234', date(ora_sysdate(), 'start of month', '-3 days') || ' 11:05:00', '杭州医疗器械有限公司', 0);
