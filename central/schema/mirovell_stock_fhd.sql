-- Goods-out documents beyond their stock columns: the editor's header and line columns and the running
-- columns later documents keep, service fees and their categories, transfer takers, consumption import
-- staging, shipment notices, the consumption calendar, order lines, and the company, product and order
-- columns the goods-out editor reads. Added columns are also entered in the column catalogue.

-- The goods-out header as its editor writes it: entry, consignee and logistics, the linked order and return
-- request, service fees, surgery, consumption month, totals.
alter table fhd add column zdrid TEXT;
alter table fhd add column zdrq TEXT;
alter table fhd add column rrsj TEXT;
alter table fhd add column ny NUMERIC;
alter table fhd add column bz TEXT;
alter table fhd add column ghdw TEXT;
alter table fhd add column bmid TEXT;
alter table fhd add column ryid TEXT;
alter table fhd add column dhr TEXT;
alter table fhd add column shrxm TEXT;
alter table fhd add column shrdh TEXT;
alter table fhd add column shrsj TEXT;
alter table fhd add column shyb TEXT;
alter table fhd add column shdz TEXT;
alter table fhd add column wlfs TEXT;
alter table fhd add column wldh TEXT;
alter table fhd add column ddid TEXT;
alter table fhd add column ddbm TEXT;
alter table fhd add column fylb TEXT;
alter table fhd add column fyje NUMERIC;
alter table fhd add column yyid TEXT;
alter table fhd add column ys TEXT;
alter table fhd add column br TEXT;
alter table fhd add column ssrq TEXT;
alter table fhd add column zyh TEXT;
alter table fhd add column sfdld TEXT;
alter table fhd add column sfdqxb TEXT;
alter table fhd add column sfdhgz TEXT;
alter table fhd add column dxnd NUMERIC;
alter table fhd add column dxyf NUMERIC;
alter table fhd add column dxlsb NUMERIC;
alter table fhd add column tsbz TEXT;
alter table fhd add column slsum NUMERIC;
alter table fhd add column jesum NUMERIC;
insert or replace into oracle_columns values ('fhd', 'zdrid', 301, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'zdrq', 302, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'rrsj', 303, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'ny', 304, 'number', 0, 6, 0, 0);
insert or replace into oracle_columns values ('fhd', 'bz', 305, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'ghdw', 306, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'bmid', 307, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'ryid', 308, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'dhr', 309, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shrxm', 310, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shrdh', 311, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shrsj', 312, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shyb', 313, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shdz', 314, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'wlfs', 315, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'wldh', 316, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'ddid', 317, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'ddbm', 318, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'fylb', 319, 'text', 400, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'fyje', 320, 'number', 0, 14, 2, 0);
insert or replace into oracle_columns values ('fhd', 'yyid', 321, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'ys', 322, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'br', 323, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'ssrq', 324, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'zyh', 325, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'sfdld', 326, 'text', 4, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'sfdqxb', 327, 'text', 4, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'sfdhgz', 328, 'text', 4, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'dxnd', 329, 'number', 0, 4, 0, 0);
insert or replace into oracle_columns values ('fhd', 'dxyf', 330, 'number', 0, 2, 0, 0);
insert or replace into oracle_columns values ('fhd', 'dxlsb', 331, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('fhd', 'tsbz', 332, 'text', 10, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'slsum', 333, 'number', 0, 14, 0, 0);
insert or replace into oracle_columns values ('fhd', 'jesum', 334, 'number', 0, 16, 4, 0);

-- Running columns that later documents keep: the buyer's receipt, the return to stock or sales return, the
-- sales confirmation, the customer's receipt confirmation, review, discount, invoice, reversal, finance sync
-- and the consumption voucher a kind-6 document came from.
alter table fhd add column buyer_shdid TEXT;
alter table fhd add column buyer_shdbm TEXT;
alter table fhd add column buyer_shdrq TEXT;
alter table fhd add column shdrq TEXT;
alter table fhd add column ysslsum NUMERIC;
alter table fhd add column fkdid TEXT;
alter table fhd add column fkrq TEXT;
alter table fhd add column fkny NUMERIC;
alter table fhd add column fkdbm TEXT;
alter table fhd add column fkslsum NUMERIC;
alter table fhd add column xsqrbz NUMERIC;
alter table fhd add column xsqrsj TEXT;
alter table fhd add column xsny NUMERIC;
alter table fhd add column xsdid TEXT;
alter table fhd add column xsdbm TEXT;
alter table fhd add column xsslsum NUMERIC;
alter table fhd add column shqrbz NUMERIC;
alter table fhd add column shqrsj TEXT;
alter table fhd add column shqrczyid TEXT;
alter table fhd add column shqrczymc TEXT;
alter table fhd add column shrid TEXT;
alter table fhd add column shrq TEXT;
alter table fhd add column yhbz NUMERIC;
alter table fhd add column yhwcbz NUMERIC;
alter table fhd add column fphm TEXT;
alter table fhd add column kpr TEXT;
alter table fhd add column fpid TEXT;
alter table fhd add column kprq TEXT;
alter table fhd add column chfhdid TEXT;
alter table fhd add column tbk3 NUMERIC;
alter table fhd add column jckcxhid TEXT;
insert or replace into oracle_columns values ('fhd', 'buyer_shdid', 335, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'buyer_shdbm', 336, 'text', 30, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'buyer_shdrq', 337, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shdrq', 338, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'ysslsum', 339, 'number', 0, 14, 0, 0);
insert or replace into oracle_columns values ('fhd', 'fkdid', 340, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'fkrq', 341, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'fkny', 342, 'number', 0, 6, 0, 0);
insert or replace into oracle_columns values ('fhd', 'fkdbm', 343, 'text', 30, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'fkslsum', 344, 'number', 0, 14, 0, 0);
insert or replace into oracle_columns values ('fhd', 'xsqrbz', 345, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('fhd', 'xsqrsj', 346, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'xsny', 347, 'number', 0, 6, 0, 0);
insert or replace into oracle_columns values ('fhd', 'xsdid', 348, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'xsdbm', 349, 'text', 30, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'xsslsum', 350, 'number', 0, 14, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shqrbz', 351, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shqrsj', 352, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shqrczyid', 353, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shqrczymc', 354, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shrid', 355, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'shrq', 356, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'yhbz', 357, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('fhd', 'yhwcbz', 358, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('fhd', 'fphm', 359, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'kpr', 360, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'fpid', 361, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'kprq', 362, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'chfhdid', 363, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhd', 'tbk3', 364, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('fhd', 'jckcxhid', 365, 'text', 20, 0, 0, 0);

-- Goods-out lines: the line fields of the editor, the prices the save sets, and the running quantities
-- (received, returned to stock, sold, covered by acceptance records); open = sl - yssl - fksl - xssl.
alter table fhdmx add column zczh TEXT;
alter table fhdmx add column ddid TEXT;
alter table fhdmx add column ddbm TEXT;
alter table fhdmx add column pp TEXT;
alter table fhdmx add column zjdm TEXT;
alter table fhdmx add column fhzbid TEXT;
alter table fhdmx add column cpfjxx TEXT;
alter table fhdmx add column lx NUMERIC;
alter table fhdmx add column scqy TEXT;
alter table fhdmx add column scxkz TEXT;
alter table fhdmx add column cctj TEXT;
alter table fhdmx add column dxkhmc TEXT;
alter table fhdmx add column dxxhrq TEXT;
alter table fhdmx add column xyjg NUMERIC;
alter table fhdmx add column jgyh NUMERIC;
alter table fhdmx add column yssl NUMERIC;
alter table fhdmx add column fksl NUMERIC;
alter table fhdmx add column xssl NUMERIC;
alter table fhdmx add column jysl NUMERIC;
alter table fhdmx add column jckcxhid TEXT;
insert or replace into oracle_columns values ('fhdmx', 'zczh', 301, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'ddid', 302, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'ddbm', 303, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'pp', 304, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'zjdm', 305, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'fhzbid', 306, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'cpfjxx', 307, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'lx', 308, 'number', 0, 2, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'scqy', 309, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'scxkz', 310, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'cctj', 311, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'dxkhmc', 312, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'dxxhrq', 313, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'xyjg', 314, 'number', 0, 14, 4, 0);
insert or replace into oracle_columns values ('fhdmx', 'jgyh', 315, 'number', 0, 14, 4, 0);
insert or replace into oracle_columns values ('fhdmx', 'yssl', 316, 'number', 0, 12, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'fksl', 317, 'number', 0, 12, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'xssl', 318, 'number', 0, 12, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'jysl', 319, 'number', 0, 12, 0, 0);
insert or replace into oracle_columns values ('fhdmx', 'jckcxhid', 320, 'text', 20, 0, 0, 0);

-- Return-request lines carry their prices and source line into the purchase return made from them.
alter table thdmx add column jg NUMERIC;
alter table thdmx add column ssjg NUMERIC;
alter table thdmx add column fhzbid TEXT;
alter table thdmx add column zczh TEXT;
insert or replace into oracle_columns values ('thdmx', 'jg', 301, 'number', 0, 14, 4, 0);
insert or replace into oracle_columns values ('thdmx', 'ssjg', 302, 'number', 0, 14, 4, 0);
insert or replace into oracle_columns values ('thdmx', 'fhzbid', 303, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('thdmx', 'zczh', 304, 'text', 100, 0, 0, 0);

-- A company's release from the receipt rules of shipping (1 = released) and its registration date.
alter table dealer add column fhqr_fxbz NUMERIC;
alter table dealer add column djrq TEXT;
insert or replace into oracle_columns values ('dealer', 'fhqr_fxbz', 301, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dealer', 'djrq', 302, 'date', 0, 0, 0, 0);

-- The brand of a product.
alter table cp add column pp TEXT;
insert or replace into oracle_columns values ('cp', 'pp', 301, 'text', 50, 0, 0, 0);

-- What an order hands to the shipment made from it: surgery, consignee and logistics way.
alter table dd add column yyid TEXT;
alter table dd add column ys TEXT;
alter table dd add column br TEXT;
alter table dd add column ssrq TEXT;
alter table dd add column zyh TEXT;
alter table dd add column sfdld TEXT;
alter table dd add column sfdqxb TEXT;
alter table dd add column sfdhgz TEXT;
alter table dd add column shrxm TEXT;
alter table dd add column shrdh TEXT;
alter table dd add column shrsj TEXT;
alter table dd add column shyb TEXT;
alter table dd add column shdz TEXT;
alter table dd add column wlfs TEXT;
insert or replace into oracle_columns values ('dd', 'yyid', 301, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'ys', 302, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'br', 303, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'ssrq', 304, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'zyh', 305, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'sfdld', 306, 'text', 4, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'sfdqxb', 307, 'text', 4, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'sfdhgz', 308, 'text', 4, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'shrxm', 309, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'shrdh', 310, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'shrsj', 311, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'shyb', 312, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'shdz', 313, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('dd', 'wlfs', 314, 'text', 50, 0, 0, 0);

-- Order lines as far as shipments read and write them: the ordered and the shipped quantity.
create table ddmx (
  id VARCHAR2(20) not null primary key,
  ddid VARCHAR2(20) not null,
  did VARCHAR2(20),
  sjdid VARCHAR2(20),
  xh NUMBER(6),
  cpbm VARCHAR2(50),
  sl NUMBER(12),
  jg NUMBER(14,4),
  ssjg NUMBER(14,4),
  sjfhsl NUMBER(12)
);

-- Service-fee categories with their unit amount, and the fee lines of a shipment (xsdid: the sales note
-- that took the fee over).
create table fhfylb (
  id VARCHAR2(20) not null primary key,
  mc VARCHAR2(50),
  je NUMBER(12,2)
);

create table fhfy (
  id VARCHAR2(20) not null primary key,
  fhdid VARCHAR2(20) not null,
  fylbid VARCHAR2(20),
  fylb VARCHAR2(50),
  czry VARCHAR2(50),
  fhnr VARCHAR2(100),
  sl NUMBER(12),
  dj NUMBER(12,2),
  je NUMBER(14,2),
  xsdid VARCHAR2(20)
);

-- Transfer takers a company has named on its shipments (scbz 1 = deleted).
create table dhrxx (
  id VARCHAR2(20) not null primary key,
  dhr VARCHAR2(50),
  did VARCHAR2(20) not null,
  scbz NUMBER(1) default 0
);

-- Staging rows of the line imports (lx the import kind, e.g. JCKCXH consumption, JCKCQC opening stock).
create table if not exists imp_ph (
  batchid VARCHAR2(20),
  did VARCHAR2(20),
  lx VARCHAR2(20),
  rq DATE,
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  sl NUMBER(14,4),
  kh VARCHAR2(100)
);

-- Shipment notices, made by qxrt.sc_tzd from a shipment: one notice per shipment, with the shipment's id
-- (id = fhdid), so saving the shipment again replaces its notice.
create table tzd (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(30),
  did VARCHAR2(20),
  did2 VARCHAR2(20),
  lx NUMBER(2),
  yyid VARCHAR2(20),
  rq DATE,
  zdrq DATE,
  fhdid VARCHAR2(20),
  fhdbm VARCHAR2(30),
  shrxm VARCHAR2(50),
  shrdh VARCHAR2(50),
  shrsj VARCHAR2(50),
  shdz VARCHAR2(200),
  wlfs VARCHAR2(50),
  wldh VARCHAR2(50),
  bz VARCHAR2(200)
);

create table tzdmx (
  id VARCHAR2(20) not null primary key,
  tzdid VARCHAR2(20) not null,
  did VARCHAR2(20),
  xh NUMBER(6),
  ckid VARCHAR2(20),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  xlh VARCHAR2(50),
  txm VARCHAR2(100),
  scrq VARCHAR2(30),
  yxq VARCHAR2(30),
  zczh VARCHAR2(100),
  sl NUMBER(12),
  ssjg NUMBER(14,4),
  fhdmxid VARCHAR2(20)
);

-- The consumption calendar: every year and month from January 2015 to the server's month, so it never
-- falls behind a server that keeps running.
create view dxny as
  with recursive m(nd, yf) as (select 2015, 1 union all
    select case when yf = 12 then nd + 1 else nd end, case when yf = 12 then 1 else yf + 1 end from m
    where nd * 100 + yf < cast(strftime('%Y%m', ora_sysdate()) as integer))
  select nd, yf from m;

create index fhd_did_rq on fhd (did, rq);
create index fhd_did2 on fhd (did2);
create index fhdmx_fhdid on fhdmx (fhdid);
create index fhdmx_ddid on fhdmx (ddid);
create index ddmx_ddid on ddmx (ddid);
create index fhfy_fhdid on fhfy (fhdid);
create index dhrxx_did on dhrxx (did);
create index imp_ph_did on imp_ph (did, lx);
create index tzdmx_tzdid on tzdmx (tzdid);
