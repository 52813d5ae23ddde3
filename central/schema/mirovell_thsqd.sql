-- Return requests: the header columns the editor, the acceptance, the date correction and the reversal
-- write, the lines' supplier, source and acceptance month, and the companies' closed month.
alter table thd add column did2 TEXT;
alter table thd add column zdrid TEXT;
alter table thd add column ny NUMERIC;
alter table thd add column zdrq TEXT;
alter table thd add column bz TEXT;
alter table thd add column slny TEXT;
alter table thd add column hzbz NUMERIC;
alter table thd add column chthdid TEXT;
alter table thd add column shrxm TEXT;
alter table thd add column shrdh TEXT;
alter table thd add column shrsj TEXT;
alter table thd add column shyb TEXT;
alter table thd add column shdz TEXT;
insert or replace into oracle_columns values ('thd', 'did2', 201, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('thd', 'zdrid', 202, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('thd', 'ny', 203, 'number', 0, 6, 0, 0);
insert or replace into oracle_columns values ('thd', 'zdrq', 204, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('thd', 'bz', 205, 'text', 200, 0, 0, 0);
insert or replace into oracle_columns values ('thd', 'slny', 206, 'text', 6, 0, 0, 0);
insert or replace into oracle_columns values ('thd', 'hzbz', 207, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('thd', 'chthdid', 208, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('thd', 'shrxm', 209, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('thd', 'shrdh', 210, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('thd', 'shrsj', 211, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('thd', 'shyb', 212, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('thd', 'shdz', 213, 'text', 200, 0, 0, 0);

alter table thdmx add column did2 TEXT;
alter table thdmx add column lyid TEXT;
alter table thdmx add column lymxid TEXT;
alter table thdmx add column slndyf TEXT;
insert or replace into oracle_columns values ('thdmx', 'did2', 401, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('thdmx', 'lyid', 402, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('thdmx', 'lymxid', 403, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('thdmx', 'slndyf', 404, 'text', 6, 0, 0, 0);

-- The company's closed month (yyyyMM); documents of that month or earlier are no longer re-dated.
alter table dealer add column jzny NUMERIC;
insert or replace into oracle_columns values ('dealer', 'jzny', 601, 'number', 0, 6, 0, 0);

create index thd_did on thd (did);
create index thd_chthdid on thd (chthdid);
create index if not exists thdmx_thdid on thdmx (thdid);
