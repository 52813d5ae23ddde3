-- Demo rows of the master-data pages: operators and grants of JXS01, notices, system warehouses, departments
-- and salesmen with the dealers' managers, and delivery addresses. The system log fills as the demo is used.
-- New operators' passwords equal their codes (002 / 002, 003 / 003).

insert into czy (id, did, bm, mc, mm, glybz, scbz, flbz, sjid, sjids) values ('501', '200', '002', '张三', '855CFFC6A5691635', '0', 0, 0, '0', '0');
insert into czy (id, did, bm, mc, mm, glybz, scbz, flbz, sjid, sjids) values ('502', '200', '003', '李四', '7E3EEB47EA889F34', '0', 0, 0, '0', '0');
insert into czy (id, did, bm, mc, mm, glybz, scbz, flbz, sjid, sjids) values ('503', '200', '004', '王五(已删除)', '855CFFC6A5691635', '0', 1, 0, '0', '0');
update czy set flbz = 0, sjid = '0', sjids = '0' where flbz is null or sjid is null;
insert into czyqx (czyid, cdbm) values ('501', '01');
insert into czyqx (czyid, cdbm) values ('501', '0101');
insert into czyqx (czyid, cdbm) values ('501', '0105');
insert into czyqx (czyid, cdbm) values ('502', '0801');

update tzgg set fbrq = fbsj where fbrq is null;
insert into tzgg (id, bt, nr, fbrq, scbz) values ('2', '年终盘点安排', '请各经销商于12月25日前完成年终盘点。', '2025-12-01 10:00:00', 1);
insert into tzgg (id, bt, nr, fbrq, scbz) values ('3', '春节放假通知', '各位经销商：
春节期间（2月10日至2月17日）总仓暂停发货。
请提前安排订单，谢谢配合！', '2026-01-20 09:30:00', 0);

insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('200QXCK', '200', 'HZQX', 'HZQX', '杭州器械仓', 0, '0', '0', 0, 0);
insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('200JCKC', '200', 'HZJC', 'HZJC', '杭州寄售仓', 0, '0', '0', 0, 0);

insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('510', '0', '01', 'SCB', '市场部', 1, '0', '0', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('511', '0', '0101', 'HDQ', '华东大区', 1, '510', '0.510', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('512', '0', 'Y001', 'CG', '陈刚', 0, '510', '0.510', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('513', '0', 'Y002', 'ZM', '赵敏', 0, '511', '0.510.511', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('520', '200', '01', 'XSB', '销售部', 1, '0', '0', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('521', '200', '02', 'SHB', '售后部', 1, '0', '0', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('522', '200', 'S01', 'WQ', '王强', 0, '520', '0.520', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('523', '200', 'S02', 'LN', '李娜', 0, '520', '0.520', 0);
insert into ry (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('524', '200', 'S03', 'ZW', '周伟', 0, '521', '0.521', 0);
update dealer set dqjlid = '512', dqjlmc = '陈刚', qyjlid = '513', qyjlmc = '赵敏' where id in ('200', '201');

update shrxx set shrxm = shr, shdz = dz, flbz = 0 where shrxm is null;
update shrxx set sj = '13900000001', yb = '310052', bm = '01' where id = '1';
update shrxx set sj = '13900000002', yb = '315100', bm = '01' where id = '2';
insert into shrxx (id, did, bm, flbz, scbz, shrxm, shdz, dh, sj, yb) values ('501', '200', '02', 0, 0, '赵会计', '杭州市西湖区文三路1号3楼', '0571-88880001', '13900000003', '310012');
