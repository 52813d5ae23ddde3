-- ERP database: what the receivable check of dealer shipments reads. The shippable amount per dealer code
-- (可申请额, with the temporary credit 临时额度); the outside warehouses' monthly statements of what dealers
-- owe them (年月 the last day of the month stated, 生效日期 when the statement comes into force, 放行 "是"
-- releases the dealer whatever it owes); and the sales receipts with their kind (收款类别) and dealer code.

create table 经销商可发货额合并 (
  cno VARCHAR(50) not null,
  可申请额 DECIMAL(18,2),
  临时额度 DECIMAL(18,2)
);

create table 外库调货经销商月结表_主表 (
  ExcelServerRCID VARCHAR(50) not null primary key,
  年月 DATETIME,
  生效日期 DATETIME
);

create table 外库调货经销商月结表_明细 (
  ExcelServerRCID VARCHAR(50) not null,
  调货经销商编号 VARCHAR(50),
  期末应收 DECIMAL(18,2),
  放行 NVARCHAR(10)
);

create table 内销收款单_主表 (
  ExcelServerRCID VARCHAR(50) not null primary key,
  日期 DATETIME
);

create table 内销收款单_明细 (
  ExcelServerRCID VARCHAR(50) not null,
  收款类别 NVARCHAR(50),
  调货商编号 VARCHAR(50),
  收款金额 DECIMAL(18,2)
);
