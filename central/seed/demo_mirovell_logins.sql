-- Demo operators with some rights, delivery addresses, departments, doctors with their usual hospitals and a
-- licence for the logins that had none, so the built pages show rows for every kind of company: the head
-- office (0) and the outside warehouse (WK01), departments also for the sub-dealer (JXS02); the dealer JXS01
-- has its own in the master-data and region demo files.
-- Logins (company code / operator code / password):
--   head office operator        0     / 102 / abc     (operators)
--   head office accountant      0     / 103 / abc     (dealer management)
--   outside warehouse operator  WK01  / 001 / abc     (goods received and sent)
--   outside warehouse clerk     WK01  / 002 / abc     (warehouses, delivery addresses)
-- Ids 8600-8699 belong to this file.

insert into czy (id, did, bm, mc, mm, glybz, scbz, flbz, sjid, sjids) values ('8601', '0', '102', '总部业务员', 'DD396FE91482D40D', '0', 0, 0, '0', '0');
insert into czy (id, did, bm, mc, mm, glybz, scbz, flbz, sjid, sjids) values ('8602', '0', '103', '总部财务', 'DD396FE91482D40D', '0', 0, 0, '0', '0');
insert into czy (id, did, bm, mc, mm, glybz, scbz, flbz, sjid, sjids) values ('8603', '100', '001', '外库收发员', 'DD396FE91482D40D', '0', 0, 0, '0', '0');
insert into czy (id, did, bm, mc, mm, glybz, scbz, flbz, sjid, sjids) values ('8604', '100', '002', '外库文员', 'DD396FE91482D40D', '0', 0, 0, '0', '0');

insert into czyqx (czyid, cdbm) values ('8601', '01');
insert into czyqx (czyid, cdbm) values ('8601', '0104');
insert into czyqx (czyid, cdbm) values ('8602', '99');
insert into czyqx (czyid, cdbm) values ('8602', '9901');
insert into czyqx (czyid, cdbm) values ('8603', '08');
insert into czyqx (czyid, cdbm) values ('8603', '0801');
insert into czyqx (czyid, cdbm) values ('8603', '0802');
insert into czyqx (czyid, cdbm) values ('8604', '01');
insert into czyqx (czyid, cdbm) values ('8604', '0101');
insert into czyqx (czyid, cdbm) values ('8604', '0105');

insert into shrxx (id, did, bm, flbz, scbz, shrxm, shdz, dh, sj, yb) values ('8621', '0', '01', 0, 0, '周主管', '上海市浦东新区张江路500号总仓', '021-58880001', '13900000011', '201203');
insert into shrxx (id, did, bm, flbz, scbz, shrxm, shdz, dh, sj, yb) values ('8622', '0', '02', 0, 0, '吴会计', '上海市浦东新区张江路500号财务部', '021-58880002', '13900000012', '201203');
insert into shrxx (id, did, bm, flbz, scbz, shrxm, shdz, dh, sj, yb) values ('8623', '100', '01', 0, 0, '郑库管', '苏州市工业园区星湖街328号华东外库', '0512-66660001', '13900000013', '215123');
insert into shrxx (id, did, bm, flbz, scbz, shrxm, shdz, dh, sj, yb) values ('8624', '100', '02', 0, 0, '冯调度', '苏州市工业园区星湖街328号2号库', '0512-66660002', '13900000014', '215123');

insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8631', '100', '01', 'CCB', '仓储部', 1, '0', '0', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8632', '100', '02', 'WLB', '物流部', 1, '0', '0', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8633', '100', 'W01', 'QL', '钱磊', 0, '8631', '0.8631', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8634', '100', 'W02', 'HY', '何洋', 0, '8631', '0.8631', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8635', '100', 'W03', 'LJ', '刘杰', 0, '8632', '0.8632', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8641', '201', '01', 'YWB', '业务部', 1, '0', '0', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8642', '201', 'N01', 'CJ', '陈静', 0, '8641', '0.8641', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8643', '201', 'N02', 'YF', '杨帆', 0, '8641', '0.8641', 0);

insert into ys (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8651', '0', 'YS01', 'HJ', '黄军', 0, '7001', '7001', 0);
insert into ys (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8652', '0', 'YS02', 'XL', '徐丽', 0, '7003', '7003', 0);
insert into ys (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8653', '100', 'YS01', 'MT', '马涛', 0, '7003', '7003', 0);
insert into ys (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('8654', '100', 'YS02', 'GX', '高翔', 0, '7004', '7004', 0);
insert into dealer_yy (did, yyid) values ('0', '7001');
insert into dealer_yy (did, yyid) values ('0', '7003');
insert into dealer_yy (did, yyid) values ('100', '7003');
insert into dealer_yy (did, yyid) values ('100', '7004');

insert into fj (id, did, bm, mc, path, lx) values ('8671', '100', null, 'yyzz_wk.jpg', 'D:\QXRT_UPLOADS\zzzl\2026\3\2\8671.jpg', 1);
insert into zzzl (id, did, bm, mc, flid, flmc, fjid, fjname, scbz, flbz, scsj, yxq, shbz, shrid, shr, shsj, shyj)
  values ('8681', '100', '01', '营业执照', '01', '营业执照', '8671', 'yyzz_wk.jpg', 0, 0, '2026-03-02 09:40:00',
          '2031-03-01 00:00:00', 1, '1', '总部管理员', '2026-03-03 10:00:00', null);
