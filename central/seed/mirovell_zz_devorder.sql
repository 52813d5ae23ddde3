-- Device orders, incoming orders and the two price dialogs: the columns of their grids.
-- dict (dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, readonly, editor, maxlength, nullable)
insert into dict values ('DDMX_QX', 'cpbm', 'S', '产品编码', 1, 100, 1, 0, 1, 0, '', 50, 1);
insert into dict values ('DDMX_QX', 'cpmc', 'S', '产品名称', 2, 160, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('DDMX_QX', 'gg', 'S', '规格', 3, 100, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DDMX_QX', 'dl', 'S', '大类别', 4, 70, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('DDMX_QX', 'xl', 'S', '小类别', 5, 70, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('DDMX_QX', 'cplb', 'S', '产品类别', 6, 70, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('DDMX_QX', 'bhlb', 'S', '备货类别', 7, 70, 0, 0, 1, 1, '', 50, 1);
insert into dict values ('DDMX_QX', 'bzyq', 'S', '包装要求', 8, 80, 0, 0, 1, 1, '', 50, 1);
insert into dict values ('DDMX_QX', 'jg', 'F', '单价', 9, 70, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('DDMX_QX', 'ssjg', 'F', '实际价格', 10, 70, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('DDMX_QX', 'sl', 'I', '订购数量', 11, 70, 1, 1, 1, 0, '', 0, 1);
insert into dict values ('DDMX_QX', 'qhsl', 'I', '缺货数量', 12, 70, 0, 1, 1, 1, '', 0, 1);

insert into dict values ('XSDD_LIST', 'bm', 'S', '订单号', 1, 140, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('XSDD_LIST', 'tjsj', 'D', '提交时间', 2, 130, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('XSDD_LIST', 'dealerbm', 'S', '客户编码', 3, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('XSDD_LIST', 'dealermc', 'S', '客户名称', 4, 160, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('XSDD_LIST', 'dqmc', 'S', '大区', 5, 80, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('XSDD_LIST', 'qymc', 'S', '区域', 6, 80, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('XSDD_LIST', 'ddztmc', 'S', '订单状态', 7, 70, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('XSDD_LIST', 'ddztmc2', 'S', '暂停', 8, 50, 1, 0, 1, 1, '', 10, 1);
insert into dict values ('XSDD_LIST', 'ddlbmc', 'S', '订单类别', 9, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('XSDD_LIST', 'yhlx', 'S', '优惠状态', 10, 80, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('XSDD_LIST', 'jehj', 'F', '订单金额', 11, 90, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('XSDD_LIST', 'shrxm', 'S', '收货人', 12, 70, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('XSDD_LIST', 'shdz', 'S', '收货地址', 13, 180, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('XSDD_LIST', 'bz', 'S', '备注', 14, 150, 1, 0, 1, 1, '', 500, 1);

insert into dict values ('DDMX_JGXG', 'ddmxid', 'S', 'ID', 1, 60, 0, 0, 1, 1, '', 20, 1);
insert into dict values ('DDMX_JGXG', 'cpbm', 'S', '产品编码', 2, 100, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('DDMX_JGXG', 'cpmc', 'S', '产品名称', 3, 160, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('DDMX_JGXG', 'gg', 'S', '规格', 4, 100, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DDMX_JGXG', 'sl', 'I', '数量', 5, 60, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('DDMX_JGXG', 'xyjg', 'F', '协议价格', 6, 80, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('DDMX_JGXG', 'jgyh2', 'F', '单位优惠', 7, 80, 1, 0, 1, 0, '', 0, 1);

insert into dict values ('FHDMX_JGXG', 'fhdmxid', 'S', 'ID', 1, 60, 0, 0, 1, 1, '', 20, 1);
insert into dict values ('FHDMX_JGXG', 'ckmc', 'S', '仓库', 2, 90, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('FHDMX_JGXG', 'cpbm', 'S', '产品编码', 3, 100, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('FHDMX_JGXG', 'cpmc', 'S', '产品名称', 4, 160, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('FHDMX_JGXG', 'gg', 'S', '规格', 5, 100, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('FHDMX_JGXG', 'ph', 'S', '批号', 6, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('FHDMX_JGXG', 'sl', 'I', '数量', 7, 60, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('FHDMX_JGXG', 'xyjg', 'F', '协议价格', 8, 80, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('FHDMX_JGXG', 'jgyh2', 'F', '单位优惠', 9, 80, 1, 0, 1, 0, '', 0, 1);

insert into dict values ('WKFHDGL_LIST', 'bm2', 'S', '发货单号', 1, 140, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('WKFHDGL_LIST', 'rq', 'D', '发货日期', 2, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('WKFHDGL_LIST', 'yhlx', 'S', '优惠状态', 3, 90, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('WKFHDGL_LIST', 'dbm', 'S', '外库编码', 4, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('WKFHDGL_LIST', 'dmc', 'S', '外库名称', 5, 140, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('WKFHDGL_LIST', 'khmc', 'S', '客户名称', 6, 160, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('WKFHDGL_LIST', 'jehj', 'F', '金额', 7, 90, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('WKFHDGL_LIST', 'xyjehj', 'F', '协议金额', 8, 90, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('WKFHDGL_LIST', 'xsdbm', 'S', '销售单号', 9, 140, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('WKFHDGL_LIST', 'bz', 'S', '备注', 10, 150, 1, 0, 1, 1, '', 500, 1);
