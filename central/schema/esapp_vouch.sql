-- ERP database: finished-goods outbound and inbound notes with their lines, through which a barcode leads to
-- the record-card number and production batch of its inspection report.

create table 产品出库单_主表 (
  excelserverRcid VARCHAR2(50) not null primary key,
  单据号 VARCHAR2(50),
  仓库 VARCHAR2(50),
  日期 DATE
);

create table 产品出库单_明细 (
  excelserverRcid VARCHAR2(50) not null,
  序号 NUMBER(6),
  产品编码 VARCHAR2(50),
  批次条码 VARCHAR2(100),
  入库单号 VARCHAR2(50),
  入库单序号 NUMBER(6)
);

create table 产品入库单_主表 (
  excelServerRCID VARCHAR2(50) not null primary key,
  单据号 VARCHAR2(50),
  仓库 VARCHAR2(50),
  日期 DATE
);

create table 产品入库单_明细 (
  excelServerRCID VARCHAR2(50) not null,
  序号 NUMBER(6),
  产品编码 VARCHAR2(50),
  生产批号 VARCHAR2(50),
  记录卡号 VARCHAR2(50)
);
