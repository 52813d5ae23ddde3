-- Base rows of the ordering-platform database.
insert into dual (dummy) values ('X');
