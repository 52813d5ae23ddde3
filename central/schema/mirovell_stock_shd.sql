-- Receipts, sales returns and returns to stock (shd/shdmx) as their editor writes them, sales notes
-- (xsd/xsdmx), and the quality acceptance vouchers (ysd/ysdmx) the server makes from receipts.

-- The shipment's ERP stock-out number and its packing-list number, offered by the receipt's shipment picker.
alter table fhd add column qzckdh TEXT;
alter table fhd add column zxdh TEXT;
insert or replace into oracle_columns values ('fhd', 'qzckdh', 401, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'zxdh', 402, 'text', 50, 0, 0, 0);

-- Receipt header: who made it and when, the seller's shipment and sales note it came from, the shipping
-- way, the inspector (a name), the order of the shipment, totals, and the marks the lists read
-- (hzbz red reversal, jckcbz/jckcshdid the consignment receipt made from it, tbk3 synced to finance).
alter table shd add column zdrid TEXT;
alter table shd add column ny NUMERIC;
alter table shd add column zdrq TEXT;
alter table shd add column xsdid TEXT;
alter table shd add column xsdbm TEXT;
alter table shd add column fhdrq TEXT;
alter table shd add column wlfs TEXT;
alter table shd add column wldh TEXT;
alter table shd add column bz TEXT;
alter table shd add column ysry TEXT;
alter table shd add column ddid TEXT;
alter table shd add column ddbm TEXT;
alter table shd add column fhdlx NUMERIC;
alter table shd add column slsum NUMERIC;
alter table shd add column jesum NUMERIC;
alter table shd add column hzbz NUMERIC;
alter table shd add column jckcbz NUMERIC;
alter table shd add column jckcshdid TEXT;
alter table shd add column tbk3 NUMERIC;
insert or replace into oracle_columns values ('shd', 'zdrid', 101, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'ny', 102, 'number', 0, 6, 0, 0);
insert or replace into oracle_columns values ('shd', 'zdrq', 103, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'xsdid', 104, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'xsdbm', 105, 'text', 30, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'fhdrq', 106, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'wlfs', 107, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'wldh', 108, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'bz', 109, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'ysry', 110, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'ddid', 111, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'ddbm', 112, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'fhdlx', 113, 'number', 0, 2, 0, 0);
insert or replace into oracle_columns values ('shd', 'slsum', 114, 'number', 0, 14, 0, 0);
insert or replace into oracle_columns values ('shd', 'jesum', 115, 'number', 0, 16, 4, 0);
insert or replace into oracle_columns values ('shd', 'hzbz', 116, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('shd', 'jckcbz', 117, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('shd', 'jckcshdid', 118, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('shd', 'tbk3', 119, 'number', 0, 1, 0, 0);

-- Receipt lines: the counter-party, the list price, the source shipment line, the order and the kind.
alter table shdmx add column did2 TEXT;
alter table shdmx add column jg NUMERIC;
alter table shdmx add column fhdid TEXT;
alter table shdmx add column fhdmxid TEXT;
alter table shdmx add column fhzbid TEXT;
alter table shdmx add column ddbm TEXT;
alter table shdmx add column cpfjxx TEXT;
alter table shdmx add column lx NUMERIC;
insert or replace into oracle_columns values ('shdmx', 'did2', 101, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('shdmx', 'jg', 102, 'number', 0, 14, 4, 0);
insert or replace into oracle_columns values ('shdmx', 'fhdid', 103, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('shdmx', 'fhdmxid', 104, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('shdmx', 'fhzbid', 105, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('shdmx', 'ddbm', 106, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('shdmx', 'cpfjxx', 107, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('shdmx', 'lx', 108, 'number', 0, 2, 0, 0);

-- Sales note (sales confirmation) of one shipment; lx 1 the customer is a dealer, 2 a hospital. fpsqzt
-- (invoice requested) and fpid/fphm/kprq/kprid (invoiced) are kept by the invoicing pages, tbk3 by the
-- finance sync.
create table xsd (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(30),
  lx NUMBER(2),
  rq DATE,
  ny NUMBER(6),
  zdrq DATE,
  did VARCHAR2(20),
  did2 VARCHAR2(20),
  zdrid VARCHAR2(20),
  bz VARCHAR2(200),
  bmid VARCHAR2(20),
  ryid VARCHAR2(20),
  yyid VARCHAR2(20),
  fhdid VARCHAR2(20),
  fhdbm VARCHAR2(30),
  ssts NUMBER(6),
  slsum NUMBER(14),
  jesum NUMBER(16,4),
  hzbz NUMBER(1) default 0,
  fpsqzt NUMBER(2),
  fpid VARCHAR2(20),
  fphm VARCHAR2(50),
  kprq DATE,
  kprid VARCHAR2(20),
  tbk3 NUMBER(1)
);

-- Sales-note lines; btsl is the quantity surgery registrations have used of the line.
create table xsdmx (
  id VARCHAR2(20) not null primary key,
  xsdid VARCHAR2(20) not null,
  ndyf NUMBER(6),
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
  xyjg NUMBER(14,4),
  jgyh NUMBER(14,4),
  fhdid VARCHAR2(20),
  fhdmxid VARCHAR2(20),
  cpfjxx VARCHAR2(200),
  lx NUMBER(2),
  btsl NUMBER(12)
);

-- Quality acceptance voucher of a shipment; shdid names the receipt the server made it from, so deleting
-- that receipt removes it again.
create table ysd (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(30),
  did VARCHAR2(20),
  did2 VARCHAR2(20),
  rq DATE,
  zdrq DATE,
  dhrq DATE,
  zdrid VARCHAR2(20),
  ysry VARCHAR2(50),
  bmid VARCHAR2(20),
  ryid VARCHAR2(20),
  fhdid VARCHAR2(20),
  fhdbm VARCHAR2(30),
  shdid VARCHAR2(20)
);

create table ysdmx (
  id VARCHAR2(20) not null primary key,
  ysdid VARCHAR2(20) not null,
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
  fhdid VARCHAR2(20),
  fhdmxid VARCHAR2(20),
  baoz VARCHAR2(20),
  wg VARCHAR2(20),
  hgz VARCHAR2(20),
  ysjg VARCHAR2(20),
  hgsl NUMBER(12),
  bhgsl NUMBER(12),
  bhgsx VARCHAR2(200),
  czcs VARCHAR2(200),
  scqy VARCHAR2(100)
);

create index shd_did_fhdid on shd (did, fhdid);
create index shdmx_shdid on shdmx (shdid);
create index xsd_did_fhdid on xsd (did, fhdid);
create index xsdmx_xsdid on xsdmx (xsdid);
create index xsdmx_fhdid on xsdmx (fhdid);
create index ysd_shdid on ysd (shdid);
create index ysdmx_ysdid on ysdmx (ysdid);
