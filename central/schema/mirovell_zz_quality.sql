-- Quality records: maintenance records of a company, and the five record books of the quality company
-- (typed by hand, linked to nothing else, without owner columns).

create table yhjl (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  rq DATE,
  nr VARCHAR2(2000),
  fs VARCHAR2(2000),
  jg VARCHAR2(2000),
  ry VARCHAR2(50)
);
create index yhjl_did_rq on yhjl (did, rq);

create table rkysd (
  id VARCHAR2(20) not null primary key,
  cpmc VARCHAR2(200),
  ggxh VARCHAR2(200),
  zczh VARCHAR2(200),
  ph VARCHAR2(100),
  scrq VARCHAR2(50),
  yxq VARCHAR2(50),
  dhsl VARCHAR2(50),
  dhrq DATE,
  gfqy VARCHAR2(200),
  scqy VARCHAR2(200),
  wg_jyyj VARCHAR2(200),
  wg_jyjg VARCHAR2(200),
  bz_jyyj VARCHAR2(200),
  bz_jyjg VARCHAR2(200),
  bq_jyyj VARCHAR2(200),
  bq_jyjg VARCHAR2(200),
  hgz_jyyj VARCHAR2(200),
  hgz_jyjg VARCHAR2(200),
  hgsl NUMBER(12),
  jyjg NUMBER(2),
  shr VARCHAR2(50),
  shrq DATE,
  ysr VARCHAR2(50),
  ysrq DATE
);

create table bfd (
  id VARCHAR2(20) not null primary key,
  rq DATE,
  bh VARCHAR2(50),
  cpmc VARCHAR2(200),
  ph VARCHAR2(100)
);

create table bfdmx (
  id VARCHAR2(20) not null primary key,
  zbid VARCHAR2(20) not null,
  ggxh VARCHAR2(200),
  bfsl VARCHAR2(50),
  bfyy VARCHAR2(500),
  bfr VARCHAR2(50),
  bfrq VARCHAR2(50)
);
create index bfdmx_zbid on bfdmx (zbid);

create table ckfhjl (
  id VARCHAR2(20) not null primary key,
  rq DATE,
  ddbh VARCHAR2(50),
  cpmc VARCHAR2(200),
  ggxh VARCHAR2(200),
  cpph VARCHAR2(100),
  fhjg VARCHAR2(500),
  fhry VARCHAR2(50),
  fhrq DATE
);

create table rkd (
  id VARCHAR2(20) not null primary key,
  rq DATE,
  cpmc VARCHAR2(200),
  gg VARCHAR2(200),
  xh VARCHAR2(200),
  sl NUMBER(12),
  dw VARCHAR2(20),
  bz VARCHAR2(500)
);

create table yhjcjl (
  id VARCHAR2(20) not null primary key,
  rq DATE,
  pm VARCHAR2(200),
  gg VARCHAR2(200),
  dw VARCHAR2(20),
  yxq VARCHAR2(50),
  cpph VARCHAR2(100),
  sl NUMBER(12),
  sccs VARCHAR2(200),
  jkrq DATE,
  cfkw VARCHAR2(100),
  jcxm VARCHAR2(500),
  zlzt VARCHAR2(200),
  yhy VARCHAR2(50),
  bz VARCHAR2(500)
);
