-- Demo shipment notices of the maker for the head office, WK01 and JXS01 (shipped today with a time of day,
-- days and months back), and the label data of the demo batches, one label printed without its barcode.
insert into 发货通知单_主表 (excelserverRcid, 经销商编号, 实际发货日期, 订单编号, 装箱单号, 装箱件数, 承运人, 运单号码) values ('FT1', 'JXS01', date(ora_sysdate()) || ' 14:30:00', 'DD-JXS01-0101', 'ZX-0101', 2, '顺丰速运', 'SF1000000001');
insert into 发货通知单_主表 (excelserverRcid, 经销商编号, 实际发货日期, 订单编号, 装箱单号, 装箱件数, 承运人, 运单号码) values ('FT2', 'JXS01', datetime(date(ora_sysdate()), '-3 days'), 'DD-JXS01-0102', 'ZX-0102', 1, '德邦物流', 'DB2000000002');
insert into 发货通知单_主表 (excelserverRcid, 经销商编号, 实际发货日期, 订单编号, 装箱单号, 装箱件数, 承运人, 运单号码) values ('FT3', 'JXS01', datetime(date(ora_sysdate()), '-2 months', '+10 hours'), 'DD-JXS01-0011', 'ZX-0011', 3, '顺丰速运', 'SF1000000003');
insert into 发货通知单_主表 (excelserverRcid, 经销商编号, 实际发货日期, 订单编号, 装箱单号, 装箱件数, 承运人, 运单号码) values ('FT4', 'WK01', date(ora_sysdate()) || ' 09:15:00', 'DD-WK01-0201', 'ZX-0201', 4, '中通快递', 'ZT3000000004');
insert into 发货通知单_主表 (excelserverRcid, 经销商编号, 实际发货日期, 订单编号, 装箱单号, 装箱件数, 承运人, 运单号码) values ('FT5', '0', date(ora_sysdate()) || ' 10:00:00', 'ZB-0301', 'ZX-0301', 6, '公司自运', null);
insert into 标签合格证数据汇总_明细 (excelserverRcid, 产品编码, 批号, 检验日期批次序号条码, 生产日期, 检验日期, 检验员, 名称, 注册品名, 规格, 型号) values ('BQ1', 'S1001', 'P2401', '6901001000011', '2024-01-05 00:00:00', '2024-01-08 00:00:00', '质检一', '脊柱椎弓根螺钉', '椎弓根螺钉系统', '6.5x45mm', 'PS-6545');
insert into 标签合格证数据汇总_明细 (excelserverRcid, 产品编码, 批号, 检验日期批次序号条码, 生产日期, 检验日期, 检验员, 名称, 注册品名, 规格, 型号) values ('BQ2', 'S1001', 'P2401', '6901001000028', '2024-01-05 00:00:00', '2024-01-08 00:00:00', '质检一', '脊柱椎弓根螺钉', '椎弓根螺钉系统', '6.5x45mm', 'PS-6545');
insert into 标签合格证数据汇总_明细 (excelserverRcid, 产品编码, 批号, 检验日期批次序号条码, 生产日期, 检验日期, 检验员, 名称, 注册品名, 规格, 型号) values ('BQ3', 'S1001', 'P2401', null, '2024-01-05 00:00:00', '2024-01-08 00:00:00', '质检二', '脊柱椎弓根螺钉', '椎弓根螺钉系统', '6.5x45mm', 'PS-6545');
insert into 标签合格证数据汇总_明细 (excelserverRcid, 产品编码, 批号, 检验日期批次序号条码, 生产日期, 检验日期, 检验员, 名称, 注册品名, 规格, 型号) values ('BQ4', 'B2001', 'B2405', '6902001000019', '2024-05-10 00:00:00', '2024-05-12 00:00:00', '质检二', '锁定加压接骨板', '金属接骨板', '8孔', 'LCP-8');
