-- Ordering platform: the copies of the orders it has taken over (orderstate above 0 once it works on one).
create table g_ordermain (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(50),
  did VARCHAR2(20),
  orderstate NUMBER(2) default 0
);

create table g_orderdetail (
  id VARCHAR2(20) not null primary key,
  oid VARCHAR2(20) not null,
  cpbm VARCHAR2(50),
  sl NUMBER(12)
);
create index g_orderdetail_oid on g_orderdetail (oid);
