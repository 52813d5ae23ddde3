-- Demo companies, operators, products, barcodes, warehouses and stock of the main database.
-- Logins (company code / operator code / password; mm holds the client's DES cipher text):
--   head office              0     / 999 / admin888
--   outside-warehouse admin  1     / 999 / 123456
--   outside warehouse        WK01  / 999 / wk2026
--   dealer                   JXS01 / 999 / jxs1001
--   sub-dealer of JXS01      JXS02 / 999 / jxs2002   (also operator 001 / abc, not administrator)
-- Ids come from separate ranges, so that a join on the wrong id finds nothing: companies (dealer.id) '0' and
-- '1' (the back office) and 100-999, warehouses (ck.id) 10-99 or the company id with a suffix, hospitals
-- (yy.id) 5000-5999. Demo rows added later keep to them.

insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs)
  values ('0', '0', '0', '0', 'ZB', 'Orvane总部', 0, '0', '0', 0, 0, 0, 0, 0, 0, 0, '0');
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs)
  values ('1', '0', '0', '1', 'WKGL', '外库管理中心', 0, '0', '0', 0, 0, 0, 0, 0, 0, 0, '0');
insert into dealer (id, did, dids, bm, zjm, mc, wkmc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs)
  values ('100', '0', '0', 'WK01', 'HDWK', '华东外库', '华东外库', 0, '0', '0', 0, 0, 1, 0, 0, 0, 1, '0');
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs)
  values ('200', '0', '0', 'JXS01', 'HZYL', '杭州医疗器械有限公司', 0, '0', '0', 0, 1, 0, 0, 0, 0, 0, '1,2,3');
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs)
  values ('201', '200', '0.200', 'JXS02', 'NBYL', '宁波医疗科技有限公司', 0, '200', '0.200', 0, 5, 0, 0, 0, 0, 0, '1,2');

insert into dealer_wk (did, wkid) values ('200', '100');

insert into dealer_info (id, did, nd, dz) values ('1', '200', 2024, '杭州市西湖区文三路1号');
insert into dealer_info (id, did, nd, dz) values ('2', '200', 2025, '杭州市滨江区江南大道88号');
insert into dealer_info (id, did, nd, dz) values ('3', '201', 2025, '宁波市鄞州区天童路66号');

insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('1', '0', '999', '总部管理员', 'DA47AC1BE56B976E4FE22A7BC1577FD3', '1', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('2', '1', '999', '外库管理员', '01B20BE1B02A55B6', '1', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('3', '100', '999', '华东外库管理员', '0EE446762AAFFA06', '1', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('4', '200', '999', '杭州管理员', 'A8FDC37401FBD547', '1', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('5', '201', '999', '宁波管理员', '0EF3085C97459552', '1', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('6', '201', '001', '宁波业务员', 'DD396FE91482D40D', '0', 0);

insert into czyqx (czyid, cdbm) values ('6', '0801');
insert into czyqx (czyid, cdbm) values ('6', '0802');

insert into tzgg (id, did, bt, nr, fbsj, scbz) values ('1', '0', '系统上线通知', '新版销售管理系统已上线，请各经销商及时核对库存。', '2025-01-02 09:00:00', 0);

insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('10', '0', 'ZC01', 'ZC', '总仓', 0, '0', '0', 0, 1);
insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('11', '100', 'WK01', 'HDWK', '华东外库仓', 0, '0', '0', 0, 1);
insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('12', '200', 'HZ01', 'HZ', '杭州主仓', 0, '0', '0', 0, 1);
insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('13', '200', 'HZ02', 'HZBY', '杭州备用仓', 0, '0', '0', 0, 0);
insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('14', '201', 'NB01', 'NB', '宁波仓', 0, '0', '0', 0, 1);

insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg)
  values ('1', '0', 'S1001', 'JZDG', '脊柱椎弓根螺钉', '2', '脊柱', '螺钉', '植入物产品', '6.5x45mm', 'PS-6545', '椎弓根螺钉系统', '国械注准20213130001', '枚', 1280.00);
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg)
  values ('2', '0', 'S1002', 'JZLB', '脊柱连接棒', '2', '脊柱', '连接棒', '植入物产品', '5.5x300mm', 'RD-55300', '椎弓根螺钉系统', '国械注准20213130001', '根', 860.50);
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg)
  values ('3', '0', 'B2001', 'GGBJ', '锁定加压接骨板', '3', '创伤', '接骨板', '植入物产品', '8孔', 'LCP-8', '金属接骨板', '国械注准20203130002', '块', 2350.00);
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg)
  values ('4', '0', 'C3001', 'SGLD', '松质骨螺钉', '3', '创伤', '螺钉', '植入物产品', '4.0x30mm', 'CS-4030', '金属骨螺钉', '国械注准20203130003', '枚', 320.00);
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg)
  values ('5', '0', 'A5001', 'GZQ', '骨钻头', '1', '工具', '钻头', '器械产品', '3.2mm', 'DR-32', '骨科手术器械', '浙械备20200001', '支', 150.00);
insert into cp (id, did, bm, zjm, mc, cpx, dl, xl, cplb, gg, xh, zcpm, zczh, dw, jg)
  values ('6', '0', 'K6001', 'QXH', '器械盒', '1', '工具', '器械盒', '器械产品', '标准', 'BOX-1', '骨科手术器械', '浙械备20200002', '个', 600.00);

insert into txm (id, txm, cpbm, ph, xlh, scrq, yxq) values ('1', '6901001000011', 'S1001', 'P2401', 'SN0001', '2024-01-05 00:00:00', '2029-01-04 00:00:00');
insert into txm (id, txm, cpbm, ph, xlh, scrq, yxq) values ('2', '6901001000028', 'S1001', 'P2401', 'SN0002', '2024-01-05 00:00:00', '2029-01-04 00:00:00');
insert into txm (id, txm, cpbm, ph, xlh, scrq, yxq) values ('3', '6901002000010', 'S1002', 'P2402', '/', '2024-02-01 00:00:00', '2029-01-31 00:00:00');
insert into txm (id, txm, cpbm, ph, xlh, scrq, yxq) values ('4', '6902001000019', 'B2001', 'B2405', 'SN1001', '2024-05-10 00:00:00', '2029-05-09 00:00:00');
insert into txm (id, txm, cpbm, ph, xlh, scrq, yxq) values ('5', '6903001000018', 'C3001', 'C2406', '/', '2024-06-01 00:00:00', '2029-05-31 00:00:00');

insert into shrxx (id, did, bm, shrxm, shdz, dh, sj, yb, flbz, scbz) values ('1', '200', '01', '王经理', '杭州市滨江区江南大道88号', '13800000001', '13900000001', '310052', 0, 0);
insert into shrxx (id, did, bm, shrxm, shdz, dh, sj, yb, flbz, scbz) values ('2', '201', '01', '李主任', '宁波市鄞州区天童路66号', '13800000002', '13900000002', '315100', 0, 0);

insert into yy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('5001', '0', 'YY001', 'ZJYY', '浙江省人民医院', 0, '0', '0', 0);
insert into yy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('5002', '0', 'YY002', 'NBYY', '宁波市第一医院', 0, '0', '0', 0);
