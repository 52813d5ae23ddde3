-- Ordering: the service package of a detail line, so the detail view shows package lines as the entered
-- view does.

alter table ddmx add column fwbid TEXT;
insert or replace into oracle_columns values ('ddmx', 'fwbid', 409, 'text', 20, 0, 0, 0);
