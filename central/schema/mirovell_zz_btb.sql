-- Surgery registrations: the header (one surgery of the company's products), its lines taken from a sales
-- note or scanned, and the staging rows of the Excel import that qxrt.sc_btb turns into registrations.

create table btb (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  rq DATE,
  zdrid VARCHAR2(20),
  zdrq DATE,
  bm VARCHAR2(30),
  bz VARCHAR2(200),
  yyid VARCHAR2(20),
  yy VARCHAR2(100),
  ysid VARCHAR2(20),
  ys VARCHAR2(50),
  br VARCHAR2(50),
  bmid VARCHAR2(20),
  ryid VARCHAR2(20),
  fhdid VARCHAR2(20),
  fhdbm VARCHAR2(30),
  zyh VARCHAR2(50),
  fphm VARCHAR2(50),
  fjid1 VARCHAR2(20),
  fjid2 VARCHAR2(20),
  fj1name VARCHAR2(200),
  fj2name VARCHAR2(200)
);
create index btb_did_rq on btb (did, rq);

create table btbmx (
  id VARCHAR2(20) not null primary key,
  btid VARCHAR2(20) not null,
  did VARCHAR2(20),
  xh NUMBER(6),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  xlh VARCHAR2(50),
  txm VARCHAR2(100),
  scrq VARCHAR2(30),
  yxq VARCHAR2(30),
  sl NUMBER(12),
  jg NUMBER(14,4),
  je NUMBER(16,4),
  fhdid VARCHAR2(20),
  fhdmxid VARCHAR2(20),
  fhzbid VARCHAR2(20)
);
create index btbmx_btid on btbmx (btid);
create index btbmx_fhdmxid on btbmx (fhdmxid);

create table btb_imp (
  did VARCHAR2(20) not null,
  zdrid VARCHAR2(20),
  zdr VARCHAR2(50),
  zdrq DATE,
  ssrq DATE,
  yymc VARCHAR2(100),
  yyid VARCHAR2(20),
  ys VARCHAR2(50),
  br VARCHAR2(50),
  zyh VARCHAR2(50),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  txm VARCHAR2(100),
  sl NUMBER(12)
);
create index btb_imp_did on btb_imp (did);
