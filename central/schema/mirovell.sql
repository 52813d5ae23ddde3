-- Main database: tables of the application core (company, operators, rights, parameters, column dictionary,
-- system log, stock queue, notices, products, barcodes, warehouses, stock). Oracle DDL; the loader maps it.

create table dual (dummy VARCHAR2(1));

create sequence bid start with 1000;
create sequence did start with 1000;
create sequence xid start with 1000;
create sequence aid start with 1000;
create sequence tid start with 1000;

create table dealer (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  dids VARCHAR2(200),
  bm VARCHAR2(30) not null,
  zjm VARCHAR2(50),
  mc VARCHAR2(100),
  wkmc VARCHAR2(100),
  flbz NUMBER(1) default 0,
  sjid VARCHAR2(20),
  sjids VARCHAR2(200),
  scbz NUMBER(1) default 0,
  lx NUMBER(2) default 0,
  wkbz NUMBER(1) default 0,
  czxz NUMBER(1) default 0,
  ddjzbz NUMBER(1) default 0,
  spbvsb NUMBER(1) default 0,
  ysdbz NUMBER(1) default 0,
  cpxs VARCHAR2(50) default '0',
  lxr VARCHAR2(50),
  dh VARCHAR2(50)
);

create table dealer_info (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  nd NUMBER(4),
  dz VARCHAR2(200)
);

create table dealer_wk (
  did VARCHAR2(20) not null,
  wkid VARCHAR2(20) not null
);

create table czy (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  bm VARCHAR2(30) not null,
  mc VARCHAR2(50),
  mm VARCHAR2(64),
  glybz VARCHAR2(1) default '0',
  scbz NUMBER(1) default 0
);

create table xtcd (
  bm VARCHAR2(10) not null primary key,
  mc VARCHAR2(100)
);

create table czyqx (
  czyid VARCHAR2(20) not null,
  cdbm VARCHAR2(10) not null
);

create table xtcs (
  did VARCHAR2(20) not null,
  bm VARCHAR2(50) not null,
  mc VARCHAR2(100),
  value VARCHAR2(400)
);

create table dict (
  dictkey VARCHAR2(50) not null,
  fldname VARCHAR2(50) not null,
  fldtype VARCHAR2(1),
  dsc VARCHAR2(100),
  xh NUMBER(4),
  width NUMBER(4),
  visible NUMBER(1),
  needsum NUMBER(1),
  addtomenu NUMBER(1),
  readonly NUMBER(1),
  editor VARCHAR2(1),
  maxlength NUMBER(5),
  nullable NUMBER(1)
);

create table userdict (
  ryid VARCHAR2(20) not null,
  dictkey VARCHAR2(50) not null,
  fldname VARCHAR2(50) not null,
  fldtype VARCHAR2(1),
  dsc VARCHAR2(100),
  xh NUMBER(4),
  width NUMBER(4),
  visible NUMBER(1),
  needsum NUMBER(1),
  addtomenu NUMBER(1),
  readonly NUMBER(1),
  editor VARCHAR2(1),
  maxlength NUMBER(5),
  nullable NUMBER(1),
  primary key (ryid, dictkey, fldname)
);

create table xtrz (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  cz VARCHAR2(200),
  ip VARCHAR2(50),
  dyid VARCHAR2(20),
  dydjbm VARCHAR2(50),
  bmc VARCHAR2(50),
  czsj DATE,
  appversion VARCHAR2(30),
  mac VARCHAR2(20),
  extinfo VARCHAR2(50),
  czyid VARCHAR2(20)
);

create table kczl_req (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  reqtime DATE
);

create table tzgg (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  bt VARCHAR2(200),
  nr VARCHAR2(4000),
  fbsj DATE,
  scbz NUMBER(1) default 0
);

create table cp (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) default '0',
  bm VARCHAR2(50) not null,
  zjm VARCHAR2(50),
  mc VARCHAR2(200),
  flbz NUMBER(1) default 0,
  sjid VARCHAR2(20),
  sjids VARCHAR2(200),
  scbz NUMBER(1) default 0,
  cpx VARCHAR2(2),
  dl VARCHAR2(50),
  xl VARCHAR2(50),
  cplb VARCHAR2(50),
  gg VARCHAR2(100),
  xh VARCHAR2(100),
  zcpm VARCHAR2(200),
  zczh VARCHAR2(100),
  dw VARCHAR2(10),
  jg NUMBER(12,2)
);

