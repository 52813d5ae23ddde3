-- Demo companies and operators that show the main window's menu rules.
-- Logins (company code / operator code / password):
--   use only the system group      CZXZ01 / 999 / 123456
--   no ordering                    DDJZ01 / 999 / 123456   (also operator 001 / abc, granted 采购下单)
--   no implant ordering            DDJZ02 / 999 / 123456
--   no device ordering             DDJZ03 / 999 / 123456
--   quality-record company         ZIVAR  / 999 / 123456
--   sub-dealer without grants      JXS02  / 002 / abc
--   outside warehouse, privileged  WK01   / tsczy / 123456

insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs)
  values ('300', '0', '0', 'CZXZ01', 'WZYL', '温州医疗器械有限公司', 0, '0', '0', 0, 1, 0, 1, 0, 0, 0, '0');
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs)
  values ('301', '0', '0', 'DDJZ01', 'JHYL', '金华医疗科技有限公司', 0, '0', '0', 0, 1, 0, 0, 1, 0, 0, '0');
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs)
  values ('302', '0', '0', 'DDJZ02', 'TZYL', '台州医疗器械有限公司', 0, '0', '0', 0, 1, 0, 0, 2, 0, 0, '0');
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs)
  values ('303', '0', '0', 'DDJZ03', 'SXYL', '绍兴医疗器械有限公司', 0, '0', '0', 0, 1, 0, 0, 3, 0, 0, '0');
insert into dealer (id, did, dids, bm, zjm, mc, flbz, sjid, sjids, scbz, lx, wkbz, czxz, ddjzbz, spbvsb, ysdbz, cpxs)
  values ('304', '0', '0', 'ZIVAR', 'ZIVAR', 'ZIVAR医疗器械有限公司', 0, '0', '0', 0, 1, 0, 0, 0, 0, 0, '0');

insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('20', '300', '999', '温州管理员', '01B20BE1B02A55B6', '1', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('21', '301', '999', '金华管理员', '01B20BE1B02A55B6', '1', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('22', '302', '999', '台州管理员', '01B20BE1B02A55B6', '1', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('23', '303', '999', '绍兴管理员', '01B20BE1B02A55B6', '1', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('24', '304', '999', 'ZIVAR管理员', '01B20BE1B02A55B6', '1', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('25', '201', '002', '宁波仓管员', 'DD396FE91482D40D', '0', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('26', '100', 'tsczy', '华东外库特权操作员', '01B20BE1B02A55B6', '0', 0);
insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('27', '301', '001', '金华业务员', 'DD396FE91482D40D', '0', 0);

insert into czyqx (czyid, cdbm) values ('27', '0707');
