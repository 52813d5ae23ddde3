-- Demo register of inspection-report files (the files themselves are uploaded into the file store).
-- S1002 / P2402 has no report file registered.
insert into zjbg (id, khao, ph, cpbm, mc, jyy, jyrq, filename, file_path, tybz)
  values ('1', 'KH-S1001-01', 'P2401', 'S1001', '脊柱椎弓根螺钉', '张检验', '2024-01-04 00:00:00', 'KH-S1001-01.pdf', 'D:\QXRT_UPLOADS\zjbg\KH-S1001-01.pdf', 0);
insert into zjbg (id, khao, ph, cpbm, mc, jyy, jyrq, filename, file_path, tybz)
  values ('2', 'KH-S1002-01', 'P2402', 'S1002', '脊柱连接棒', '张检验', '2024-01-31 00:00:00', 'KH-S1002-01.pdf', null, 0);
