-- ERP database: the base-stock quota of the dealers (经销商编号 the dealer code), one row per agreement with
-- the year's added quota and the date the agreement's quota runs out.

create table 基础库存额度 (
  ExcelServerRCID VARCHAR(50) not null primary key,
  经销商编号 VARCHAR(50),
  本年度新增基础库存额度 DECIMAL(18,2),
  协议额度到期日期 DATETIME
);
