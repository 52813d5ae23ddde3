-- Consignment stock: the monthly consumption vouchers of a consignment dealer (header jckcxh, lines
-- jckcxhmx) with their approval state, the signed copy and the goods-out document made from them.
-- The opening-stock vouchers of consignment stock are qczb/qckc of kind 2 (stock area).

create table jckcxh (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  rq DATE,
  nd NUMBER(4),
  yf NUMBER(2),
  czrq DATE,
  czyid VARCHAR2(20),
  bm VARCHAR2(40),
  bz VARCHAR2(200),
  zt NUMBER(2),
  shrid VARCHAR2(20),
  shr VARCHAR2(50),
  shrq DATE,
  shyj VARCHAR2(200),
  scwjbz NUMBER(1),
  scrq DATE,
  wjlj VARCHAR2(300),
  bdwjm VARCHAR2(300),
  fhdid VARCHAR2(20),
  fhdbz NUMBER(1)
);

create table jckcxhmx (
  id VARCHAR2(20) not null primary key,
  zbid VARCHAR2(20) not null,
  did VARCHAR2(20) not null,
  xh NUMBER(6),
  ckid VARCHAR2(20),
  rq DATE,
  kh VARCHAR2(100),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  xlh VARCHAR2(50),
  txm VARCHAR2(100),
  scrq VARCHAR2(30),
  yxq VARCHAR2(30),
  sl NUMBER(12),
  jssl NUMBER(12),
  qrsl NUMBER(12),
  jg NUMBER(14,4),
  bz VARCHAR2(200)
);

create index jckcxh_did on jckcxh (did, nd, yf);
create index jckcxhmx_zbid on jckcxhmx (zbid);
