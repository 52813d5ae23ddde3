-- Fee settlement under the two-invoice rule: the sheets, their follow-up, promotion and allocation rows, the
-- candidate amounts and control percentages of the allocation, and the hospitals' invoice prices.

create table fyjs (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  rq DATE,
  bm VARCHAR2(50),
  czyid VARCHAR2(20),
  czymc VARCHAR2(50),
  czrq DATE,
  scbz NUMBER(1) default 0,
  shzt NUMBER(2),
  shrq DATE,
  shrid VARCHAR2(20),
  shr VARCHAR2(50),
  shyj VARCHAR2(200),
  fws VARCHAR2(100),
  fwqj VARCHAR2(100),
  kpje NUMBER(14,2),
  khdj NUMBER(14,2),
  cj NUMBER(14,2),
  fwfl NUMBER(12,3),
  bqfwf NUMBER(14,2),
  sqjy NUMBER(14,2),
  bqkp NUMBER(14,2),
  bqjy NUMBER(14,2)
);

create table ssgtmx (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  jsid VARCHAR2(20),
  ssrq DATE,
  yyid VARCHAR2(20),
  yymc VARCHAR2(100),
  br VARCHAR2(50),
  ywssry VARCHAR2(50),
  gtfwry VARCHAR2(50),
  zyh VARCHAR2(50),
  cpbm VARCHAR2(50),
  ph VARCHAR2(50),
  cply VARCHAR2(20),
  sl NUMBER(10),
  sfzs VARCHAR2(4),
  jg NUMBER(14,4),
  je NUMBER(14,2),
  kpjg NUMBER(14,4),
  kpje NUMBER(14,2),
  ce NUMBER(14,2)
);

create table tgfwmx (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  jsid VARCHAR2(20),
  rq VARCHAR2(10),
  tgry VARCHAR2(50),
  fwdx VARCHAR2(100),
  fwnr VARCHAR2(200),
  je NUMBER(10)
);

create table fyft (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  jsid VARCHAR2(20),
  br VARCHAR2(50),
  yyid VARCHAR2(20),
  yymc VARCHAR2(100),
  cpx VARCHAR2(20),
  dyzx_kh NUMBER(10),
  dyzx_jp NUMBER(10),
  tgfw NUMBER(10),
  xxsj NUMBER(10),
  brjy NUMBER(10),
  shhdcs NUMBER(10),
  gtfy NUMBER(10),
  nqfz NUMBER(10),
  sxqf NUMBER(10),
  hj NUMBER(12),
  sshj NUMBER(14,2),
  sfxj NUMBER(1) default 0,
  xh NUMBER(10)
);

-- Candidate amounts of the automatic allocation, column by column in xh order (0 or below: no candidate).
create table fyftcs (
  xh NUMBER(4),
  xxsj NUMBER(10),
  brjy NUMBER(10),
  shhdcs NUMBER(10),
  gtfy NUMBER(10),
  nqfz NUMBER(10),
  sxqf NUMBER(10)
);

-- One row: the control percentages of the nine service columns.
create table fyftbl (
  dyzx_kh NUMBER(6,2),
  dyzx_jp NUMBER(6,2),
  tgfw NUMBER(6,2),
  xxsj NUMBER(6,2),
  brjy NUMBER(6,2),
  shhdcs NUMBER(6,2),
  gtfy NUMBER(6,2),
  nqfz NUMBER(6,2),
  sxqf NUMBER(6,2)
);

-- Invoice price per company, hospital and product ("0": the head office's prices).
create table kpjg (
  did VARCHAR2(20),
  yyid VARCHAR2(20),
  yymc VARCHAR2(100),
  cpbm VARCHAR2(50),
  jg NUMBER(14,4)
);
