-- Demo rows of the dealer master: two dealers in the regions (one in the sibling region 江苏区 with code
-- 123, the other its sub-dealer), a second outside warehouse, drawing rights, pending prices, policies and
-- review sheets in every state.
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs,
                    xbm, yyzzmc, qyid, qymc, dqjlid, dqjlmc, qyjlid, qyjlmc, gldid, gldbm, gldmc, spbzt, zdshbz, lxr, lxrdh)
  values ('210', '220', '0.220', 'HZGK01', 'HZKJ', '杭州骨科科技有限公司', 0, '61201', '0.611.612.61201', 0, 1, 0, 0, 0, 0, 0, '1',
          'N-HZGK01', '杭州骨科科技', '61201', '杭州片区', '501', '张三', '502', '李四', '210', 'HZGK01', '杭州骨科科技有限公司', 2, 1,
          '陈明', '0571-88001234');
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs,
                    xbm, yyzzmc, qyid, qymc, dqjlid, dqjlmc, qyjlid, qyjlmc, gldid, gldbm, gldmc, spbzt, zdshbz, lxr, lxrdh)
  values ('220', '0', '0', 'NJYL01', 'NJYL', '南京医疗器械有限公司', 0, '6123', '0.611.6123', 0, 6, 0, 0, 0, 0, 0, '1,2',
          'N-NJYL01', '南京医疗器械', '6123', '江苏区', '501', '张三', '502', '李四', '220', 'NJYL01', '南京医疗器械有限公司', 8, 1,
          '周婷', '025-66001122');
insert into dealer (id, did, dids, bm, zjm, mc, wkmc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs,
                    xbm, yyzzmc, qyid, qymc, wkxz, gldid, gldbm, gldmc)
  values ('110', '0', '0', 'WK02', 'JSWK', '江苏外库', '江苏外库', 0, '6123', '0.611.6123', 0, 3, 1, 0, 0, 0, 0, '0',
          'N-WK02', '江苏外库', '6123', '江苏区', '异地备案', '110', 'WK02', '江苏外库');
update dealer set qymc = '杭州片区', xbm = 'N-JXS01', yyzzmc = '杭州医疗器械', gldid = '200', gldbm = 'JXS01',
                  gldmc = '杭州医疗器械有限公司', zdshbz = 1 where id = '200';

insert into dealer_wk (did, wkid) values ('210', '100');

insert into cpjg (did, cpbm, jg, dsjg) values ('210', 'S1001', 1180, 1160);
insert into cpjg (did, cpbm, jg, dsjg) values ('210', 'B2001', 2050, 0);
insert into cpjg (did, cpbm, jg, dsjg) values ('220', 'S1002', 790, 0);
insert into dealer_abczk (did, abc, zk, dszk) values ('220', 'A', 0.9, 0);
insert into dealer_abczk (did, abc, zk, dszk) values ('220', 'B', 0.95, 0);

insert into dealer_zc (id, did, nd, fhzb, hkzb, sszb, fl) values ('801', '200', 2025, 3000000, 2800000, 600, 90000);
insert into dealer_zc (id, did, nd, fhzb, hkzb, sszb, fl) values ('802', '200', 2026, 3500000, 3200000, 700, 105000);
insert into dealer_zc (id, did, nd, fhzb, hkzb, sszb, fl) values ('803', '220', 2026, 1200000, 1100000, 260, 36000);

update dealer_info set mc = '杭州医疗器械有限公司', zt = 8, jxslx = '一级经销商', sqcplx1 = '创伤', sqcplx2 = '脊柱' where id = '1';
update dealer_info set mc = '杭州医疗器械有限公司', zt = 2 where id = '2';
insert into dealer_info (id, did, mc, dz, jxslx, jxsly, dzsfyz) values ('210', '210', '杭州骨科科技有限公司', '杭州市拱墅区湖墅南路18号', '二级经销商', '经销商自荐', '是');
insert into dealer_info (id, did, nd, zt, mc) values ('4', '210', 2026, 2, '杭州骨科科技有限公司');
insert into dealer_info (id, did, mc, zt, dz) values ('220', '220', '南京医疗器械有限公司', 8, '南京市鼓楼区中山路100号');

-- A dealer's category columns hold its region.
update dealer set sjid = '61201', sjids = '0.611.612.61201' where id = '200';
update dealer set sjid = '612', sjids = '0.611.612', qymc = '浙江区' where id = '201';
