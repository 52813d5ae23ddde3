-- Data collection: the back office's tasks, the dealers each task is published to, and the stock and sales
-- rows the dealers upload.

create table sjcj (
  id VARCHAR2(20) not null primary key,
  lx NUMBER(1),
  nd NUMBER(4),
  yf NUMBER(2),
  bz VARCHAR2(100),
  czyid VARCHAR2(20),
  czsj DATE,
  sffb NUMBER(1) default 0,
  fbsj DATE,
  fbrid VARCHAR2(20)
);

create table sjcj_zb (
  sjcjid VARCHAR2(20) not null,
  did VARCHAR2(20) not null,
  nd NUMBER(4),
  yf NUMBER(2),
  bz VARCHAR2(100),
  lx NUMBER(1)
);

create table sjcj_kc (
  sjcjid VARCHAR2(20) not null,
  did VARCHAR2(20) not null,
  nd NUMBER(4),
  yf NUMBER(2),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  sl NUMBER(12)
);

create table sjcj_xs (
  sjcjid VARCHAR2(20) not null,
  did VARCHAR2(20) not null,
  nd NUMBER(4),
  yf NUMBER(2),
  cpbm VARCHAR2(50),
  kh VARCHAR2(200),
  sl NUMBER(12),
  xsrq VARCHAR2(50)
);

-- The ABC class of a product (the price rules and the ABC pages keep it).
create table if not exists cpabc (
  cpbm VARCHAR2(50) not null,
  abc VARCHAR2(10)
);
