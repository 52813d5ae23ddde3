-- Ordering: order header and line columns beyond what shipments read, the lines as entered (ddmx2), the
-- cart (gwc), deleted head-office orders (ddscjl), the products' central stock, and the views of the
-- quantities still to ship (dealer_wfhcp) and in transit (ztkc). Named to run after the shipment tables.

alter table dd add column zdrid TEXT;
alter table dd add column ddlb NUMERIC default 0;
alter table dd add column lx NUMERIC;
alter table dd add column jehj NUMERIC;
alter table dd add column tbbz NUMERIC default 0;
alter table dd add column bz TEXT;
alter table dd add column yhbz NUMERIC;
alter table dd add column yhwcbz NUMERIC;
insert or replace into oracle_columns values ('dd', 'zdrid', 401, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'ddlb', 402, 'number', 0, 2, 0, 0);
insert or replace into oracle_columns values ('dd', 'lx', 403, 'number', 0, 2, 0, 0);
insert or replace into oracle_columns values ('dd', 'jehj', 404, 'number', 0, 14, 2, 0);
insert or replace into oracle_columns values ('dd', 'tbbz', 405, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dd', 'bz', 406, 'text', 500, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'yhbz', 407, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dd', 'yhwcbz', 408, 'number', 0, 1, 0, 0);

alter table ddmx add column bm TEXT;
alter table ddmx add column cpmc TEXT;
alter table ddmx add column gg TEXT;
alter table ddmx add column qhsl NUMERIC;
alter table ddmx add column zk NUMERIC;
alter table ddmx add column xyjg NUMERIC;
alter table ddmx add column jgyh NUMERIC;
alter table ddmx add column sfztcp NUMERIC;
insert or replace into oracle_columns values ('ddmx', 'bm', 401, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('ddmx', 'cpmc', 402, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('ddmx', 'gg', 403, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('ddmx', 'qhsl', 404, 'number', 0, 12, 0, 0);
insert or replace into oracle_columns values ('ddmx', 'zk', 405, 'number', 0, 6, 4, 0);
insert or replace into oracle_columns values ('ddmx', 'xyjg', 406, 'number', 0, 14, 4, 0);
insert or replace into oracle_columns values ('ddmx', 'jgyh', 407, 'number', 0, 14, 4, 0);
insert or replace into oracle_columns values ('ddmx', 'sfztcp', 408, 'number', 0, 1, 0, 0);

create table ddmx2 (
  id VARCHAR2(20) not null primary key,
  ddid VARCHAR2(20) not null,
  bm VARCHAR2(50),
  did VARCHAR2(20),
  sjdid VARCHAR2(20),
  cpbm VARCHAR2(50),
  cpmc VARCHAR2(200),
  gg VARCHAR2(200),
  sl NUMBER(12),
  qhsl NUMBER(12),
  jg NUMBER(14,4),
  ssjg NUMBER(14,4),
  zk NUMBER(6,4),
  xyjg NUMBER(14,4),
  jgyh NUMBER(14,4),
  fwbbz NUMBER(1),
  appdd NUMBER(1),
  fwbid VARCHAR2(20),
  sjzlbz NUMBER(1)
);
create index ddmx2_ddid on ddmx2 (ddid);

create table gwc (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  cpbm VARCHAR2(50) not null,
  sl NUMBER(12),
  jg NUMBER(14,4),
  ssjg NUMBER(14,4),
  zhhdsj DATE
);
create index gwc_did on gwc (did);

create table ddscjl (
  ddid VARCHAR2(20) not null
);

-- The central warehouse's stock of a product and the part of it already promised.
alter table cp add column kcsl0 NUMERIC;
alter table cp add column sdsl NUMERIC;
insert or replace into oracle_columns values ('cp', 'kcsl0', 401, 'number', 0, 12, 0, 0);
insert or replace into oracle_columns values ('cp', 'sdsl', 402, 'number', 0, 12, 0, 0);

-- Ordered and not yet shipped, per ordering company and product.
create view dealer_wfhcp as
  select did, cpbm, sum(coalesce(sl, 0) - coalesce(sjfhsl, 0)) sl from ddmx
  group by did, cpbm having sum(coalesce(sl, 0) - coalesce(sjfhsl, 0)) > 0;

-- In transit: the open quantity of shipment lines addressed to the company (neither received nor sent back).
create view ztkc as
  select did2 did, cpbm, sum(coalesce(sl, 0) - coalesce(yssl, 0) - coalesce(fksl, 0)) ztsl from fhdmx
  group by did2, cpbm having sum(coalesce(sl, 0) - coalesce(yssl, 0) - coalesce(fksl, 0)) > 0;
