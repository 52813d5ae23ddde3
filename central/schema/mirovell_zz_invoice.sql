-- Invoices, money receipts and payments, and the opening balances of the receivable and payable ledgers.
-- Sales invoices go to a dealer (lx 1) or a hospital (lx 2), red ones carry hzbz 1; purchase invoices and
-- payments name a dealer row as supplier, '0' being the head office. The opening balances are server data.

create table xsfp (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(50),
  rq DATE,
  zdrq DATE,
  did VARCHAR2(20),
  did2 VARCHAR2(20),
  je NUMBER(16,2),
  bmid VARCHAR2(20),
  ryid VARCHAR2(20),
  bz VARCHAR2(200),
  xsdid VARCHAR2(20),
  xsdbm VARCHAR2(30),
  lx NUMBER(2),
  hzbz NUMBER(1) default 0,
  dmc VARCHAR2(200)
);
create index xsfp_did_rq on xsfp (did, rq);
create index xsfp_xsdid on xsfp (xsdid);

create table cgfp (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(50),
  rq DATE,
  zdrq DATE,
  did VARCHAR2(20),
  did2 VARCHAR2(20),
  je NUMBER(16,2),
  bmid VARCHAR2(20),
  ryid VARCHAR2(20),
  bz VARCHAR2(200)
);
create index cgfp_did_rq on cgfp (did, rq);

-- xsdid: the sales note a receipt was taken for (the outside-warehouse sales-note list sums it per note).
create table sk (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(30),
  rq DATE,
  zdrq DATE,
  did VARCHAR2(20),
  did2 VARCHAR2(20),
  je NUMBER(16,2),
  bmid VARCHAR2(20),
  ryid VARCHAR2(20),
  bz VARCHAR2(200),
  xsdid VARCHAR2(20)
);
create index sk_did_rq on sk (did, rq);

create table fk (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(30),
  rq DATE,
  zdrq DATE,
  did VARCHAR2(20),
  did2 VARCHAR2(20),
  je NUMBER(16,2),
  bmid VARCHAR2(20),
  ryid VARCHAR2(20),
  bz VARCHAR2(200)
);
create index fk_did_rq on fk (did, rq);

create table yskqc (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  did2 VARCHAR2(20) not null,
  je NUMBER(16,2)
);

create table yfkqc (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  did2 VARCHAR2(20) not null,
  je NUMBER(16,2)
);
