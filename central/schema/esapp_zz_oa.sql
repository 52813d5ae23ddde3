-- ERP database: the discounts the OA approved, one row per order or shipment number.
create table OA优惠确认 (
  单号 VARCHAR(50) not null primary key,
  优惠计算方式 VARCHAR(50),
  折扣 DECIMAL(18,4),
  优惠金额 DECIMAL(18,2)
);
