-- Sales notes of the month for the sales reports: the head office's to a dealer, WK01's to a hospital and to
-- a dealer with the hospital of the sale. Sales notes move no stock.
insert into xsd (id, bm, lx, rq, ny, zdrq, did, did2, bz, yyid, fhdid, fhdbm, slsum, jesum, hzbz)
  values ('47001', '0-XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '901', 1, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '0', '200', '寄售结算', null, null, null, 2, 2560, 0);
insert into xsdmx (id, xsdid, ndyf, did, did2, xh, ckid, cpbm, ph, scrq, yxq, sl, jg, ssjg, xyjg, lx)
  values ('47011', '47001', cast(strftime('%Y%m', ora_sysdate()) as integer), '0', '200', 1, '10', 'S1001', 'P2401', '2024-01-05', '2029-01-04', 2, 1280, 1280, 1200, 1);
insert into xsd (id, bm, lx, rq, ny, zdrq, did, did2, bz, yyid, fhdid, fhdbm, slsum, jesum, hzbz)
  values ('47002', 'WK01-XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '901', 2, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '100', '5001', '手术使用', '5001', null, null, 1, 860.5, 0);
insert into xsdmx (id, xsdid, ndyf, did, did2, xh, ckid, cpbm, ph, scrq, yxq, sl, jg, ssjg, xyjg, lx)
  values ('47012', '47002', cast(strftime('%Y%m', ora_sysdate()) as integer), '100', '5001', 1, '11', 'S1002', 'P2402', '2024-02-01', '2029-01-31', 1, 860.5, 860.5, 860.5, 2);
insert into xsd (id, bm, lx, rq, ny, zdrq, did, did2, bz, yyid, fhdid, fhdbm, slsum, jesum, hzbz)
  values ('47003', 'WK01-XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '902', 1, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '100', '200', '跟台销售', '5001', null, null, 2, 1514.48, 0);
insert into xsdmx (id, xsdid, ndyf, did, did2, xh, ckid, cpbm, ph, scrq, yxq, sl, jg, ssjg, xyjg, lx)
  values ('47013', '47003', cast(strftime('%Y%m', ora_sysdate()) as integer), '100', '200', 1, '11', 'S1002', 'P2402', '2024-02-01', '2029-01-31', 2, 860.5, 757.24, 757.24, 1);
