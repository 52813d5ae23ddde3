-- Master-data area: column dictionary of the operator, warehouse, salesman and delivery-address lists, and
-- the controlled menu entries of the notice and system-log pages.

-- dict (dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, readonly, editor, maxlength, nullable)
insert into dict values ('CZY_LIST', 'bm', 'S', '操作员编码', 1, 100, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('CZY_LIST', 'mc', 'S', '操作员名称', 2, 160, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('CK_LIST', 'bm', 'S', '仓库编码', 1, 100, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('CK_LIST', 'mc', 'S', '仓库名称', 2, 200, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('CK_LIST', 'mrbz', 'I', '默认仓库', 3, 70, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('CK_LIST', 'id', 'S', '仓库ID', 4, 100, 0, 0, 1, 1, '', 20, 1);
insert into dict values ('RY_LIST', 'bm', 'S', '业务员编码', 1, 100, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('RY_LIST', 'mc', 'S', '业务员姓名', 2, 160, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('SHRXX_LIST', 'shrxm', 'S', '收货人', 1, 90, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('SHRXX_LIST', 'dh', 'S', '电话', 2, 130, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('SHRXX_LIST', 'sj', 'S', '手机', 3, 110, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('SHRXX_LIST', 'yb', 'S', '邮编', 4, 70, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('SHRXX_LIST', 'shdz', 'S', '收货地址', 5, 300, 1, 0, 1, 1, '', 200, 1);

insert into xtcd (bm, mc) values ('9902', '通知公告');
insert into xtcd (bm, mc) values ('9903', '系统日志查询');
