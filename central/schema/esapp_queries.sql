-- ERP database: the shipment notices of the maker's shipments to each dealer (keyed by the dealer's code;
-- the shipping date holds a time of day) and the label and certificate data of each inspected barcode.

create table 发货通知单_主表 (
  excelserverRcid VARCHAR2(50) not null primary key,
  经销商编号 VARCHAR2(50),
  实际发货日期 DATE,
  订单编号 VARCHAR2(50),
  装箱单号 VARCHAR2(50),
  装箱件数 NUMBER(6),
  承运人 VARCHAR2(50),
  运单号码 VARCHAR2(50)
);

create table 标签合格证数据汇总_明细 (
  excelserverRcid VARCHAR2(50),
  产品编码 VARCHAR2(50),
  批号 VARCHAR2(50),
  检验日期批次序号条码 VARCHAR2(100),
  生产日期 DATE,
  检验日期 DATE,
  检验员 VARCHAR2(50),
  名称 VARCHAR2(200),
  注册品名 VARCHAR2(200),
  规格 VARCHAR2(100),
  型号 VARCHAR2(100)
);
