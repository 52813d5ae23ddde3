-- Default columns of the master-data picker's grids, one key per kind of row. A key that another area's
-- seed already describes is left as that seed has it.
-- dict (dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, readonly, editor, maxlength, nullable)
insert into dict select * from (
  select 'CK_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1
  union all select 'CK_LIST', 'mc', 'S', '仓库名称', 2, 160, 1, 0, 1, 1, '', 100, 1
  union all select 'CK_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1)
where not exists (select 1 from dict where dictkey='CK_LIST');
insert into dict select * from (
  select 'RY_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1
  union all select 'RY_LIST', 'mc', 'S', '姓名', 2, 120, 1, 0, 1, 1, '', 100, 1
  union all select 'RY_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1)
where not exists (select 1 from dict where dictkey='RY_LIST');
insert into dict select * from (
  select 'KH_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1
  union all select 'KH_LIST', 'mc', 'S', '名称', 2, 200, 1, 0, 1, 1, '', 100, 1
  union all select 'KH_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1
  union all select 'KH_LIST', 'lxr', 'S', '联系人', 4, 80, 1, 0, 1, 1, '', 50, 1
  union all select 'KH_LIST', 'dh', 'S', '电话', 5, 100, 1, 0, 1, 1, '', 50, 1)
where not exists (select 1 from dict where dictkey='KH_LIST');
insert into dict select * from (
  select 'WK_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1
  union all select 'WK_LIST', 'mc', 'S', '外库名称', 2, 200, 1, 0, 1, 1, '', 100, 1)
where not exists (select 1 from dict where dictkey='WK_LIST');
insert into dict select * from (
  select 'YY_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1
  union all select 'YY_LIST', 'mc', 'S', '医院名称', 2, 200, 1, 0, 1, 1, '', 100, 1
  union all select 'YY_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1)
where not exists (select 1 from dict where dictkey='YY_LIST');
insert into dict select * from (
  select 'YS_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1
  union all select 'YS_LIST', 'mc', 'S', '医生姓名', 2, 120, 1, 0, 1, 1, '', 100, 1
  union all select 'YS_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1)
where not exists (select 1 from dict where dictkey='YS_LIST');
insert into dict select * from (
  select 'BOM_LIST', 'bm', 'S', '产品编码', 1, 100, 1, 0, 1, 1, '', 30, 1
  union all select 'BOM_LIST', 'mc', 'S', '产品名称', 2, 200, 1, 0, 1, 1, '', 100, 1)
where not exists (select 1 from dict where dictkey='BOM_LIST');
insert into dict select * from (
  select 'QY_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1
  union all select 'QY_LIST', 'mc', 'S', '区域名称', 2, 160, 1, 0, 1, 1, '', 100, 1
  union all select 'QY_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1)
where not exists (select 1 from dict where dictkey='QY_LIST');
insert into dict select * from (
  select 'SS_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1
  union all select 'SS_LIST', 'mc', 'S', '省市名称', 2, 160, 1, 0, 1, 1, '', 100, 1
  union all select 'SS_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1)
where not exists (select 1 from dict where dictkey='SS_LIST');
insert into dict select * from (
  select 'FYJS_LIST', 'bm', 'S', '编码', 1, 100, 1, 0, 1, 1, '', 30, 1
  union all select 'FYJS_LIST', 'mc', 'S', '名称', 2, 200, 1, 0, 1, 1, '', 100, 1)
where not exists (select 1 from dict where dictkey='FYJS_LIST');
