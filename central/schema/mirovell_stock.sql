-- Stock area: opening stock (qczb/qckc, both kinds), stocktakes, transfers, the stock columns of the goods-out,
-- receipt and return-request documents (their own issues add the rest), the price tables the document saves
-- read, and the columns the barcode import and the stock recalculation need on txm, kcmx and kc2.

create table qczb (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  rq DATE,
  czrq DATE,
  czyid VARCHAR2(20),
  lx NUMBER(2) default 1,
  bm VARCHAR2(30),
  bz VARCHAR2(200),
  zt NUMBER(2),
  shrid VARCHAR2(20),
  shr VARCHAR2(50),
  shrq DATE,
  shyj VARCHAR2(200)
);

create table qckc (
  id VARCHAR2(20) not null primary key,
  ndyf NUMBER(6),
  zbid VARCHAR2(20) not null,
  did VARCHAR2(20) not null,
  xh NUMBER(6),
  ckid VARCHAR2(20),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  xlh VARCHAR2(50),
  txm VARCHAR2(100),
  scrq VARCHAR2(30),
  yxq VARCHAR2(30),
  sl NUMBER(12),
  jg NUMBER(14,4),
  lx NUMBER(2) default 1,
  fhzbid VARCHAR2(20),
  bz VARCHAR2(200),
  zt NUMBER(2)
);

create table pdd (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  zdrid VARCHAR2(20),
  rq DATE,
  ny NUMBER(6),
  zdrq DATE,
  bm VARCHAR2(30),
  bz VARCHAR2(200),
  tbk3 NUMBER(2)
);

create table pddmx (
  id VARCHAR2(20) not null primary key,
  ndyf NUMBER(6),
  pddid VARCHAR2(20) not null,
  did VARCHAR2(20) not null,
  xh NUMBER(6),
  ckid VARCHAR2(20),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  xlh VARCHAR2(50),
  txm VARCHAR2(100),
  scrq VARCHAR2(30),
  yxq VARCHAR2(30),
  sl NUMBER(12),
  sjsl NUMBER(12),
  pysl NUMBER(12),
  pksl NUMBER(12),
  jg NUMBER(14,4),
  ssjg NUMBER(14,4),
  fhzbid VARCHAR2(20)
);

create table dbd (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  zdrid VARCHAR2(20),
  rq DATE,
  ny NUMBER(6),
  zdrq DATE,
  bm VARCHAR2(30),
  bz VARCHAR2(200)
);

create table dbdmx (
  id VARCHAR2(20) not null primary key,
  ndyf NUMBER(6),
  dbdid VARCHAR2(20) not null,
  did VARCHAR2(20) not null,
  xh NUMBER(6),
  ckid VARCHAR2(20),
  ckid2 VARCHAR2(20),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  xlh VARCHAR2(50),
  txm VARCHAR2(100),
  scrq VARCHAR2(30),
  yxq VARCHAR2(30),
  sl NUMBER(12),
  jg NUMBER(14,4),
  ssjg NUMBER(14,4),
  fhzbid VARCHAR2(20)
);

-- Goods out, receipts and return requests: the columns the stock recalculation reads.
create table fhd (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(30),
  lx NUMBER(2),
  rq DATE,
  did VARCHAR2(20),
  did2 VARCHAR2(20),
  hzbz NUMBER(1) default 0,
  thsqdid VARCHAR2(20),
  thsqdbm VARCHAR2(30)
);

create table fhdmx (
  id VARCHAR2(20) not null primary key,
  fhdid VARCHAR2(20) not null,
  did VARCHAR2(20),
  did2 VARCHAR2(20),
  xh NUMBER(6),
  ckid VARCHAR2(20),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  xlh VARCHAR2(50),
  txm VARCHAR2(100),
  scrq VARCHAR2(30),
  yxq VARCHAR2(30),
  sl NUMBER(12),
  jg NUMBER(14,4),
  ssjg NUMBER(14,4),
  ndyf NUMBER(6)
);

