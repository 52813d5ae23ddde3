-- Demo surgery registrations (ids 43001-43999), dated the first of the server's month: sales notes of the
-- head office (to a hospital) and of the outside warehouse WK01 (to a dealer, with the hospital on the note)
-- with open quantities left, registrations of part of them, and a registration without a hospital id.
-- Sales notes move no stock.

insert into xsd (id, bm, lx, rq, ny, zdrq, did, did2, zdrid, bz, yyid, ssts, slsum, jesum, hzbz)
  values ('43001', 'XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '901', 2, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '0', '5001', '1', '手术使用', '5001', 1, 7, 11100, 0);
insert into xsdmx (id, xsdid, ndyf, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, lx, btsl)
  values ('43002', '43001', cast(strftime('%Y%m', ora_sysdate()) as integer), '0', '5001', 1, '10', 'S1001', 'P2401', 'SN0001', '6901001000011', '2024-01-05', '2029-01-04', 5, 1280, 1280, 2, 3);
insert into xsdmx (id, xsdid, ndyf, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, lx, btsl)
  values ('43003', '43001', cast(strftime('%Y%m', ora_sysdate()) as integer), '0', '5001', 2, '10', 'B2001', 'B2405', 'SN1001', '6902001000019', '2024-05-10', '2029-05-09', 2, 2350, 2350, 2, 0);

insert into btb (id, did, rq, zdrid, zdrq, bm, bz, yyid, yy, ysid, ys, br, fhdid, fhdbm, zyh, fphm)
  values ('43011', '0', datetime(ora_sysdate(), 'start of month'), '1', datetime(ora_sysdate(), 'start of month'),
          'BT' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '901', '腰椎手术', '5001', '浙江省人民医院', '8651', '黄军', '王建国',
          '43001', 'XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '901', 'ZY20261201', 'FP0001');
insert into btbmx (id, btid, did, xh, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, je, fhdid, fhdmxid, fhzbid)
  values ('43012', '43011', '0', 1, 'S1001', 'P2401', 'SN0001', '6901001000011', '2024-01-05', '2029-01-04', 3, 1280, 3840, '43001', '43002', '0');

insert into btb (id, did, rq, zdrid, zdrq, bm, bz, yy, ys, br, zyh)
  values ('43013', '0', datetime(ora_sysdate(), 'start of month'), '1', datetime(ora_sysdate(), 'start of month'),
          'BT' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '902', '医院待核实', '城东骨科医院', '周医生', '李明', 'ZY20261202');
insert into btbmx (id, btid, did, xh, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, je, fhzbid)
  values ('43014', '43013', '0', 1, 'C3001', 'C2406', '/', '6903001000018', '2024-06-01', '2029-05-31', 2, 320, 640, '0');

insert into xsd (id, bm, lx, rq, ny, zdrq, did, did2, zdrid, bz, yyid, ssts, slsum, jesum, hzbz)
  values ('43021', 'WK01-XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '901', 1, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '100', '200', '3', '经销商手术', '5002', 1, 4, 3442, 0);
insert into xsdmx (id, xsdid, ndyf, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, lx, btsl)
  values ('43022', '43021', cast(strftime('%Y%m', ora_sysdate()) as integer), '100', '200', 1, '11', 'S1002', 'P2402', '/', '6901002000010', '2024-02-01', '2029-01-31', 4, 860.5, 860.5, 1, 1);

insert into btb (id, did, rq, zdrid, zdrq, bm, bz, yyid, yy, ys, br, fhdid, fhdbm, zyh)
  values ('43031', '100', datetime(ora_sysdate(), 'start of month'), '3', datetime(ora_sysdate(), 'start of month'),
          'BT' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '903', '', '5002', '宁波市第一医院', '陈医生', '赵敏',
          '43021', 'WK01-XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '901', 'NB20261201');
insert into btbmx (id, btid, did, xh, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, je, fhdid, fhdmxid, fhzbid)
  values ('43032', '43031', '100', 1, 'S1002', 'P2402', '/', '6901002000010', '2024-02-01', '2029-01-31', 1, 860.5, 860.5, '43021', '43022', '0');
