-- Demo ABC classes with the products' classes and JXS01's discounts, ABC price entries, and one trauma and
-- one spine purchase-price class with their price lists.
insert into abc (bm, mc, bz) values ('01', 'A', '高值耗材');
insert into abc (bm, mc, bz) values ('02', 'B', '常规耗材');
insert into abc (bm, mc, bz) values ('03', 'C', '工具器械');

insert into cpabc (cpbm, abc) values ('S1001', 'A');
insert into cpabc (cpbm, abc) values ('S1002', 'A');
insert into cpabc (cpbm, abc) values ('B2001', 'B');
insert into cpabc (cpbm, abc) values ('C3001', 'B');
insert into cpabc (cpbm, abc) values ('A5001', 'C');
insert into cpabc (cpbm, abc) values ('K6001', null);

insert into dealer_abczk (did, abc, zk, dszk) values ('200', 'A', 0.85, 0.85);
insert into dealer_abczk (did, abc, zk, dszk) values ('200', 'B', 0.9, 0.9);
insert into dealer_abczk2 (did, abc, zk, dszk) values ('200', 'A', 0.88, 0.88);

insert into cpabcjg (id, bm, mc, abc, zk) values ('7401', 'JG01', '高值类标准价', 'A', 0.85);
insert into cpabcjg (id, bm, mc, abc, zk) values ('7402', 'JG02', '常规类标准价', 'B', 0.9);

insert into dcjg (id, bm, mc) values ('7501', 'CS01', '创伤带采一类');
insert into dcjg (id, bm, mc) values ('7502', 'CS02', '创伤带采二类');
insert into dcjg2 (id, bm, mc) values ('7511', 'JZ01', '脊柱带采一类');

insert into dcjgmx (jgid, cpbm, jg) values ('7501', 'B2001', 2100);
insert into dcjgmx (jgid, cpbm, jg) values ('7501', 'C3001', 280);
insert into dcjgmx (jgid, cpbm, jg) values ('7502', 'B2001', 2000);
insert into dcjg2mx (jgid, cpbm, jg) values ('7511', 'S1001', 1150);
insert into dcjg2mx (jgid, cpbm, jg) values ('7511', 'S1002', 780);
