-- Licences and certificates of the companies, their attachments, and the table of state and option names
-- the pages fill their drop-downs from.

create table if not exists ztlx (
  id VARCHAR2(20),
  lx VARCHAR2(50) not null,
  z VARCHAR2(20),
  mc VARCHAR2(100),
  xh NUMBER(4)
);

create table if not exists fj (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  bm VARCHAR2(50),
  mc VARCHAR2(200),
  path VARCHAR2(500),
  lx NUMBER(2)
);

create table if not exists zzzl (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  bm VARCHAR2(20),
  mc VARCHAR2(100),
  flid VARCHAR2(20),
  flmc VARCHAR2(100),
  fjid VARCHAR2(20),
  fjname VARCHAR2(200),
  scbz NUMBER(1) default 0,
  flbz NUMBER(1) default 0,
  scsj DATE,
  yxq DATE,
  shbz NUMBER(2) default 0,
  shrid VARCHAR2(20),
  shr VARCHAR2(100),
  shsj DATE,
  shyj VARCHAR2(500)
);
