-- Demo receivables, relative to the server's month M. Codes without "WK": JXS01 may ship, JXS02 is over its
-- amount, JXS60 has nothing left. Codes with "WK" (dealers supplied by outside warehouse WK01): statements of
-- month M-2 (in force since M-1), of M-1 (in force since the first of M, the newest in force) and of M (in
-- force only next month); WKJXS61 owes 8000 on the M-1 statement, paid 3000 on goods after it (a deposit and
-- a payment inside M-1 do not count) and has 2000 temporary credit: 3000 still owed, refused; WKJXS62 owes
-- 5000 but is released (放行 "是").

insert into 经销商可发货额合并 (cno, 可申请额, 临时额度) values ('JXS01', 50000, 0);
insert into 经销商可发货额合并 (cno, 可申请额, 临时额度) values ('JXS02', -1200, 0);
insert into 经销商可发货额合并 (cno, 可申请额, 临时额度) values ('JXS60', 0, 0);
insert into 经销商可发货额合并 (cno, 可申请额, 临时额度) values ('WKJXS61', 0, 2000);
insert into 经销商可发货额合并 (cno, 可申请额, 临时额度) values ('WKJXS62', 0, 0);

insert into 外库调货经销商月结表_主表 (ExcelServerRCID, 年月, 生效日期) values ('YJ1', datetime(ora_sysdate(), 'start of month', '-1 month', '-1 day'), datetime(ora_sysdate(), 'start of month', '-1 month'));
insert into 外库调货经销商月结表_主表 (ExcelServerRCID, 年月, 生效日期) values ('YJ2', datetime(ora_sysdate(), 'start of month', '-1 day'), datetime(ora_sysdate(), 'start of month'));
insert into 外库调货经销商月结表_主表 (ExcelServerRCID, 年月, 生效日期) values ('YJ3', datetime(ora_sysdate(), 'start of month', '+1 month', '-1 day'), datetime(ora_sysdate(), 'start of month', '+1 month'));
insert into 外库调货经销商月结表_明细 (ExcelServerRCID, 调货经销商编号, 期末应收, 放行) values ('YJ1', 'WKJXS61', 1000, '是');
insert into 外库调货经销商月结表_明细 (ExcelServerRCID, 调货经销商编号, 期末应收, 放行) values ('YJ1', 'WKJXS62', 900, '否');
insert into 外库调货经销商月结表_明细 (ExcelServerRCID, 调货经销商编号, 期末应收, 放行) values ('YJ2', 'WKJXS61', 8000, '否');
insert into 外库调货经销商月结表_明细 (ExcelServerRCID, 调货经销商编号, 期末应收, 放行) values ('YJ2', 'WKJXS62', 5000, ' 是 ');
insert into 外库调货经销商月结表_明细 (ExcelServerRCID, 调货经销商编号, 期末应收, 放行) values ('YJ3', 'WKJXS61', 0, '是');

insert into 内销收款单_主表 (ExcelServerRCID, 日期) values ('SK1', datetime(ora_sysdate(), 'start of month', '-10 days'));
insert into 内销收款单_主表 (ExcelServerRCID, 日期) values ('SK2', datetime(ora_sysdate(), 'start of month', '+12 hours'));
insert into 内销收款单_明细 (ExcelServerRCID, 收款类别, 调货商编号, 收款金额) values ('SK1', '货款', 'WKJXS61', 700);
insert into 内销收款单_明细 (ExcelServerRCID, 收款类别, 调货商编号, 收款金额) values ('SK2', '货款', 'WKJXS61', 3000);
insert into 内销收款单_明细 (ExcelServerRCID, 收款类别, 调货商编号, 收款金额) values ('SK2', '保证金', 'WKJXS61', 500);
