-- Runs after the licences file, whose attachment table it extends.
-- Receipt confirmation, complaints and packing lists: the shipment's transport flags and logistics rows,
-- the attachment columns of complaint pictures, and the packing lists whose stamped copy a dealer uploads.

alter table fhd add column tosbz NUMERIC;
alter table fhd add column tosgbbz NUMERIC;
insert or replace into oracle_columns values ('fhd', 'tosbz', 601, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('fhd', 'tosgbbz', 602, 'number', 0, 1, 0, 0);

-- Carrier and waybill rows of a shipment; a shipment may travel with several.
create table if not exists fhdwl (
  id VARCHAR2(20) not null primary key,
  fhdid VARCHAR2(20) not null,
  did2 VARCHAR2(20),
  wlfs VARCHAR2(100),
  wldh VARCHAR2(100)
);
create index if not exists fhdwl_fhdid on fhdwl (fhdid);

-- Attachments by owner row (zbname the owner table, zbid its id): the file on the server and its local name.
alter table fj add column file_path TEXT;
alter table fj add column file_name TEXT;
alter table fj add column file_contenttype TEXT;
alter table fj add column type NUMERIC;
alter table fj add column scbz NUMERIC default 0;
alter table fj add column zhbz NUMERIC;
alter table fj add column zbid TEXT;
alter table fj add column zbname TEXT;
insert or replace into oracle_columns values ('fj', 'file_path', 101, 'text', 500, 0, 0, 0);
insert or replace into oracle_columns values ('fj', 'file_name', 102, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('fj', 'file_contenttype', 103, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fj', 'type', 104, 'number', 0, 2, 0, 0);
insert or replace into oracle_columns values ('fj', 'scbz', 105, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('fj', 'zhbz', 106, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('fj', 'zbid', 107, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fj', 'zbname', 108, 'text', 50, 0, 0, 0);
create index if not exists fj_zbid on fj (zbid);
create index if not exists xxfk_fhdid on xxfk (fhdid);

-- One row per packing list of the head office, made by the server from the ERP's lists; the dealer's
-- upload of the stamped copy fills scwjbz, scrq, wjlj and bdwjm.
create table if not exists zxd (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  dbm VARCHAR2(30),
  dmc VARCHAR2(200),
  zxdh VARCHAR2(50),
  rq DATE,
  shrxm VARCHAR2(50),
  kd VARCHAR2(100),
  slhj NUMBER(12),
  jehj NUMBER(16,2),
  scwjbz NUMBER(1) default 0,
  scrq DATE,
  wjlj VARCHAR2(500),
  bdwjm VARCHAR2(200)
);
