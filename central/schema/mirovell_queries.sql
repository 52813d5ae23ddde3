-- Document reports: the quantity of each product of an order that was shipped from the factory direct
-- (zzsl), per order number and product code.
create table dd_zzfh (
  ddbm VARCHAR2(50) not null,
  cpbm VARCHAR2(50) not null,
  zzsl NUMBER(12)
);
create index dd_zzfh_ddbm on dd_zzfh (ddbm, cpbm);

-- A company's money position as the shipping-quota query reads it: receivable, whether shipments are
-- released despite it (1 = yes), and the quota it may still ship.
alter table dealer add column ysk NUMERIC;
alter table dealer add column sffx NUMERIC default 0;
alter table dealer add column fhed NUMERIC;
insert or replace into oracle_columns values ('dealer', 'ysk', 451, 'number', 0, 14, 2, 0);
insert or replace into oracle_columns values ('dealer', 'sffx', 452, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dealer', 'fhed', 453, 'number', 0, 14, 2, 0);
