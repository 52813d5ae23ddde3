-- Ordering: the names of the order states and categories.
insert into ztlx (id, lx, z, mc, xh) values ('2301', '订单状态', '0', '新订单', 1);
insert into ztlx (id, lx, z, mc, xh) values ('2302', '订单状态', '1', '已审核', 2);
insert into ztlx (id, lx, z, mc, xh) values ('2303', '订单状态', '2', '已受理', 3);
insert into ztlx (id, lx, z, mc, xh) values ('2304', '订单状态', '3', '已发货', 4);
insert into ztlx (id, lx, z, mc, xh) values ('2311', '订单类别', '0', '普通订单', 1);
insert into ztlx (id, lx, z, mc, xh) values ('2312', '订单类别', '1', '返利订单', 2);
insert into ztlx (id, lx, z, mc, xh) values ('2313', '订单类别', '2', '基础库存订单', 3);
