-- Master-data area: departments and salesmen, and the columns the operator, notice, consignee and dealer
-- pages need beyond the core tables. Added columns are also entered in the column catalogue, so a restarted
-- server types them as declared.

create table ry (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  bm VARCHAR2(30),
  zjm VARCHAR2(50),
  mc VARCHAR2(100),
  flbz NUMBER(1) default 0,
  sjid VARCHAR2(20),
  sjids VARCHAR2(200),
  scbz NUMBER(1) default 0
);

-- Operators are code-table rows (no categories: sjid and sjids stay "0").
alter table czy add column zjm TEXT;
alter table czy add column flbz NUMERIC default 0;
alter table czy add column sjid TEXT;
alter table czy add column sjids TEXT;
insert or replace into oracle_columns values ('czy', 'zjm', 101, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('czy', 'flbz', 102, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('czy', 'sjid', 103, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('czy', 'sjids', 104, 'text', 200, 0, 0, 0);

-- Publishing time of a notice.
alter table tzgg add column fbrq TEXT;
insert or replace into oracle_columns values ('tzgg', 'fbrq', 101, 'date', 0, 0, 0, 0);

-- Consignees: the delivery-address page's fields and the code-table columns its list filters on.
alter table shrxx add column shrxm TEXT;
alter table shrxx add column shdz TEXT;
alter table shrxx add column sj TEXT;
alter table shrxx add column yb TEXT;
alter table shrxx add column bm TEXT;
alter table shrxx add column flbz NUMERIC default 0;
insert or replace into oracle_columns values ('shrxx', 'shrxm', 101, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('shrxx', 'shdz', 102, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('shrxx', 'sj', 103, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('shrxx', 'yb', 104, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('shrxx', 'bm', 105, 'text', 30, 0, 0, 0);
insert or replace into oracle_columns values ('shrxx', 'flbz', 106, 'number', 0, 1, 0, 0);

-- A dealer's managers: salesmen of the head office, with a copy of their names.
alter table dealer add column dqjlid TEXT;
alter table dealer add column dqjlmc TEXT;
alter table dealer add column qyjlid TEXT;
alter table dealer add column qyjlmc TEXT;
insert or replace into oracle_columns values ('dealer', 'dqjlid', 101, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'dqjlmc', 102, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'qyjlid', 103, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'qyjlmc', 104, 'text', 100, 0, 0, 0);
