-- Price classes: ABC classes and the products' class, the named ABC price entries, the trauma and spine
-- purchase-price classes with their price lists, and the staging rows of the price-sheet imports.

-- Classes are named by mc everywhere else (cpabc, dealer_abczk, dealer_abczk2, cpabcjg).
create table abc (
  bm VARCHAR2(20),
  mc VARCHAR2(100),
  bz VARCHAR2(100)
);

create table cpabc (
  cpbm VARCHAR2(50) not null primary key,
  abc VARCHAR2(100)
);

create table cpabcjg (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(20),
  mc VARCHAR2(100),
  abc VARCHAR2(100),
  zk NUMBER(6,4)
);

create table dcjg (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(20),
  mc VARCHAR2(100)
);

create table dcjg2 (
  id VARCHAR2(20) not null primary key,
  bm VARCHAR2(20),
  mc VARCHAR2(100)
);

create table dcjgmx (
  jgid VARCHAR2(20) not null,
  cpbm VARCHAR2(50) not null,
  jg NUMBER(14,4),
  primary key (jgid, cpbm)
);

create table dcjg2mx (
  jgid VARCHAR2(20) not null,
  cpbm VARCHAR2(50) not null,
  jg NUMBER(14,4),
  primary key (jgid, cpbm)
);

-- One import's rows, by owner: a dealer id, or '0' for the price-class imports.
create table cpjg_imp (
  did VARCHAR2(20) not null,
  cpbm VARCHAR2(50),
  jg NUMBER(12,2)
);
-- A merge looks each listed product up among its import's rows.
create index cpjg_imp_did_cpbm on cpjg_imp (did, cpbm);
