-- Document reports: the quantity of each product of an order that was shipped from the factory direct
-- (zzsl), per order number and product code.
create table dd_zzfh (
  ddbm VARCHAR2(50) not null,
  cpbm VARCHAR2(50) not null,
  zzsl NUMBER(12)
);
create index dd_zzfh_ddbm on dd_zzfh (ddbm, cpbm);
