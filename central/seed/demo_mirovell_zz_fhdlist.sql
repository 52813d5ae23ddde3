-- Demo receipts and returns of the head office (0) and the outside warehouse (100) this month, each with
-- its red reversal of the same goods, so the demo stock stays as it is.
insert into shd (id, bm, lx, rq, ny, zdrq, did, did2, zdrid, bz, hzbz, slsum, jesum)
  values ('40901', 'ZB-SHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '901', 1, datetime(ora_sysdate(), 'start of month', '+1 day'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month', '+1 day'), '0', '1', '1', '外库调回', 0, 1, 1280),
         ('40902', 'ZB-SHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '902', 1, datetime(ora_sysdate(), 'start of month', '+1 day'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month', '+1 day'), '0', '1', '1', '外库调回冲红', 1, -1, -1280),
         ('40903', 'WK01-SHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '901', 1, datetime(ora_sysdate(), 'start of month', '+1 day'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month', '+1 day'), '100', '0', '3', '总部补货', 0, 1, 860.5),
         ('40904', 'WK01-SHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '902', 1, datetime(ora_sysdate(), 'start of month', '+1 day'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month', '+1 day'), '100', '0', '3', '总部补货冲红', 1, -1, -860.5),
         ('40905', 'ZB-XSTH' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '901', 2, datetime(ora_sysdate(), 'start of month', '+1 day'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month', '+1 day'), '0', '201', '1', '包装破损退回', 0, 1, 1024),
         ('40906', 'ZB-XSTH' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '902', 2, datetime(ora_sysdate(), 'start of month', '+1 day'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month', '+1 day'), '0', '201', '1', '包装破损退回冲红', 1, -1, -1024),
         ('40907', 'WK01-XSTH' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '901', 2, datetime(ora_sysdate(), 'start of month', '+1 day'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month', '+1 day'), '100', '200', '3', '型号不符退回', 0, 1, 757.24),
         ('40908', 'WK01-XSTH' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '902', 2, datetime(ora_sysdate(), 'start of month', '+1 day'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month', '+1 day'), '100', '200', '3', '型号不符退回冲红', 1, -1, -757.24);
insert into shdmx (id, shdid, ndyf, did, did2, xh, ckid, cpbm, ph, scrq, yxq, sl, jg, ssjg, lx)
  values ('40911', '40901', cast(strftime('%Y%m', ora_sysdate()) as integer), '0', '1', 1, '10', 'S1001', 'P2401', '2024-01-05', '2029-01-04', 1, 1280, 1280, 1),
         ('40912', '40902', cast(strftime('%Y%m', ora_sysdate()) as integer), '0', '1', 1, '10', 'S1001', 'P2401', '2024-01-05', '2029-01-04', -1, 1280, 1280, 1),
         ('40913', '40903', cast(strftime('%Y%m', ora_sysdate()) as integer), '100', '0', 1, '11', 'S1002', 'P2402', '2024-02-01', '2029-01-31', 1, 860.5, 860.5, 1),
         ('40914', '40904', cast(strftime('%Y%m', ora_sysdate()) as integer), '100', '0', 1, '11', 'S1002', 'P2402', '2024-02-01', '2029-01-31', -1, 860.5, 860.5, 1),
         ('40915', '40905', cast(strftime('%Y%m', ora_sysdate()) as integer), '0', '201', 1, '10', 'S1001', 'P2401', '2024-01-05', '2029-01-04', 1, 1280, 1024, 2),
         ('40916', '40906', cast(strftime('%Y%m', ora_sysdate()) as integer), '0', '201', 1, '10', 'S1001', 'P2401', '2024-01-05', '2029-01-04', -1, 1280, 1024, 2),
         ('40917', '40907', cast(strftime('%Y%m', ora_sysdate()) as integer), '100', '200', 1, '11', 'S1002', 'P2402', '2024-02-01', '2029-01-31', 1, 860.5, 757.24, 2),
         ('40918', '40908', cast(strftime('%Y%m', ora_sysdate()) as integer), '100', '200', 1, '11', 'S1002', 'P2402', '2024-02-01', '2029-01-31', -1, 860.5, 757.24, 2);
