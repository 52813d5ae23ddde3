-- Demo outbound notes of the finished-goods warehouse for the demo barcodes, and the inbound notes whose
-- lines carry the record cards. RK-DB... is a transfer note, left out by the document editors' look-up.
insert into 产品入库单_主表 (excelServerRCID, 单据号, 仓库, 日期) values ('RK1', 'RK20240105001', '成品', '2024-01-05 00:00:00');
insert into 产品入库单_主表 (excelServerRCID, 单据号, 仓库, 日期) values ('RK2', 'RK20240201001', '成品', '2024-02-01 00:00:00');
insert into 产品入库单_主表 (excelServerRCID, 单据号, 仓库, 日期) values ('RK3', 'DB20240510001', '成品', '2024-05-10 00:00:00');
insert into 产品入库单_明细 (excelServerRCID, 序号, 产品编码, 生产批号, 记录卡号) values ('RK1', 1, 'S1001', 'P2401', 'kh-s1001-01');
insert into 产品入库单_明细 (excelServerRCID, 序号, 产品编码, 生产批号, 记录卡号) values ('RK2', 1, 'S1002', 'P2402', 'KH-S1002-01');
insert into 产品入库单_明细 (excelServerRCID, 序号, 产品编码, 生产批号, 记录卡号) values ('RK3', 1, 'B2001', 'B2405', 'KH-B2001-01');

insert into 产品出库单_主表 (excelserverRcid, 单据号, 仓库, 日期) values ('CK1', 'CK20240110001', '成品', '2024-01-10 00:00:00');
insert into 产品出库单_明细 (excelserverRcid, 序号, 产品编码, 批次条码, 入库单号, 入库单序号) values ('CK1', 1, 'S1001', '6901001000011', 'RK20240105001', 1);
insert into 产品出库单_明细 (excelserverRcid, 序号, 产品编码, 批次条码, 入库单号, 入库单序号) values ('CK1', 2, 'S1001', '6901001000028', 'RK20240105001', 1);
insert into 产品出库单_明细 (excelserverRcid, 序号, 产品编码, 批次条码, 入库单号, 入库单序号) values ('CK1', 3, 'S1002', '6901002000010', 'RK20240201001', 1);
insert into 产品出库单_明细 (excelserverRcid, 序号, 产品编码, 批次条码, 入库单号, 入库单序号) values ('CK1', 4, 'B2001', '6902001000019', 'DB20240510001', 1);
