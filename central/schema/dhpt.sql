-- Ordering-platform database: the look-ups of the order documents.
create table dual (dummy VARCHAR2(1));

create sequence xid start with 100000;

create table dhpt_dd (
  id VARCHAR2(20) not null primary key,
  djbm VARCHAR2(50),
  did VARCHAR2(20),
  zt NUMBER(2) default 0
);
