-- Demo regions of the head office (three levels; siblings 12 and 123 share a prefix), hospitals filed under
-- them, doctors of two companies, their usual hospitals, provinces and the surgery kits of JXS01.
insert into qy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('611', '0', '11', 'HD', '华东大区', 1, '0', '0', 0);
insert into qy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('612', '0', '12', 'ZJ', '浙江区', 1, '611', '0.611', 0);
insert into qy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('6123', '0', '123', 'JS', '江苏区', 1, '611', '0.611', 0);
insert into qy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('61201', '0', '1201', 'HZ', '杭州片区', 1, '612', '0.611.612', 0);
insert into qy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('612301', '0', '12301', 'NJ', '南京片区', 1, '6123', '0.611.6123', 0);
insert into qy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('621', '0', '21', 'HN', '华南大区', 1, '0', '0', 0);
insert into qy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('622', '0', '22', 'GD', '广东区', 1, '621', '0.621', 0);

update yy set dj = '三甲', xz = '公立', qyid = '612', qymc = '浙江区' where id = '1';
update yy set dj = '三甲', xz = '公立', qyid = '612', qymc = '浙江区' where id = '2';
insert into yy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, dj, xz, qyid, qymc)
  values ('7001', '0', 'YY101', 'ZEYY', '浙大附属第二医院', 0, '61201', '0.611.612.61201', 0, '三甲', '公立', '61201', '杭州片区');
insert into yy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, dj, xz, qyid, qymc)
  values ('7002', '0', 'YY102', 'HZYY', '杭州市第一人民医院', 0, '612', '0.611.612', 0, '三甲', '公立', '612', '浙江区');
insert into yy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, dj, xz, qyid, qymc)
  values ('7003', '0', 'YY201', 'JSYY', '江苏省人民医院', 0, '6123', '0.611.6123', 0, '三甲', '公立', '6123', '江苏区');
insert into yy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, dj, xz, qyid, qymc)
  values ('7004', '0', 'YY202', 'GLYY', '南京鼓楼医院', 0, '612301', '0.611.6123.612301', 0, '三甲', '公立', '612301', '南京片区');
insert into yy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, dj, xz, qyid, qymc)
  values ('7005', '0', 'YY301', 'GDGK', '广州骨科专科医院', 0, '622', '0.621.622', 0, '二甲', '私立', '622', '广东区');

insert into ys (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7101', '200', 'YS01', 'ZW', '张伟', 0, '7001', '7001', 0);
insert into ys (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7102', '200', 'YS02', 'LN', '李娜', 0, '7001', '7001', 0);
insert into ys (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7103', '200', 'YS03', 'WQ', '王强', 0, '7002', '7002', 0);
insert into ys (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7104', '201', 'YS01', 'LY', '刘洋', 0, '7001', '7001', 0);
insert into ys (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7105', '201', 'YS02', 'CJ', '陈静', 0, '7003', '7003', 0);

insert into dealer_yy (did, yyid) values ('200', '7001');
insert into dealer_yy (did, yyid) values ('200', '7002');
insert into dealer_yy (did, yyid) values ('201', '7003');

insert into ss (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7201', '0', '33', 'ZJS', '浙江省', 0, '612', '0.611.612', 0);
insert into ss (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7202', '0', '3301', 'HZS', '杭州市', 0, '61201', '0.611.612.61201', 0);
insert into ss (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7203', '0', '32', 'JSS', '江苏省', 0, '6123', '0.611.6123', 0);
insert into ss (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7204', '0', '44', 'GDS', '广东省', 0, '622', '0.621.622', 0);

update dealer set qyid = '61201' where id = '200';
update dealer set qyid = '612' where id = '201';

insert into bom (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7301', '200', '01', 'JZ', '脊柱融合术', 1, '0', '0', 0);
insert into bom (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7302', '200', '02', 'CS', '骨折内固定术', 1, '0', '0', 0);
insert into bom (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7303', '200', 'KIT-S01', '', '椎弓根螺钉套装', 0, '7301', '0.7301', 0);
insert into bom (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('7304', '200', 'KIT-B01', '', '接骨板套装', 0, '7302', '0.7302', 0);
insert into bommx (bombm, cpbm, sl) values ('KIT-S01', 'S1001', 4);
insert into bommx (bombm, cpbm, sl) values ('KIT-S01', 'S1002', 2);
insert into bommx (bombm, cpbm, sl) values ('KIT-B01', 'B2001', 1);
insert into bommx (bombm, cpbm, sl) values ('KIT-B01', 'C3001', 6);
