-- Reports area: the return-request columns the stock reports read (the request's return type, its
-- acceptance time) and the dealer's listing flag of the head office's
-- in-transit rows.
alter table thd add column thlx NUMERIC;
alter table thd add column slsj TEXT;
alter table dealer add column for_ipo NUMERIC;
insert or replace into oracle_columns values ('thd', 'thlx', 101, 'number', 0, 2, 0, 0);
insert or replace into oracle_columns values ('thd', 'slsj', 102, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'for_ipo', 401, 'number', 0, 1, 0, 0);
-- The stock legs join every line to its header and look up the receipts of a transfer and the purchase
-- return of a request; without these a company's report scans its lines once per header.
create index if not exists shdmx_shdid on shdmx (shdid);
create index if not exists thdmx_thdid on thdmx (thdid);
create index if not exists shd_fhdid on shd (fhdid);
create index if not exists fhd_thsqdid on fhd (thsqdid);
-- Every report joins its lines to the products by code.
create index if not exists cp_bm on cp (bm);