create table shd (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(30),
  lx NUMBER(2),
  rq DATE,
  did VARCHAR2(20),
  did2 VARCHAR2(20),
  fhdid VARCHAR2(20),
  fhdbm VARCHAR2(30)
);

create table shdmx (
  id VARCHAR2(20) not null primary key,
  shdid VARCHAR2(20) not null,
  did VARCHAR2(20),
  xh NUMBER(6),
  ckid VARCHAR2(20),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  xlh VARCHAR2(50),
  txm VARCHAR2(100),
  scrq VARCHAR2(30),
  yxq VARCHAR2(30),
  sl NUMBER(12),
  ssjg NUMBER(14,4),
  ndyf NUMBER(6)
);

create table thd (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(30),
  rq DATE,
  did VARCHAR2(20),
  zt NUMBER(2)
);

create table thdmx (
  id VARCHAR2(20) not null primary key,
  thdid VARCHAR2(20) not null,
  did VARCHAR2(20),
  xh NUMBER(6),
  ckid VARCHAR2(20),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  xlh VARCHAR2(50),
  txm VARCHAR2(100),
  scrq VARCHAR2(30),
  yxq VARCHAR2(30),
  sl NUMBER(12),
  ndyf NUMBER(6)
);

-- The price classes and their lists are created with the classes (mirovell_classes.sql).
-- The single-row subqueries of the price rules rely on one discount per company and class and one price
-- per company and product.
create unique index dealer_abczk_u on dealer_abczk (did, abc);
create unique index dealer_abczk2_u on dealer_abczk2 (did, abc);
create unique index cpjg_u on cpjg (did, cpbm);
create index qckc_zbid on qckc (zbid);
create index qckc_did on qckc (did);
create index pddmx_pddid on pddmx (pddid);
create index pddmx_did on pddmx (did);
create index dbdmx_dbdid on dbdmx (dbdid);
create index dbdmx_did on dbdmx (did);
create index fhdmx_did on fhdmx (did);
create index shdmx_did on shdmx (did);
create index thdmx_did on thdmx (did);
create index kc_did on kc (did);
create index kcmx_did on kcmx (did);

alter table dealer add column dcjgid TEXT;
alter table dealer add column dcjgid2 TEXT;
alter table dealer add column jzdcjgid TEXT;
alter table dealer add column jzdcjgid2 TEXT;
insert or replace into oracle_columns values ('dealer', 'dcjgid', 201, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'dcjgid2', 202, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'jzdcjgid', 203, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'jzdcjgid2', 204, 'text', 20, 0, 0, 0);

-- Barcode parts (year, month, day: characters 3-8 of the barcode), the void mark and the registration number.
alter table txm add column nd TEXT;
alter table txm add column yf TEXT;
alter table txm add column rf TEXT;
alter table txm add column cdbz TEXT;
alter table txm add column zczh TEXT;
insert or replace into oracle_columns values ('txm', 'nd', 101, 'text', 2, 0, 0, 0);
insert or replace into oracle_columns values ('txm', 'yf', 102, 'text', 2, 0, 0, 0);
insert or replace into oracle_columns values ('txm', 'rf', 103, 'text', 2, 0, 0, 0);
insert or replace into oracle_columns values ('txm', 'cdbz', 104, 'text', 1, 0, 0, 0);
insert or replace into oracle_columns values ('txm', 'zczh', 105, 'text', 100, 0, 0, 0);
create index txm_parts on txm (nd, yf, rf, txm);

alter table kcmx add column txm TEXT;
alter table kcmx add column yxq TEXT;
insert or replace into oracle_columns values ('kcmx', 'txm', 101, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('kcmx', 'yxq', 102, 'text', 30, 0, 0, 0);

alter table kc2 add column ndyf INTEGER;
insert or replace into oracle_columns values ('kc2', 'ndyf', 101, 'number', 0, 6, 0, 0);
