-- Default columns of the master-data picker's grids (one key per kind of row). A row another area's
-- seed already holds is left alone, so each (dictkey, fldname) exists once.
-- dict (dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, readonly, editor, maxlength, nullable)
insert into dict select 'CK_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1 where not exists (select 1 from dict where dictkey='CK_LIST' and fldname='bm');
insert into dict select 'CK_LIST', 'mc', 'S', '仓库名称', 2, 160, 1, 0, 1, 1, '', 100, 1 where not exists (select 1 from dict where dictkey='CK_LIST' and fldname='mc');
insert into dict select 'CK_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1 where not exists (select 1 from dict where dictkey='CK_LIST' and fldname='zjm');
insert into dict select 'RY_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1 where not exists (select 1 from dict where dictkey='RY_LIST' and fldname='bm');
insert into dict select 'RY_LIST', 'mc', 'S', '姓名', 2, 120, 1, 0, 1, 1, '', 100, 1 where not exists (select 1 from dict where dictkey='RY_LIST' and fldname='mc');
insert into dict select 'RY_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1 where not exists (select 1 from dict where dictkey='RY_LIST' and fldname='zjm');
insert into dict select 'KH_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1 where not exists (select 1 from dict where dictkey='KH_LIST' and fldname='bm');
insert into dict select 'KH_LIST', 'mc', 'S', '名称', 2, 200, 1, 0, 1, 1, '', 100, 1 where not exists (select 1 from dict where dictkey='KH_LIST' and fldname='mc');
insert into dict select 'KH_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1 where not exists (select 1 from dict where dictkey='KH_LIST' and fldname='zjm');
insert into dict select 'KH_LIST', 'lxr', 'S', '联系人', 4, 80, 1, 0, 1, 1, '', 50, 1 where not exists (select 1 from dict where dictkey='KH_LIST' and fldname='lxr');
insert into dict select 'KH_LIST', 'dh', 'S', '电话', 5, 100, 1, 0, 1, 1, '', 50, 1 where not exists (select 1 from dict where dictkey='KH_LIST' and fldname='dh');
insert into dict select 'WK_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1 where not exists (select 1 from dict where dictkey='WK_LIST' and fldname='bm');
insert into dict select 'WK_LIST', 'mc', 'S', '外库名称', 2, 200, 1, 0, 1, 1, '', 100, 1 where not exists (select 1 from dict where dictkey='WK_LIST' and fldname='mc');
insert into dict select 'YY_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1 where not exists (select 1 from dict where dictkey='YY_LIST' and fldname='bm');
insert into dict select 'YY_LIST', 'mc', 'S', '医院名称', 2, 200, 1, 0, 1, 1, '', 100, 1 where not exists (select 1 from dict where dictkey='YY_LIST' and fldname='mc');
insert into dict select 'YY_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1 where not exists (select 1 from dict where dictkey='YY_LIST' and fldname='zjm');
insert into dict select 'YS_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1 where not exists (select 1 from dict where dictkey='YS_LIST' and fldname='bm');
insert into dict select 'YS_LIST', 'mc', 'S', '医生姓名', 2, 120, 1, 0, 1, 1, '', 100, 1 where not exists (select 1 from dict where dictkey='YS_LIST' and fldname='mc');
insert into dict select 'YS_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1 where not exists (select 1 from dict where dictkey='YS_LIST' and fldname='zjm');
insert into dict select 'BOM_LIST', 'bm', 'S', '产品编码', 1, 100, 1, 0, 1, 1, '', 30, 1 where not exists (select 1 from dict where dictkey='BOM_LIST' and fldname='bm');
insert into dict select 'BOM_LIST', 'mc', 'S', '产品名称', 2, 200, 1, 0, 1, 1, '', 100, 1 where not exists (select 1 from dict where dictkey='BOM_LIST' and fldname='mc');
insert into dict select 'QY_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1 where not exists (select 1 from dict where dictkey='QY_LIST' and fldname='bm');
insert into dict select 'QY_LIST', 'mc', 'S', '区域名称', 2, 160, 1, 0, 1, 1, '', 100, 1 where not exists (select 1 from dict where dictkey='QY_LIST' and fldname='mc');
insert into dict select 'QY_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1 where not exists (select 1 from dict where dictkey='QY_LIST' and fldname='zjm');
insert into dict select 'SS_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1 where not exists (select 1 from dict where dictkey='SS_LIST' and fldname='bm');
insert into dict select 'SS_LIST', 'mc', 'S', '省市名称', 2, 160, 1, 0, 1, 1, '', 100, 1 where not exists (select 1 from dict where dictkey='SS_LIST' and fldname='mc');
insert into dict select 'SS_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1 where not exists (select 1 from dict where dictkey='SS_LIST' and fldname='zjm');
insert into dict select 'FYJS_LIST', 'bm', 'S', '编码', 1, 100, 1, 0, 1, 1, '', 30, 1 where not exists (select 1 from dict where dictkey='FYJS_LIST' and fldname='bm');
insert into dict select 'FYJS_LIST', 'mc', 'S', '名称', 2, 200, 1, 0, 1, 1, '', 100, 1 where not exists (select 1 from dict where dictkey='FYJS_LIST' and fldname='mc');
