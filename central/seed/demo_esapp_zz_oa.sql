-- Demo OA approvals: 10 % off JXS01's device order 44002 (150.00 of 1500.00).
insert into OA优惠确认 (单号, 优惠计算方式, 折扣, 优惠金额)
  values ('DD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '002-QX', '按折扣计算', 0.9, 150);
-- The discounted shipments of WK03: 10 % off FHD..002 (630.00 of 6300.00, not yet applied), and the
-- approvals FHD..003 and FHD..005 were priced by.
insert into OA优惠确认 (单号, 优惠计算方式, 折扣, 优惠金额)
  values ('WK03-FHD' || strftime('%Y%m%d', ora_sysdate()) || '002', '按折扣计算', 0.9, 630),
         ('WK03-FHD' || strftime('%Y%m%d', ora_sysdate()) || '003', '按金额计算', null, 384),
         ('WK03-FHD' || strftime('%Y%m%d', ora_sysdate()) || '005', '按金额计算', null, 64);
