-- Device orders and discounts: the scratch table a device-order save merges its lines through, the staging
-- rows of the price-update import, and the acceptance and pause marks of an order.

create table ddmx_2 (
  did VARCHAR2(20),
  sjdid VARCHAR2(20),
  ddid VARCHAR2(20),
  bm VARCHAR2(50),
  cpbm VARCHAR2(50),
  cpmc VARCHAR2(200),
  gg VARCHAR2(200),
  jg NUMBER(14,4),
  ssjg NUMBER(14,4),
  zk NUMBER(6,4),
  sl NUMBER(12),
  qhsl NUMBER(12)
);
create index ddmx_2_did on ddmx_2 (did);

create table imp_jgxg (
  batchid VARCHAR2(20),
  czyid VARCHAR2(20),
  cpbm VARCHAR2(50),
  jgyh NUMBER(14,4)
);
create index imp_jgxg_batch on imp_jgxg (batchid);

alter table dd add column qrsj TEXT;
alter table dd add column qxtbbz NUMERIC default 0;
alter table dd add column ztjsbz NUMERIC default 0;
insert or replace into oracle_columns values ('dd', 'qrsj', 901, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'qxtbbz', 902, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dd', 'ztjsbz', 903, 'number', 0, 1, 0, 0);

-- The generic name of a product, shown beside its registered name on device orders.
alter table cp add column tym TEXT;
insert or replace into oracle_columns values ('cp', 'tym', 901, 'text', 200, 0, 0, 0);
