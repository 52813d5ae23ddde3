-- Columns of the surgery-registration editor's lines (no warehouse: registrations do not keep one, so a
-- loaded line could never pass the warehouse test) and of its list.
insert into dict values ('BTBMX', 'xh', 'I', '序号', 1, 40, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('BTBMX', 'cpbm', 'S', '产品编码', 4, 90, 1, 0, 1, 0, 'B', 50, 1);
insert into dict values ('BTBMX', 'cpmc', 'S', '产品名称', 5, 150, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('BTBMX', 'gg', 'S', '规格', 6, 80, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('BTBMX', 'xho', 'S', '型号', 7, 80, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('BTBMX', 'ph', 'S', '批号', 8, 80, 1, 0, 1, 0, 'B', 50, 1);
insert into dict values ('BTBMX', 'xlh', 'S', '序列号', 9, 80, 1, 0, 1, 0, 'B', 50, 1);
insert into dict values ('BTBMX', 'txm', 'S', '条码', 10, 120, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('BTBMX', 'scrq', 'S', '生产日期', 11, 80, 0, 0, 1, 1, '', 30, 1);
insert into dict values ('BTBMX', 'yxq', 'S', '有效期', 12, 80, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('BTBMX', 'zczh', 'S', '注册证号', 13, 140, 0, 0, 1, 1, '', 100, 1);
insert into dict values ('BTBMX', 'dl', 'S', '大类', 14, 60, 0, 0, 1, 1, '', 50, 1);
insert into dict values ('BTBMX', 'xl', 'S', '小类', 15, 60, 0, 0, 1, 1, '', 50, 1);
insert into dict values ('BTBMX', 'cplb', 'S', '产品类别', 16, 70, 0, 0, 1, 1, '', 50, 1);
insert into dict values ('BTBMX', 'sl', 'I', '数量', 17, 60, 1, 1, 1, 0, '', 0, 1);
insert into dict values ('BTBMX', 'jg', 'F', '价格', 18, 70, 1, 0, 1, 0, '', 0, 1);
insert into dict values ('BTBMX', 'je', 'F', '金额', 19, 80, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('BTBMX', 'fhdid', 'S', '销售单ID', 20, 60, 0, 0, 1, 1, '', 20, 1);
insert into dict values ('BTBMX', 'fhdmxid', 'S', '销售行ID', 21, 60, 0, 0, 1, 1, '', 20, 1);
insert into dict values ('BTBMX', 'fhzbid', 'S', '来源行', 22, 60, 0, 0, 1, 1, '', 20, 1);

insert into dict values ('BTB_LIST', 'bm', 'S', '单据号码', 1, 140, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('BTB_LIST', 'rq', 'D', '手术日期', 2, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('BTB_LIST', 'yy', 'S', '医院', 3, 160, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('BTB_LIST', 'ys', 'S', '医生', 4, 70, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('BTB_LIST', 'br', 'S', '病人姓名', 5, 70, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('BTB_LIST', 'zyh', 'S', '住院号', 6, 90, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('BTB_LIST', 'fphm', 'S', '发票号码', 7, 90, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('BTB_LIST', 'fhdbm', 'S', '销售单号', 8, 140, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('BTB_LIST', 'bz', 'S', '备注', 9, 150, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('BTB_LIST', 'zdrq', 'T', '录入时间', 10, 130, 1, 0, 1, 1, '', 0, 1);
