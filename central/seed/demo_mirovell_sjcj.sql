-- Demo data collection: a published stock task with the uploads of 杭州医疗器械有限公司 (200), a
-- published sales task nobody has uploaded to yet, and a draft.
insert into sjcj (id, lx, nd, yf, bz, czyid, czsj, sffb, fbsj, fbrid)
  values ('9201', 1, 2026, 11, '请上传11月底库存数据', '1', '2026-11-28 09:00:00', 1, '2026-11-28 09:05:00', '1');
insert into sjcj (id, lx, nd, yf, bz, czyid, czsj, sffb, fbsj, fbrid)
  values ('9202', 2, 2026, 11, '请上传11月销售数据', '1', '2026-11-28 09:10:00', 1, '2026-11-28 09:12:00', '1');
insert into sjcj (id, lx, nd, yf, bz, czyid, czsj, sffb)
  values ('9203', 1, 2026, 12, '请上传12月底库存数据', '1', '2026-12-10 14:00:00', 0);
insert into sjcj_zb (sjcjid, did, nd, yf, bz, lx)
  select '9201', id, 2026, 11, '请上传11月底库存数据', 1 from dealer where id<>'0' and id<>'1' and flbz=0 and scbz=0;
insert into sjcj_zb (sjcjid, did, nd, yf, bz, lx)
  select '9202', id, 2026, 11, '请上传11月销售数据', 2 from dealer where id<>'0' and id<>'1' and flbz=0 and scbz=0;
insert into sjcj_kc (sjcjid, did, nd, yf, cpbm, ph, sl) values ('9201', '200', 2026, 11, 'S1001', null, 12);
insert into sjcj_kc (sjcjid, did, nd, yf, cpbm, ph, sl) values ('9201', '200', 2026, 11, 'S1002', null, 6);
insert into sjcj_kc (sjcjid, did, nd, yf, cpbm, ph, sl) values ('9201', '200', 2026, 11, 'B2001', null, 3);
insert into sjcj_kc (sjcjid, did, nd, yf, cpbm, ph, sl) values ('9201', '201', 2026, 11, 'C3001', null, 20);
