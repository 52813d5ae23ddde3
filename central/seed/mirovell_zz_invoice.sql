-- Default rows of the invoice, money and ledger pages and of the sales-note lists: their grid columns.
-- dict (dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, readonly, editor, maxlength, nullable)

insert into dict select 'FP_LIST', 'bm', 'S', '发票号码', 1, 120, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FP_LIST' and fldname='bm');
insert into dict select 'FP_LIST', 'rq', 'D', '开票日期', 2, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FP_LIST' and fldname='rq');
insert into dict select 'FP_LIST', 'dealermc', 'S', '客户/供应商', 3, 180, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FP_LIST' and fldname='dealermc');
insert into dict select 'FP_LIST', 'je', 'F', '发票金额', 4, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FP_LIST' and fldname='je');
insert into dict select 'FP_LIST', 'bmmc', 'S', '部门', 5, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FP_LIST' and fldname='bmmc');
insert into dict select 'FP_LIST', 'rymc', 'S', '经办人', 6, 80, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FP_LIST' and fldname='rymc');
insert into dict select 'FP_LIST', 'xsdbm', 'S', '销售单', 7, 140, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FP_LIST' and fldname='xsdbm');
insert into dict select 'FP_LIST', 'bz', 'S', '备注', 8, 160, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FP_LIST' and fldname='bz');

insert into dict select 'SK_LIST', 'bm', 'S', '单据号码', 1, 130, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='SK_LIST' and fldname='bm');
insert into dict select 'SK_LIST', 'rq', 'D', '收款日期', 2, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='SK_LIST' and fldname='rq');
insert into dict select 'SK_LIST', 'dealermc', 'S', '客户', 3, 180, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='SK_LIST' and fldname='dealermc');
insert into dict select 'SK_LIST', 'je', 'F', '收款金额', 4, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='SK_LIST' and fldname='je');
insert into dict select 'SK_LIST', 'bmmc', 'S', '部门', 5, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='SK_LIST' and fldname='bmmc');
insert into dict select 'SK_LIST', 'rymc', 'S', '经办人', 6, 80, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='SK_LIST' and fldname='rymc');
insert into dict select 'SK_LIST', 'bz', 'S', '备注', 7, 160, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='SK_LIST' and fldname='bz');

insert into dict select 'FK_LIST', 'bm', 'S', '单据号码', 1, 130, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FK_LIST' and fldname='bm');
insert into dict select 'FK_LIST', 'rq', 'D', '付款日期', 2, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FK_LIST' and fldname='rq');
insert into dict select 'FK_LIST', 'dealermc', 'S', '供应商', 3, 180, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FK_LIST' and fldname='dealermc');
insert into dict select 'FK_LIST', 'je', 'F', '付款金额', 4, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FK_LIST' and fldname='je');
insert into dict select 'FK_LIST', 'bmmc', 'S', '部门', 5, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FK_LIST' and fldname='bmmc');
insert into dict select 'FK_LIST', 'rymc', 'S', '经办人', 6, 80, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FK_LIST' and fldname='rymc');
insert into dict select 'FK_LIST', 'bz', 'S', '备注', 7, 160, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FK_LIST' and fldname='bz');

insert into dict select 'XSD_LIST', 'bm', 'S', '单据号码', 1, 180, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='XSD_LIST' and fldname='bm');
insert into dict select 'XSD_LIST', 'rq', 'D', '单据日期', 2, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='XSD_LIST' and fldname='rq');
insert into dict select 'XSD_LIST', 'khmc', 'S', '客户', 3, 180, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='XSD_LIST' and fldname='khmc');
insert into dict select 'XSD_LIST', 'fhdbm', 'S', '发货单号', 4, 150, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='XSD_LIST' and fldname='fhdbm');
insert into dict select 'XSD_LIST', 'slhj', 'I', '数量', 5, 60, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='XSD_LIST' and fldname='slhj');
insert into dict select 'XSD_LIST', 'jehj', 'F', '金额', 6, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='XSD_LIST' and fldname='jehj');
insert into dict select 'XSD_LIST', 'fphm', 'S', '发票号码', 7, 110, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='XSD_LIST' and fldname='fphm');
insert into dict select 'XSD_LIST', 'kprq', 'D', '开票日期', 8, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='XSD_LIST' and fldname='kprq');
insert into dict select 'XSD_LIST', 'bz', 'S', '备注', 9, 160, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='XSD_LIST' and fldname='bz');

insert into dict select 'WKXSD_LIST', 'bm', 'S', '单据号码', 1, 180, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='WKXSD_LIST' and fldname='bm');
insert into dict select 'WKXSD_LIST', 'rq', 'D', '单据日期', 2, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='WKXSD_LIST' and fldname='rq');
insert into dict select 'WKXSD_LIST', 'khmc', 'S', '客户', 3, 180, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='WKXSD_LIST' and fldname='khmc');
insert into dict select 'WKXSD_LIST', 'fhdbm', 'S', '发货单号', 4, 150, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='WKXSD_LIST' and fldname='fhdbm');
insert into dict select 'WKXSD_LIST', 'slhj', 'I', '数量', 5, 60, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='WKXSD_LIST' and fldname='slhj');
insert into dict select 'WKXSD_LIST', 'jehj', 'F', '金额', 6, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='WKXSD_LIST' and fldname='jehj');
insert into dict select 'WKXSD_LIST', 'fphm', 'S', '发票号码', 7, 110, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='WKXSD_LIST' and fldname='fphm');
insert into dict select 'WKXSD_LIST', 'kprq', 'D', '开票日期', 8, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='WKXSD_LIST' and fldname='kprq');
insert into dict select 'WKXSD_LIST', 'bz', 'S', '备注', 9, 160, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='WKXSD_LIST' and fldname='bz');

