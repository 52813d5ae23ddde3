-- Demo fee-settlement sheets (ids 9601-9699): JXS01's sheets in every review state (one deleted), WK01's
-- reviewed and new sheets, their follow-up, promotion and allocation rows, the head office's invoice prices,
-- and a region "983" whose dealers' promotion services are worth 500. No stock moves.
insert into qy (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz) values ('983', '0', '983', 'XN', '西南区', 1, '621', '0.621', 0);

update dealer set fws = '杭州医疗服务有限公司', fws2 = '浙江康达服务有限公司', fwfl = 10 where id = '200';
update dealer set qyid = '983', fws = '华东医疗服务有限公司', fws2 = '上海优服服务有限公司', fws3 = '南京安达服务有限公司',
                  fwfl = 12 where id = '100';

insert into kpjg (did, yyid, yymc, cpbm, jg) values ('0', '7001', '浙大附属第二医院', 'S1001', 1680);
insert into kpjg (did, yyid, yymc, cpbm, jg) values ('0', '7001', '浙大附属第二医院', 'S1002', 1120);
insert into kpjg (did, yyid, yymc, cpbm, jg) values ('0', '7002', '杭州市第一人民医院', 'S1001', 1650);
insert into kpjg (did, yyid, yymc, cpbm, jg) values ('0', '7002', '杭州市第一人民医院', 'B2001', 2980);
insert into kpjg (did, yyid, yymc, cpbm, jg) values ('0', '7003', '江苏省人民医院', 'C3001', 420);

insert into fyjs (id, did, rq, bm, czyid, czymc, czrq, scbz, shzt, shrq, shrid, shr, shyj, fws, fwqj, kpje, khdj, cj, fwfl,
                  bqfwf, sqjy, bqkp, bqjy)
  values ('9601', '200', '2026-11-10 00:00:00', 'JXS01-26-11-01', '4', '杭州管理员', '2026-11-10 09:00:00', 0, 2,
          '2026-11-20 10:00:00', '1', '管理员', '审核通过', '杭州医疗服务有限公司', '2026年10月', 33600, 25600, 8000, 10,
          800, 0, 600, 200);
insert into fyjs (id, did, rq, bm, czyid, czymc, czrq, scbz, shzt, fws, fwqj, kpje, khdj, cj, fwfl, bqfwf, sqjy, bqkp, bqjy)
  values ('9602', '200', '2026-12-03 00:00:00', 'JXS01-26-12-01', '4', '杭州管理员', '2026-12-03 09:00:00', 0, 0,
          '杭州医疗服务有限公司', '2026年11月', 6130, 4481.4, 1648.6, 10, 164.86, 200, 1010, -645.14);
insert into fyjs (id, did, rq, bm, czyid, czymc, czrq, scbz, shzt, fws, fwqj)
  values ('9603', '200', '2026-12-08 00:00:00', 'JXS01-26-12-02', '4', '杭州管理员', '2026-12-08 09:00:00', 0, 1,
          '杭州医疗服务有限公司', '2026年11月');
insert into fyjs (id, did, rq, bm, czyid, czymc, czrq, scbz, shzt, shrq, shrid, shr, shyj, fws, fwqj)
  values ('9604', '200', '2026-12-09 00:00:00', 'JXS01-26-12-03', '4', '杭州管理员', '2026-12-09 09:00:00', 0, -1,
          '2026-12-10 11:00:00', '1', '管理员', '审核不通过，退回修改', '浙江康达服务有限公司', '2026年11月');
insert into fyjs (id, did, rq, bm, czyid, czymc, czrq, scbz, shzt, fws, fwqj, kpje, khdj, cj, fwfl, bqfwf, sqjy, bqkp, bqjy)
  values ('9605', '200', '2026-12-10 00:00:00', 'JXS01-26-12-04', '4', '杭州管理员', '2026-12-10 09:00:00', 1, 0,
          '杭州医疗服务有限公司', '2026年11月', 1000, 800, 200, 10, 20, 0, 0, 20);
insert into fyjs (id, did, rq, bm, czyid, czymc, czrq, scbz, shzt, shrq, shrid, shr, shyj, fws, fwqj, kpje, khdj, cj, fwfl,
                  bqfwf, sqjy, bqkp, bqjy)
  values ('9606', '100', '2026-12-05 00:00:00', 'WK01-26-12-01', '3', '华东外库管理员', '2026-12-05 09:00:00', 0, 2,
          '2026-12-12 15:00:00', '1', '管理员', '审核通过', '华东医疗服务有限公司', '2026年11月', 5960, 4600, 1360, 12,
          163.2, 0, 660, -496.8);
insert into fyjs (id, did, rq, bm, czyid, czymc, czrq, scbz, fws, fwqj)
  values ('9607', '100', '2026-12-11 00:00:00', 'WK01-26-12-02', '3', '华东外库管理员', '2026-12-11 09:00:00', 0,
          '上海优服服务有限公司', '2026年12月');

