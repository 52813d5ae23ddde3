-- Demo app catalogue: spine and trauma classes (关节 without mid classes, 接骨板 without small classes),
-- implant products offered to the app, two small classes with products and pictures; service packages of
-- 华东外库 (100) with a deleted one of the head office; feedback of the dealers dated by the
-- server's clock (two in its month, one in the month before), one linked to an order.
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg, nwmbz, bhlb)
  values ('7101', '0', 'S2101', 'JZQLTB', '颈椎前路钛板', '2', '脊柱', '钛板', '植入物产品', '4孔 26mm', 'ACP-426', '颈椎前路固定系统', '国械注准20223130101', '块', 3600.00, 1, '无菌');
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg, nwmbz, bhlb)
  values ('7102', '0', 'S2102', 'JZRHQ', '颈椎椎间融合器', '2', '脊柱', '融合器', '植入物产品', '6mm', 'CG-06', '椎间融合器', '国械注准20223130102', '个', 4200.00, 1, '无菌');
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg, nwmbz, bhlb)
  values ('7103', '0', 'S2103', 'XYZLD', '胸腰椎椎弓根螺钉', '2', '脊柱', '螺钉', '植入物产品', '6.0x45mm', 'PS-6045', '椎弓根螺钉系统', '国械注准20213130001', '枚', 1350.00, 1, '非无菌');
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg, nwmbz, bhlb)
  values ('7104', '0', 'S2104', 'XYZLJB', '胸腰椎连接棒', '2', '脊柱', '连接棒', '植入物产品', '5.5x400mm', 'RD-55400', '椎弓根螺钉系统', '国械注准20213130001', '根', 900.00, 1, '非无菌');
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg, nwmbz, bhlb)
  values ('7105', '0', 'S2105', 'HXLJQ', '横向连接器', '2', '脊柱', '连接器', '植入物产品', '60mm', 'CC-60', '椎弓根螺钉系统', '国械注准20213130001', '个', 1100.00, 1, '非无菌');
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg, nwmbz, bhlb)
  values ('7106', '0', 'B3101', 'NGYDJGB', '桡骨远端锁定接骨板', '3', '创伤', '接骨板', '植入物产品', '5孔 左', 'DRP-5L', '金属接骨板', '国械注准20203130002', '块', 2680.00, 1, '非无菌');
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg, nwmbz, bhlb)
  values ('7107', '0', 'B3102', 'JGJDJGB', '胫骨近端锁定接骨板', '3', '创伤', '接骨板', '植入物产品', '7孔 右', 'PTP-7R', '金属接骨板', '国械注准20203130002', '块', 3150.00, 1, '非无菌');

insert into cpdl (id, bm, mc) values ('7001', '01', '脊柱');
insert into cpdl (id, bm, mc) values ('7002', '02', '创伤');
insert into cpdl (id, bm, mc) values ('7003', '03', '关节');
insert into cpzl (id, bm, mc, dlid, dlbm, dlmc) values ('7011', '01', '颈椎', '7001', '01', '脊柱');
insert into cpzl (id, bm, mc, dlid, dlbm, dlmc) values ('7012', '02', '胸腰椎', '7001', '01', '脊柱');
insert into cpzl (id, bm, mc, dlid, dlbm, dlmc) values ('7013', '01', '接骨板', '7002', '02', '创伤');
insert into cpxl (id, bm, mc, dlid, dlbm, dlmc, zlid, zlbm, zlmc, cpsm)
  values ('7021', '01', '颈椎前路固定', '7001', '01', '脊柱', '7011', '01', '颈椎', '颈椎前路钛板与椎间融合器，适用于颈椎退变与外伤。');
insert into cpxl (id, bm, mc, dlid, dlbm, dlmc, zlid, zlbm, zlmc, cpsm)
  values ('7022', '01', '椎弓根螺钉系统', '7001', '01', '脊柱', '7012', '02', '胸腰椎', '胸腰椎后路固定：椎弓根螺钉、连接棒。');
insert into cpfl (id, cpbm, xlid, xh) values ('7031', 'S2101', '7021', 1);
insert into cpfl (id, cpbm, xlid, xh) values ('7032', 'S2102', '7021', 2);
insert into cpfl (id, cpbm, xlid, xh) values ('7033', 'S2103', '7022', 1);
insert into cpfl (id, cpbm, xlid, xh) values ('7034', 'S2104', '7022', 2);
insert into cptp (id, xlid, fwbid, tplj, xh) values ('7041', '7021', null, 'D:\QXRT_UPLOADS\app_cptp\2026\12\1001.jpg', 1);
insert into cptp (id, xlid, fwbid, tplj, xh) values ('7042', '7021', null, 'D:\QXRT_UPLOADS\app_cptp\2026\12\1002.jpg', 2);
insert into cptp (id, xlid, fwbid, tplj, xh) values ('7043', null, '7301', 'D:\QXRT_UPLOADS\app_cptp\2026\12\1003.jpg', 1);

insert into fwb (id, did, dlid, zlid, bm, mc, ggxh, cpsm, scbz)
  values ('7301', '100', '7001', '7011', 'FWB-HD01', '颈椎前路手术服务包', '单节段', '钛板一块、融合器一个，含术中跟台服务。', 0);
insert into fwb (id, did, dlid, zlid, bm, mc, ggxh, cpsm, scbz)
  values ('7302', '100', '7001', '7012', 'FWB-HD02', '胸腰椎后路固定服务包', '双节段', '螺钉四枚、连接棒两根、横连一个。', 0);
insert into fwb (id, did, dlid, zlid, bm, mc, ggxh, cpsm, scbz)
  values ('7303', '0', '7001', '7012', 'FWB-ZB01', '胸腰椎固定服务包(停用)', '单节段', null, 1);
insert into fwbcp (id, did, fwbid, xh, cpbm, sl) values ('7311', '100', '7301', 1, 'S2101', 1);
insert into fwbcp (id, did, fwbid, xh, cpbm, sl) values ('7312', '100', '7301', 2, 'S2102', 1);
insert into fwbcp (id, did, fwbid, xh, cpbm, sl) values ('7313', '100', '7302', 1, 'S2103', 4);
insert into fwbcp (id, did, fwbid, xh, cpbm, sl) values ('7314', '100', '7302', 2, 'S2104', 2);
insert into fwbcp (id, did, fwbid, xh, cpbm, sl) values ('7315', '100', '7302', 3, 'S2105', 1);

insert into dd (id, did, sjdid, rq, ddzt) values ('7501', '200', '100', date(ora_sysdate(), 'start of month') || ' 08:00:00', 2);
insert into xxfk (id, did, czyid, ddid, wt, df, lxfs, fksj, dmc, sfhf)
  values ('7401', '200', '4', '7501', '送货及时，跟台工程师很专业。', 5, '0571-88001234', date(ora_sysdate(), 'start of month') || ' 09:20:00', '杭州医疗器械有限公司', 0);
insert into xxfk (id, did, czyid, ddid, wt, df, lxfs, fksj, dmc, sfhf)
  values ('7402', '201', '5', null, '希望APP能显示产品库存。', 4, '13805740000', date(ora_sysdate()) || ' 08:45:00', '宁波医疗科技有限公司', 0);
insert into xxfk (id, did, czyid, ddid, wt, df, lxfs, fksj, dmc, sfhf)
  values ('7403', '200', '4', null, '上月订单的发票还未收到。', 3, '0571-88001234', date(ora_sysdate(), 'start of month', '-3 days') || ' 11:05:00', '杭州医疗器械有限公司', 0);
