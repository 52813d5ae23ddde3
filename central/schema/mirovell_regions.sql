-- Regions and what is filed under them: hospitals (grade, kind and region), provinces, surgery BOMs and
-- their kit parts, and the region a company names. Added columns are entered in the column catalogue.

alter table yy add column dj TEXT;
alter table yy add column xz TEXT;
alter table yy add column qyid TEXT;
alter table yy add column qymc TEXT;
insert or replace into oracle_columns values ('yy', 'dj', 201, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('yy', 'xz', 202, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('yy', 'qyid', 203, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('yy', 'qymc', 204, 'text', 100, 0, 0, 0);

-- The region of a company (its sjid/sjids carry the region path as well).
alter table dealer add column qyid TEXT;
insert or replace into oracle_columns values ('dealer', 'qyid', 201, 'text', 20, 0, 0, 0);

create table ss (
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

create table bom (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20),
  bm VARCHAR2(50),
  zjm VARCHAR2(50),
  mc VARCHAR2(200),
  flbz NUMBER(1) default 0,
  sjid VARCHAR2(20),
  sjids VARCHAR2(200),
  scbz NUMBER(1) default 0
);

-- The parts of a kit product (bom.bm); kept by the server, never written by the client.
create table bommx (
  bombm VARCHAR2(50) not null,
  cpbm VARCHAR2(50) not null,
  sl NUMBER(12,2)
);