insert into dict select 'FHDKP_LIST', 'bm2', 'S', '仓库-单号', 1, 200, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FHDKP_LIST' and fldname='bm2');
insert into dict select 'FHDKP_LIST', 'dmc', 'S', '仓库', 2, 120, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FHDKP_LIST' and fldname='dmc');
insert into dict select 'FHDKP_LIST', 'rq', 'D', '发货日期', 3, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FHDKP_LIST' and fldname='rq');
insert into dict select 'FHDKP_LIST', 'khmc', 'S', '客户', 4, 180, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FHDKP_LIST' and fldname='khmc');
insert into dict select 'FHDKP_LIST', 'jehj', 'F', '金额', 5, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FHDKP_LIST' and fldname='jehj');
insert into dict select 'FHDKP_LIST', 'xsqrsj', 'D', '确认日期', 6, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FHDKP_LIST' and fldname='xsqrsj');
insert into dict select 'FHDKP_LIST', 'fphm', 'S', '发票号码', 7, 110, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FHDKP_LIST' and fldname='fphm');
insert into dict select 'FHDKP_LIST', 'shrq', 'D', '审核日期', 8, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='FHDKP_LIST' and fldname='shrq');

insert into dict select 'YSKMXB', 'DEALERBM', 'S', '编码', 1, 90, 1, 0, 1, 1, '', 200, 1 where not exists (select 1 from dict where dictkey='YSKMXB' and fldname='DEALERBM');
insert into dict select 'YSKMXB', 'DEALERMC', 'S', '经销商', 2, 180, 1, 0, 1, 1, '', 200, 1 where not exists (select 1 from dict where dictkey='YSKMXB' and fldname='DEALERMC');
insert into dict select 'YSKMXB', 'RQ', 'D', '日期', 3, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YSKMXB' and fldname='RQ');
insert into dict select 'YSKMXB', 'ZY', 'S', '摘要', 4, 140, 1, 0, 1, 1, '', 200, 1 where not exists (select 1 from dict where dictkey='YSKMXB' and fldname='ZY');
insert into dict select 'YSKMXB', 'BQZJ', 'F', '本期增加', 5, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YSKMXB' and fldname='BQZJ');
insert into dict select 'YSKMXB', 'BQJS', 'F', '本期减少', 6, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YSKMXB' and fldname='BQJS');
insert into dict select 'YSKMXB', 'YE', 'F', '余额', 7, 100, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YSKMXB' and fldname='YE');

insert into dict select 'YFKMXB', 'DEALERBM', 'S', '编码', 1, 90, 1, 0, 1, 1, '', 200, 1 where not exists (select 1 from dict where dictkey='YFKMXB' and fldname='DEALERBM');
insert into dict select 'YFKMXB', 'DEALERMC', 'S', '供应商', 2, 180, 1, 0, 1, 1, '', 200, 1 where not exists (select 1 from dict where dictkey='YFKMXB' and fldname='DEALERMC');
insert into dict select 'YFKMXB', 'RQ', 'D', '日期', 3, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YFKMXB' and fldname='RQ');
insert into dict select 'YFKMXB', 'ZY', 'S', '摘要', 4, 140, 1, 0, 1, 1, '', 200, 1 where not exists (select 1 from dict where dictkey='YFKMXB' and fldname='ZY');
insert into dict select 'YFKMXB', 'BQZJ', 'F', '本期增加', 5, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YFKMXB' and fldname='BQZJ');
insert into dict select 'YFKMXB', 'BQJS', 'F', '本期减少', 6, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YFKMXB' and fldname='BQJS');
insert into dict select 'YFKMXB', 'YE', 'F', '余额', 7, 100, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YFKMXB' and fldname='YE');

insert into dict select 'YSKTJB', 'dealerbm', 'S', '编码', 1, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YSKTJB' and fldname='dealerbm');
insert into dict select 'YSKTJB', 'dealermc', 'S', '经销商', 2, 180, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YSKTJB' and fldname='dealermc');
insert into dict select 'YSKTJB', 'qcje', 'F', '期初余额', 3, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YSKTJB' and fldname='qcje');
insert into dict select 'YSKTJB', 'bqzj', 'F', '本期增加', 4, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YSKTJB' and fldname='bqzj');
insert into dict select 'YSKTJB', 'bqjs', 'F', '本期减少', 5, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YSKTJB' and fldname='bqjs');
insert into dict select 'YSKTJB', 'ye', 'F', '期末余额', 6, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YSKTJB' and fldname='ye');

insert into dict select 'YFKTJB', 'dealerbm', 'S', '编码', 1, 90, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YFKTJB' and fldname='dealerbm');
insert into dict select 'YFKTJB', 'dealermc', 'S', '供应商', 2, 180, 1, 0, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YFKTJB' and fldname='dealermc');
insert into dict select 'YFKTJB', 'qcje', 'F', '期初余额', 3, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YFKTJB' and fldname='qcje');
insert into dict select 'YFKTJB', 'bqzj', 'F', '本期增加', 4, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YFKTJB' and fldname='bqzj');
insert into dict select 'YFKTJB', 'bqjs', 'F', '本期减少', 5, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YFKTJB' and fldname='bqjs');
insert into dict select 'YFKTJB', 'ye', 'F', '期末余额', 6, 100, 1, 1, 1, 1, '', 0, 1 where not exists (select 1 from dict where dictkey='YFKTJB' and fldname='ye');
