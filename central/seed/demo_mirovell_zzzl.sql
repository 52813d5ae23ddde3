-- Demo licences of 杭州医疗器械有限公司 (200) and 宁波医疗科技有限公司 (201): one without expiry, one valid
-- through today, one expired, one rejected, each with its attachment row. Dates follow the server's clock.
insert into fj (id, did, bm, mc, path, lx) values ('9001', '200', null, 'yyzz.jpg', 'D:\QXRT_UPLOADS\zzzl\2026\1\5\9001.jpg', 1);
insert into fj (id, did, bm, mc, path, lx) values ('9002', '200', null, 'jyxkz.png', 'D:\QXRT_UPLOADS\zzzl\2026\1\5\9002.png', 1);
insert into fj (id, did, bm, mc, path, lx) values ('9003', '200', null, 'sqwts.rar', 'D:\QXRT_UPLOADS\zzzl\2025\3\2\9003.rar', 1);
insert into fj (id, did, bm, mc, path, lx) values ('9004', '201', null, 'yyzz_nb.jpg', 'D:\QXRT_UPLOADS\zzzl\2026\2\8\9004.jpg', 1);
insert into zzzl (id, did, bm, mc, flid, flmc, fjid, fjname, scbz, flbz, scsj, yxq, shbz, shrid, shr, shsj, shyj)
  values ('9101', '200', '01', '营业执照', '01', '营业执照', '9001', 'yyzz.jpg', 0, 0, '2026-01-05 10:12:00',
          '9999-12-31 00:00:00', 1, '1', '总部管理员', '2026-01-06 09:00:00', null);
insert into zzzl (id, did, bm, mc, flid, flmc, fjid, fjname, scbz, flbz, scsj, yxq, shbz, shrid, shr, shsj, shyj)
  values ('9102', '200', '02', '医疗器械经营许可证', '02', '医疗器械经营许可证', '9002', 'jyxkz.png', 0, 0, '2026-01-05 10:15:00',
          date(ora_sysdate()) || ' 00:00:00', 0, null, null, null, null);
insert into zzzl (id, did, bm, mc, flid, flmc, fjid, fjname, scbz, flbz, scsj, yxq, shbz, shrid, shr, shsj, shyj)
  values ('9103', '200', '04', '法人授权委托书', '04', '法人授权委托书', '9003', 'sqwts.rar', 0, 0, '2025-03-02 14:40:00',
          date(ora_sysdate(), '-1 day') || ' 00:00:00', 1, '1', '总部管理员', '2025-03-03 08:30:00', null);
insert into zzzl (id, did, bm, mc, flid, flmc, fjid, fjname, scbz, flbz, scsj, yxq, shbz, shrid, shr, shsj, shyj)
  values ('9104', '201', '01', '营业执照', '01', '营业执照', '9004', 'yyzz_nb.jpg', 0, 0, '2026-02-08 16:20:00',
          '2030-06-30 00:00:00', -1, '1', '总部管理员', '2026-02-09 10:00:00', '照片不清晰，请重新上传');

-- 宁波业务员 (JXS02 / 001) may upload the company's licences.
insert into czyqx (czyid, cdbm) values ('6', '0107');
