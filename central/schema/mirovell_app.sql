-- The mobile app's catalogue (classes in three levels, the products filed under the small classes, pictures),
-- the service packages with their products, and the feedback the app collects.

create table cpdl (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(20),
  mc VARCHAR2(100)
);

create table cpzl (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(20),
  mc VARCHAR2(100),
  dlid VARCHAR2(20),
  dlbm VARCHAR2(20),
  dlmc VARCHAR2(100)
);

create table cpxl (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(20),
  mc VARCHAR2(100),
  dlid VARCHAR2(20),
  dlbm VARCHAR2(20),
  dlmc VARCHAR2(100),
  zlid VARCHAR2(20),
  zlbm VARCHAR2(20),
  zlmc VARCHAR2(100),
  cpsm VARCHAR2(4000)
);

create table cpfl (
  id VARCHAR2(20) not null primary key,
  cpbm VARCHAR2(50) not null,
  xlid VARCHAR2(20) not null,
  xh NUMBER(6)
);

create table if not exists fwb (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  dlid VARCHAR2(20),
  zlid VARCHAR2(20),
  bm VARCHAR2(50),
  mc VARCHAR2(200),
  ggxh VARCHAR2(200),
  cpsm VARCHAR2(4000),
  scbz NUMBER(1) default 0
);

create table if not exists fwbcp (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  fwbid VARCHAR2(20) not null,
  xh NUMBER(6),
  cpbm VARCHAR2(50),
  sl NUMBER(12)
);

create table if not exists xxfk (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  did2 VARCHAR2(20),
  czyid VARCHAR2(20),
  ddid VARCHAR2(20),
  fhdid VARCHAR2(20),
  fhdbm VARCHAR2(50),
  wt VARCHAR2(2000),
  df NUMBER(4),
  lxfs VARCHAR2(100),
  fjid VARCHAR2(20),
  fksj DATE,
  dmc VARCHAR2(200),
  czymc VARCHAR2(100),
  sfhf NUMBER(1) default 0,
  pgyj VARCHAR2(2000),
  clyj VARCHAR2(2000),
  sfbf NUMBER(1),
  wlfs VARCHAR2(100),
  wldh VARCHAR2(100),
  sfjs NUMBER(1),
  clbz NUMBER(1) default 0,
  clid VARCHAR2(20)
);

-- Pictures of small classes and of packages: the file's server path and its position.
alter table cptp add column xlid TEXT;
alter table cptp add column fwbid TEXT;
alter table cptp add column tplj TEXT;
alter table cptp add column xh NUMERIC;
insert or replace into oracle_columns values ('cptp', 'xlid', 101, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('cptp', 'fwbid', 102, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('cptp', 'tplj', 103, 'text', 500, 0, 0, 0);
insert or replace into oracle_columns values ('cptp', 'xh', 104, 'number', 0, 6, 0, 0);

-- Product columns the app catalogue and the package lines read: the flag that offers a product to the
-- catalogue (nwmbz), and the texts bhlb, bzyq and fjxx the lines carry.
alter table cp add column nwmbz NUMERIC default 0;
alter table cp add column bhlb TEXT;
alter table cp add column bzyq TEXT;
alter table cp add column fjxx TEXT;
insert or replace into oracle_columns values ('cp', 'nwmbz', 121, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('cp', 'bhlb', 122, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('cp', 'bzyq', 123, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('cp', 'fjxx', 124, 'text', 200, 0, 0, 0);
