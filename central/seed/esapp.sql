-- Base rows of the ERP database.
insert into dual (dummy) values ('X');