create table cptp (
  id VARCHAR2(20) not null primary key,
  cpbm VARCHAR2(50),
  bz VARCHAR2(100),
  tp BLOB
);

create table txm (
  id VARCHAR2(20) not null primary key,
  txm VARCHAR2(100) not null,
  cpbm VARCHAR2(50) not null,
  ph VARCHAR2(50),
  xlh VARCHAR2(50),
  scrq DATE,
  yxq DATE
);

create table ck (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  bm VARCHAR2(30),
  zjm VARCHAR2(50),
  mc VARCHAR2(100),
  flbz NUMBER(1) default 0,
  sjid VARCHAR2(20),
  sjids VARCHAR2(200),
  scbz NUMBER(1) default 0,
  mrbz NUMBER(1) default 0
);

create table kc (
  did VARCHAR2(20) not null,
  ckid VARCHAR2(20) not null,
  cpbm VARCHAR2(50) not null,
  ph VARCHAR2(50),
  sl NUMBER(12),
  scrq DATE,
  yxq DATE
);

create table kcmx (
  did VARCHAR2(20) not null,
  ckid VARCHAR2(20) not null,
  cpbm VARCHAR2(50) not null,
  ph VARCHAR2(50),
  xlh VARCHAR2(50),
  sl NUMBER(12),
  cksl NUMBER(12)
);

create table kc2 (
  did VARCHAR2(20) not null,
  cpbm VARCHAR2(50) not null,
  sl NUMBER(12)
);

create table shrxx (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  bm VARCHAR2(30),
  shrxm VARCHAR2(50),
  shdz VARCHAR2(200),
  dh VARCHAR2(50),
  sj VARCHAR2(50),
  yb VARCHAR2(20),
  flbz NUMBER(1) default 0,
  scbz NUMBER(1) default 0
);

create table qy (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  bm VARCHAR2(30),
  zjm VARCHAR2(50),
  mc VARCHAR2(100),
  flbz NUMBER(1) default 0,
  sjid VARCHAR2(20),
  sjids VARCHAR2(200),
  scbz NUMBER(1) default 0
);

create table yy (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  bm VARCHAR2(30),
  zjm VARCHAR2(50),
  mc VARCHAR2(100),
  flbz NUMBER(1) default 0,
  sjid VARCHAR2(20),
  sjids VARCHAR2(200),
  scbz NUMBER(1) default 0
);

create table ys (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  bm VARCHAR2(30),
  zjm VARCHAR2(50),
  mc VARCHAR2(100),
  flbz NUMBER(1) default 0,
  sjid VARCHAR2(20),
  sjids VARCHAR2(200),
  scbz NUMBER(1) default 0
);

create table dealer_yy (
  did VARCHAR2(20) not null,
  yyid VARCHAR2(20) not null
);

create table dd (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  sjdid VARCHAR2(20),
  bm VARCHAR2(50),
  tjsj DATE,
  ddzt NUMBER(2) default 0
);

create table dealer_abczk (
  did VARCHAR2(20) not null,
  abc VARCHAR2(10),
  zk NUMBER(6,4),
  dszk NUMBER(6,4)
);

create table dealer_abczk2 (
  did VARCHAR2(20) not null,
  abc VARCHAR2(10),
  zk NUMBER(6,4),
  dszk NUMBER(6,4)
);

create table cpjg (
  did VARCHAR2(20) not null,
  cpbm VARCHAR2(50) not null,
  jg NUMBER(12,2),
  dsjg NUMBER(12,2)
);

create table zjbg (
  id VARCHAR2(20) not null primary key,
  khao VARCHAR2(50),
  ph VARCHAR2(50),
  cpbm VARCHAR2(50),
  mc VARCHAR2(200),
  jyy VARCHAR2(50),
  jyrq DATE,
  filename VARCHAR2(200),
  file_path VARCHAR2(400),
  pdfwjlj VARCHAR2(400),
  tybz NUMBER(1) default 0
);

create table zjbg_scjl (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  batchid VARCHAR2(20),
  txm VARCHAR2(100),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  khao VARCHAR2(50),
  pl VARCHAR2(50),
  gg VARCHAR2(100),
  xho VARCHAR2(100),
  jyy VARCHAR2(50),
  jyrq DATE,
  zcpm VARCHAR2(200),
  mc VARCHAR2(200),
  zt NUMBER(1),
  errlog VARCHAR2(400),
  pdfwjlj VARCHAR2(400),
  scsj DATE
);
