-- ERP database: the head office's packing lists (one head row per list, keyed by the dealer's code) and
-- their lines. id, dbm, rq and zxdh name the list's row in the main database's zxd for the dealer's upload;
-- the server makes that row from the list and the sums of its lines' 数量 and 金额.

create table 装箱汇总单_主表 (
  id VARCHAR2(20) not null primary key,
  dbm VARCHAR2(30),
  rq DATE,
  zxdh VARCHAR2(50),
  经销商编号 VARCHAR2(50),
  经销商 VARCHAR2(200),
  日期 DATE,
  订单编号 VARCHAR2(50),
  订单类别 VARCHAR2(50),
  装箱单号 VARCHAR2(50),
  收货人 VARCHAR2(50),
  收货人联系方式 VARCHAR2(50),
  手机 VARCHAR2(50),
  收货地址 VARCHAR2(200),
  备注 VARCHAR2(200),
  客服 VARCHAR2(50),
  物流 VARCHAR2(100),
  联系方式 VARCHAR2(50)
);

create table 装箱汇总单_明细 (
  装箱单号 VARCHAR2(50),
  产品编码 VARCHAR2(50),
  小类别 VARCHAR2(50),
  产品名称 VARCHAR2(200),
  规格型号 VARCHAR2(100),
  数量 NUMBER(12),
  订单数量 NUMBER(12),
  发货类型 VARCHAR2(50),
  金额 NUMBER(16,2)
);
