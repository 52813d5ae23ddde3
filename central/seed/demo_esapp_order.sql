-- Demo base-stock quotas: JXS01 has 30000 in force and 5000 of an agreement that ran out.

insert into 基础库存额度 (ExcelServerRCID, 经销商编号, 本年度新增基础库存额度, 协议额度到期日期)
  values ('Q1', 'JXS01', 30000, '2099-12-31 00:00:00');
insert into 基础库存额度 (ExcelServerRCID, 经销商编号, 本年度新增基础库存额度, 协议额度到期日期)
  values ('Q2', 'JXS01', 5000, '2020-12-31 00:00:00');
