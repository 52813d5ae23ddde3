-- Column dictionary of the receipt-confirmation lists.
-- dict (dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, readonly, editor, maxlength, nullable)
insert into dict values ('FHD_QR_LIST', 'bm', 'S', '发货单号', 1, 170, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('FHD_QR_LIST', 'rq', 'D', '发货日期', 2, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('FHD_QR_LIST', 'gysmc', 'S', '发货仓库', 3, 150, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('FHD_QR_LIST', 'khmc', 'S', '客户', 4, 180, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('FHD_QR_LIST', 'yymc', 'S', '医院', 5, 150, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('FHD_QR_LIST', 'slhj', 'N', '数量合计', 6, 80, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('FHD_QR_LIST', 'jehj', 'N', '金额合计', 7, 100, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('FHD_QR_LIST', 'fkslhj', 'N', '返库数量', 8, 80, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('FHD_QR_LIST', 'xsslhj', 'N', '销售数量', 9, 80, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('FHD_QR_LIST', 'shqrsj', 'T', '确认时间', 10, 140, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('FHD_QR_LIST', 'shqrczymc', 'S', '确认人', 11, 90, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('FHD_QR_LIST', 'wlfs', 'S', '物流方式', 12, 90, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('FHD_QR_LIST', 'wldh', 'S', '物流单号', 13, 120, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('FHD_QR_LIST', 'bz', 'S', '备注', 14, 150, 1, 0, 1, 1, '', 200, 1);

insert into dict values ('WKFHD_SHRQ_LIST', 'bm', 'S', '发货单号', 1, 170, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'rq', 'D', '发货日期', 2, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'xsrq', 'D', '销售日期', 3, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'gysmc', 'S', '供货商', 4, 180, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'xsdbm', 'S', '销售单号', 5, 170, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'ddbm', 'S', '订单号', 6, 150, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'qzckdh', 'S', '出库单号', 7, 120, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'zxdh', 'S', '装箱单号', 8, 120, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'slhj', 'N', '数量合计', 9, 80, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'jehj', 'N', '金额合计', 10, 100, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'wlfs', 'S', '物流方式', 11, 90, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'wldh', 'S', '物流单号', 12, 120, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'wlfsdh', 'S', '物流信息', 13, 180, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'buyer_shdbm', 'S', '收货单号', 14, 170, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'buyer_shdrq', 'D', '收货日期', 15, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('WKFHD_SHRQ_LIST', 'dhr', 'S', '订货人', 16, 80, 1, 0, 1, 1, '', 50, 1);

insert into dict values ('DHD_LIST', 'bm', 'S', '调出单号', 1, 170, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('DHD_LIST', 'rq', 'D', '调出日期', 2, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('DHD_LIST', 'dealermc', 'S', '调入仓库', 3, 180, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DHD_LIST', 'slhj', 'N', '数量合计', 4, 80, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('DHD_LIST', 'jehj', 'N', '金额合计', 5, 100, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('DHD_LIST', 'shsl', 'N', '已收数量', 6, 80, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('DHD_LIST', 'bz', 'S', '备注', 7, 200, 1, 0, 1, 1, '', 200, 1);

insert into dict values ('WKFHDCX_LIST', 'wkbm', 'S', '外库编码', 1, 80, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('WKFHDCX_LIST', 'wkmc', 'S', '外库', 2, 120, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('WKFHDCX_LIST', 'bm', 'S', '发货单号', 3, 170, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('WKFHDCX_LIST', 'rq', 'D', '发货日期', 4, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('WKFHDCX_LIST', 'khmc', 'S', '客户', 5, 180, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('WKFHDCX_LIST', 'yymc', 'S', '医院', 6, 150, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('WKFHDCX_LIST', 'yhlx', 'S', '优惠状态', 7, 100, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('WKFHDCX_LIST', 'xsqrsj', 'T', '确认销售时间', 8, 140, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('WKFHDCX_LIST', 'xsdbm', 'S', '销售单号', 9, 170, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('WKFHDCX_LIST', 'fkdbm', 'S', '返库单号', 10, 170, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('WKFHDCX_LIST', 'slsum', 'N', '数量', 11, 80, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('WKFHDCX_LIST', 'jesum', 'N', '金额', 12, 100, 1, 1, 1, 1, '', 0, 1);

insert into dict values ('TZD_LIST', 'bm', 'S', '通知单号', 1, 170, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('TZD_LIST', 'rq', 'D', '日期', 2, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('TZD_LIST', 'khmc', 'S', '客户', 3, 180, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('TZD_LIST', 'yymc', 'S', '医院', 4, 150, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('TZD_LIST', 'slhj', 'N', '数量合计', 5, 80, 1, 1, 1, 1, '', 0, 1);
insert into dict values ('TZD_LIST', 'shrxm', 'S', '收货人', 6, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('TZD_LIST', 'wlfs', 'S', '物流方式', 7, 90, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('TZD_LIST', 'wldh', 'S', '物流单号', 8, 120, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('TZD_LIST', 'zdrq', 'T', '制单时间', 9, 140, 1, 0, 1, 1, '', 0, 1);

insert into dict values ('TZDMX', 'xh', 'I', '序号', 1, 40, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('TZDMX', 'cpbm', 'S', '产品编码', 2, 90, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('TZDMX', 'cpmc', 'S', '产品名称', 3, 150, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('TZDMX', 'gg', 'S', '规格', 4, 80, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('TZDMX', 'xho', 'S', '型号', 5, 80, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('TZDMX', 'ph', 'S', '批号', 6, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('TZDMX', 'xlh', 'S', '序列号', 7, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('TZDMX', 'yxq', 'S', '有效期', 8, 80, 1, 0, 1, 1, '', 30, 1);
insert into dict values ('TZDMX', 'zczh', 'S', '注册证号', 9, 150, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('TZDMX', 'sl', 'I', '数量', 10, 60, 1, 1, 1, 1, '', 0, 1);

insert into dict values ('ZXDCX_LIST', '日期', 'D', '日期', 1, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('ZXDCX_LIST', '装箱单号', 'S', '装箱单号', 2, 120, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('ZXDCX_LIST', '订单编号', 'S', '订单编号', 3, 130, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('ZXDCX_LIST', '订单类别', 'S', '订单类别', 4, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('ZXDCX_LIST', '收货人', 'S', '收货人', 5, 80, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('ZXDCX_LIST', '手机', 'S', '手机', 6, 100, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('ZXDCX_LIST', '收货地址', 'S', '收货地址', 7, 200, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('ZXDCX_LIST', '物流', 'S', '物流', 8, 90, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('ZXDCX_LIST', '备注', 'S', '备注', 9, 150, 1, 0, 1, 1, '', 200, 1);
