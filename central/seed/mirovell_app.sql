-- Lines of the service-package editor.
-- dict (dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, readonly, editor, maxlength, nullable)
insert into dict values ('FWBMX', 'cpbm', 'S', '产品编码', 1, 100, 1, 0, 1, 0, 'B', 50, 1);
insert into dict values ('FWBMX', 'cpmc', 'S', '产品名称', 2, 180, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('FWBMX', 'gg', 'S', '规格', 3, 100, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('FWBMX', 'xho', 'S', '型号', 4, 100, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('FWBMX', 'zczh', 'S', '注册证号', 5, 150, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('FWBMX', 'dl', 'S', '大类', 6, 80, 0, 0, 1, 1, '', 50, 1);
insert into dict values ('FWBMX', 'xl', 'S', '小类', 7, 80, 0, 0, 1, 1, '', 50, 1);
insert into dict values ('FWBMX', 'cplb', 'S', '产品类别', 8, 80, 0, 0, 1, 1, '', 50, 1);
insert into dict values ('FWBMX', 'sl', 'I', '数量', 9, 60, 1, 1, 1, 0, '', 0, 1);


-- Controlled menu entries of the app catalogue, feedback and service-package pages.
insert into xtcd (bm, mc) values ('0106', 'APP服务包管理');
insert into xtcd (bm, mc) values ('9904', 'APP产品分类');
insert into xtcd (bm, mc) values ('9905', 'APP意见反馈');
