-- ERP database (SQL Server dialect on the wire): the look-ups the client makes there.
create table dual (dummy VARCHAR2(1));

create table inventory (
  cinvcode VARCHAR2(50) not null primary key,
  cinvname VARCHAR2(200),
  cinvstd VARCHAR2(100),
  iquantity NUMBER(12)
);
