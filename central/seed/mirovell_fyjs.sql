-- Default rows of fee settlement: the control percentages and candidate amounts of the allocation, and the
-- columns of the sheet picker.
insert into fyftbl (dyzx_kh, dyzx_jp, tgfw, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf) values (10, 10, 30, 10, 10, 5, 15, 5, 5);

insert into fyftcs (xh, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf) values (1, 50, 50, 30, 100, 30, 30);
insert into fyftcs (xh, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf) values (2, 80, 80, 50, 150, 50, 50);
insert into fyftcs (xh, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf) values (3, 100, 100, 60, 200, 60, 60);
insert into fyftcs (xh, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf) values (4, 120, 120, 80, 250, 80, 80);
insert into fyftcs (xh, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf) values (5, 150, 150, 100, 300, 100, 100);
insert into fyftcs (xh, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf) values (6, 180, 180, 120, 350, 120, 120);
insert into fyftcs (xh, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf) values (7, 200, 200, 150, 400, 150, 150);
insert into fyftcs (xh, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf) values (8, 250, 250, 0, 450, 0, 0);

insert into dict select * from (
  select 'FYJS_LIST', 'bm', 'S', '结算单号', 1, 140, 1, 0, 1, 1, '', 50, 1
  union all select 'FYJS_LIST', 'rq', 'D', '申请日期', 2, 100, 1, 0, 1, 1, '', 0, 1
  union all select 'FYJS_LIST', 'fws', 'S', '服务商', 3, 160, 1, 0, 1, 1, '', 100, 1
  union all select 'FYJS_LIST', 'fwqj', 'S', '服务期间', 4, 120, 1, 0, 1, 1, '', 100, 1)
where not exists (select 1 from dict where dictkey='FYJS_LIST');
