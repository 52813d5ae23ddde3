-- Column dictionary of the hospital, doctor, BOM, province and product-class lists.
-- dict (dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, readonly, editor, maxlength, nullable)
insert into dict values ('YY_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('YY_LIST', 'mc', 'S', '医院名称', 2, 220, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('YY_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('YY_LIST', 'dj', 'S', '等级', 4, 60, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('YY_LIST', 'xz', 'S', '性质', 5, 60, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('YY_LIST', 'qymc', 'S', '所属区域', 6, 120, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('YS_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('YS_LIST', 'mc', 'S', '医生姓名', 2, 120, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('YS_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('BOM_LIST', 'bm', 'S', '产品编码', 1, 120, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('BOM_LIST', 'mc', 'S', '产品名称', 2, 220, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('SS_LIST', 'bm', 'S', '编码', 1, 80, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('SS_LIST', 'mc', 'S', '省市名称', 2, 160, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('SS_LIST', 'zjm', 'S', '助记码', 3, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('ABC_LIST', 'bm', 'S', '产品编码', 1, 100, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('ABC_LIST', 'mc', 'S', '产品名称', 2, 200, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('ABC_LIST', 'dl', 'S', '大类', 3, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('ABC_LIST', 'xl', 'S', '小类', 4, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('ABC_LIST', 'gg', 'S', '规格', 5, 100, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('ABC_LIST', 'xh', 'S', '型号', 6, 100, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('ABC_LIST', 'jg', 'F', '出厂价格', 7, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('ABC_LIST', 'abc', 'S', 'ABC分类', 8, 80, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('CPABCJG_LIST', 'bm', 'S', '价格编码', 1, 100, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('CPABCJG_LIST', 'mc', 'S', '价格名称', 2, 200, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('CPABCJG_LIST', 'abc', 'S', 'ABC分类', 3, 80, 1, 0, 1, 1, '', 10, 1);
insert into dict values ('CPABCJG_LIST', 'zk', 'F', '折扣', 4, 80, 1, 0, 1, 1, '', 0, 1);
