-- Demo quality records, dated in the server's month; nothing here moves stock. Ids 42001-42999.
--   WK01 (100) keeps a record of goods the head office sent; its restock 20306 stays open for acceptance
--   the head office (0) keeps an acceptance record of goods WK01 sent back, without a shipment
--   maintenance records of WK01 and of the head office; a few rows in each record book of ZIVAR

insert into ysd (id, bm, did, did2, rq, zdrq, dhrq, zdrid, ysry, bmid, ryid)
  values ('42001', 'YSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month', '+1 day') || '001', '100', '0',
          datetime(ora_sysdate(), 'start of month', '+1 day'), datetime(ora_sysdate(), 'start of month', '+1 day'),
          datetime(ora_sysdate(), 'start of month'), '3', '钱磊', '8631', '8634');
insert into ysdmx (id, ysdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, fhdid, fhdmxid,
                   baoz, wg, hgz, ysjg, hgsl, bhgsl, bhgsx, czcs, scqy)
  values ('42011', '42001', '100', '0', 1, '11', 'S1001', 'P2401', null, null, '2024-01-05', '2029-01-04', 4, 1280, 1280, null, null,
          '合格', '合格', '合格', '合格', 4, 0, '无', '无', '');

insert into ysd (id, bm, did, did2, rq, zdrq, dhrq, zdrid, ysry)
  values ('42002', 'YSD' || strftime('%Y%m%d', ora_sysdate(), 'start of month', '+2 days') || '001', '0', '100',
          datetime(ora_sysdate(), 'start of month', '+2 days'), datetime(ora_sysdate(), 'start of month', '+2 days'),
          datetime(ora_sysdate(), 'start of month', '+1 day'), '1', '质检员');
insert into ysdmx (id, ysdid, did, did2, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg, ssjg, baoz, wg, hgz, ysjg, hgsl, bhgsl, bhgsx, czcs, scqy)
  values ('42012', '42002', '0', '100', 1, '10', 'B2001', 'B2405', null, null, '2024-05-10', '2029-05-09', 2, 2350, 2350,
          '合格', '不合格', '合格', '不合格', 1, 1, '外包装破损', '退回供货商', '');

insert into yhjl (id, did, rq, nr, fs, jg, ry)
  values ('42101', '100', datetime(ora_sysdate(), 'start of month', '+2 days'), '库房温湿度检查' || char(13) || char(10) || '货架除尘', '巡查、记录', '温湿度正常', '钱磊');
insert into yhjl (id, did, rq, nr, fs, jg, ry)
  values ('42102', '0', datetime(ora_sysdate(), 'start of month', '+3 days'), '近效期产品检查', '逐批核对有效期', '无近效期产品', '质检员');

insert into rkysd (id, cpmc, ggxh, zczh, ph, scrq, yxq, dhsl, dhrq, gfqy, scqy, wg_jyyj, wg_jyjg, bz_jyyj, bz_jyjg,
                   bq_jyyj, bq_jyjg, hgz_jyyj, hgz_jyjg, hgsl, jyjg, shr, shrq, ysr, ysrq)
  values ('42201', '锁定加压接骨板', 'LCP-6孔', '国械注准20203130002', 'B2405', '2024-05-10', '2029-05-09', '10',
          datetime(ora_sysdate(), 'start of month', '+1 day'), 'Orvane医疗科技有限公司', 'Orvane', '无破损、无污染', '符合', '封口完好', '符合',
          '标识清晰', '符合', '随货附合格证', '符合', 10, 1, '王审核', datetime(ora_sysdate(), 'start of month', '+2 days'), '李验收',
          datetime(ora_sysdate(), 'start of month', '+1 day'));
insert into rkysd (id, cpmc, ggxh, dhsl, dhrq, hgsl, jyjg)
  values ('42202', '椎弓根螺钉', 'Φ6.5×45', '5', datetime(ora_sysdate(), 'start of month', '+3 days'), 0, -1);

insert into bfd (id, rq, bh, cpmc, ph) values ('42301', datetime(ora_sysdate(), 'start of month', '+4 days'), 'BF001', '锁定加压接骨板', 'B2405');
insert into bfdmx (id, zbid, ggxh, bfsl, bfyy, bfr, bfrq) values ('42311', '42301', 'LCP-6孔', '1', '外包装受潮', '李验收', '2026-12-05');
insert into bfdmx (id, zbid, ggxh, bfsl, bfyy, bfr, bfrq) values ('42312', '42301', 'LCP-8孔', '2', '超过有效期', '李验收', '2026-12-05');

insert into ckfhjl (id, rq, ddbh, cpmc, ggxh, cpph, fhjg, fhry, fhrq)
  values ('42401', datetime(ora_sysdate(), 'start of month', '+5 days'), 'DD001', '锁定加压接骨板', 'LCP-6孔', 'B2405', '合格', '赵复核',
          datetime(ora_sysdate(), 'start of month', '+5 days'));

insert into rkd (id, rq, cpmc, gg, xh, sl, dw, bz)
  values ('42501', datetime(ora_sysdate(), 'start of month', '+1 day'), '锁定加压接骨板', '6孔', 'LCP', 10, '块', '首批到货');

insert into yhjcjl (id, rq, pm, gg, dw, yxq, cpph, sl, sccs, jkrq, cfkw, jcxm, zlzt, yhy, bz)
  values ('42601', datetime(ora_sysdate(), 'start of month', '+6 days'), '锁定加压接骨板', '6孔', '块', '2029-05-09', 'B2405', 9, 'Orvane',
          datetime(ora_sysdate(), 'start of month', '+1 day'), 'A-01-02', '外观、包装、有效期', '良好', '孙养护', null);
