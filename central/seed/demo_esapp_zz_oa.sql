-- Demo OA approvals: 10 % off JXS01's device order 44002 (150.00 of 1500.00).
insert into OA优惠确认 (单号, 优惠计算方式, 折扣, 优惠金额)
  values ('DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002-QX', '按折扣计算', 0.9, 150);
