-- Demo receiving-side documents and a sales note of the distribution dealer FXS60 (260), dated the first of
-- the server's month, so the stock of the other demo companies stays as their seeds made it:
--   a receipt without a source shipment (barcode-imported lines, priced) into FXS60's own warehouse,
--   a shipment of it to hospital 5001, returned to stock in part (return note) and the rest confirmed as
--   sold (sales note with its line tied to the shipment line).
-- Ids 21001-21999.

insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('21099', '260', '999', '南京管理员', 'DA47AC1BE56B976E4FE22A7BC1577FD3', '1', 0);
insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('260CK', '260', 'NJ01', 'NJ', '南京主仓', 0, '0', '0', 0, 0);

insert into shd (id, bm, lx, rq, ny, zdrq, did, did2, zdrid, bz, ysry, slsum, jesum)
  values ('21001', 'FXS60-SHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 1, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '260', '0', '21099', '按条码导入', '周验收', 5, 5440);
insert into shdmx (id, shdid, ndyf, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, lx)
  values ('21002', '21001', cast(strftime('%Y%m', ora_sysdate()) as integer), '260', '0', 1, '260CK', 'S1001', 'P2401', 'SN0001', '6901001000011', '2024-01-05', '2029-01-04', 5, 1280, 1088, 1);

insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, rrsj, bz, hzbz, yhbz, slsum, jesum, yyid, fkdid, fkrq, fkny, fkdbm, fkslsum, xsqrbz, xsqrsj, xsny, xsdid, xsdbm, xsslsum)
  values ('21011', 'FXS60-FHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 2, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), '260', '5001', '21099', datetime(ora_sysdate(), 'start of month'), datetime(ora_sysdate(), 'start of month'),
          '手术备货', 0, 0, 3, 3840, '5001', '21021', datetime(ora_sysdate(), 'start of month'), cast(strftime('%Y%m', ora_sysdate()) as integer),
          'FXS60-FKD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 1, 1, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), '21031', 'XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 2);
insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, xyjg, pp, lx, fksl, xssl)
  values ('21012', cast(strftime('%Y%m', ora_sysdate()) as integer), '21011', '260', '5001', 1, '260CK', 'S1001', 'P2401', 'SN0001', '6901001000011', '2024-01-05', '2029-01-04', 3, 1280, 1280, 1280, 'Belmira', 2, 1, 2);

insert into shd (id, bm, lx, rq, ny, zdrq, did, did2, zdrid, fhdid, fhdbm, bz, slsum, jesum, fhdlx)
  values ('21021', 'FXS60-FKD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 3, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '260', '5001', '21099', '21011',
          'FXS60-FHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', '未用返库', 1, 1280, 2);
insert into shdmx (id, shdid, ndyf, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, fhdid, fhdmxid, lx)
  values ('21022', '21021', cast(strftime('%Y%m', ora_sysdate()) as integer), '260', '5001', 1, '260CK', 'S1001', 'P2401', 'SN0001', '6901001000011', '2024-01-05', '2029-01-04', 1, 1280, 1280, '21011', '21012', 3);

insert into xsd (id, bm, lx, rq, ny, zdrq, did, did2, zdrid, bz, yyid, fhdid, fhdbm, ssts, slsum, jesum, hzbz)
  values ('21031', 'XSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 2, datetime(ora_sysdate(), 'start of month'),
          cast(strftime('%Y%m', ora_sysdate()) as integer), datetime(ora_sysdate(), 'start of month'), '260', '5001', '21099', '手术使用', '5001', '21011',
          'FXS60-FHD' || strftime('%Y%m%d', ora_sysdate(), 'start of month') || '001', 1, 2, 2560, 0);
insert into xsdmx (id, xsdid, ndyf, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, fhdid, fhdmxid, lx, btsl)
  values ('21032', '21031', cast(strftime('%Y%m', ora_sysdate()) as integer), '260', '5001', 1, '260CK', 'S1001', 'P2401', 'SN0001', '6901001000011', '2024-01-05', '2029-01-04', 2, 1280, 1280, '21011', '21012', 2, 0);

insert into kczl_req (id, did, reqtime) values ('S260', '260', ora_sysdate());