insert into ssgtmx (id, did, jsid, ssrq, yyid, yymc, br, ywssry, gtfwry, zyh, cpbm, ph, cply, sl, sfzs, jg, je, kpjg, kpje, ce)
  values ('9611', '200', '9602', '2026-11-12 00:00:00', '7001', '浙大附属第二医院', '张三', '李明', '王刚', 'ZY1001', 'S1001',
          'P2401', '总仓', 2, '否', 1280, 2560, 1680, 3360, 800);
insert into ssgtmx (id, did, jsid, ssrq, yyid, yymc, br, ywssry, gtfwry, zyh, cpbm, ph, cply, sl, sfzs, jg, je, kpjg, kpje, ce)
  values ('9612', '200', '9602', '2026-11-12 00:00:00', '7001', '浙大附属第二医院', '张三', '李明', '王刚', 'ZY1001', 'S1002',
          'P2402', '总仓', 1, '否', 860.5, 860.5, 1120, 1120, 259.5);
insert into ssgtmx (id, did, jsid, ssrq, yyid, yymc, br, ywssry, gtfwry, zyh, cpbm, ph, cply, sl, sfzs, jg, je, kpjg, kpje, ce)
  values ('9613', '200', '9602', '2026-11-20 00:00:00', '7002', '杭州市第一人民医院', '李四', '李明', '赵强', 'ZY2002', 'S1001',
          'P2401', '外库', 1, '否', 1060.9, 1060.9, 1650, 1650, 589.1);
insert into ssgtmx (id, did, jsid, ssrq, yyid, yymc, br, ywssry, gtfwry, zyh, cpbm, ph, cply, sl, sfzs, jg, je, kpjg, kpje, ce)
  values ('9614', '200', '9602', '2026-11-20 00:00:00', '7002', '杭州市第一人民医院', '李四', '李明', '赵强', 'ZY2002', 'C3001',
          'C2406', '总仓', 1, '是', 0, 0, 0, 0, 0);
insert into ssgtmx (id, did, jsid, ssrq, yyid, yymc, br, ywssry, gtfwry, zyh, cpbm, ph, cply, sl, sfzs, jg, je, kpjg, kpje, ce)
  values ('9615', '100', '9606', '2026-11-18 00:00:00', '7002', '杭州市第一人民医院', '王五', '周杰', '孙立', 'ZY3003', 'B2001',
          'B2405', '总仓', 2, '否', 2300, 4600, 2980, 5960, 1360);

insert into tgfwmx (id, did, jsid, rq, tgry, fwdx, fwnr, je) values ('9651', '200', '9602', '2026-11-15', '李明', '浙大附属第二医院骨科', '新产品学术推广会', 300);
insert into tgfwmx (id, did, jsid, rq, tgry, fwdx, fwnr, je) values ('9652', '200', '9601', '2026-10-18', '李明', '杭州市第一人民医院', '手术技术培训', 300);
insert into tgfwmx (id, did, jsid, rq, tgry, fwdx, fwnr, je) values ('9653', '100', '9606', '2026-11-21', '周杰', '杭州市第一人民医院骨科', '产品使用培训', 500);

insert into fyft (id, did, jsid, br, yyid, yymc, dyzx_kh, dyzx_jp, tgfw, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf, hj, sshj, sfxj, xh)
  values ('9671', '200', '9602', '张三', '7001', '浙大附属第二医院', 0, 0, 0, 50, 50, 30, 100, 30, 30, 290, 1059.5, 0, 1);
insert into fyft (id, did, jsid, br, yyid, yymc, dyzx_kh, dyzx_jp, tgfw, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf, hj, sshj, sfxj, xh)
  values ('9672', '200', '9602', '李四', '7002', '杭州市第一人民医院', 0, 0, 0, 80, 50, 30, 150, 50, 30, 390, 589.1, 0, 2);
insert into fyft (id, did, jsid, br, dyzx_kh, dyzx_jp, tgfw, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf, hj, sshj, sfxj, xh)
  values ('9673', '200', '9602', '小计', 20, 10, 300, 130, 100, 60, 250, 80, 60, 1010, 0, 1, 9999);
insert into fyft (id, did, jsid, br, dyzx_kh, dyzx_jp, tgfw, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf, hj, sshj, sfxj, xh)
  values ('9674', '200', '9601', '小计', 0, 0, 300, 100, 50, 0, 150, 0, 0, 600, 0, 1, 9999);
insert into fyft (id, did, jsid, br, dyzx_kh, dyzx_jp, tgfw, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf, hj, sshj, sfxj, xh)
  values ('9675', '200', '9605', '小计', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 9999);
insert into fyft (id, did, jsid, br, yyid, yymc, dyzx_kh, dyzx_jp, tgfw, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf, hj, sshj, sfxj, xh)
  values ('9676', '100', '9606', '王五', '7002', '杭州市第一人民医院', 0, 0, 0, 30, 0, 0, 100, 30, 0, 160, 1360, 0, 1);
insert into fyft (id, did, jsid, br, dyzx_kh, dyzx_jp, tgfw, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf, hj, sshj, sfxj, xh)
  values ('9677', '100', '9606', '小计', 0, 0, 500, 30, 0, 0, 100, 30, 0, 660, 0, 1, 9999);
