-- Kinds of licence and certificate, and the columns of the licence list.
insert into ztlx (id, lx, z, mc, xh) values ('1', '证照类型', '01', '营业执照', 1);
insert into ztlx (id, lx, z, mc, xh) values ('2', '证照类型', '02', '医疗器械经营许可证', 2);
insert into ztlx (id, lx, z, mc, xh) values ('3', '证照类型', '03', '第二类医疗器械经营备案凭证', 3);
insert into ztlx (id, lx, z, mc, xh) values ('4', '证照类型', '04', '法人授权委托书', 4);
insert into ztlx (id, lx, z, mc, xh) values ('5', '证照类型', '05', '质量保证协议', 5);

-- dict (dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, readonly, editor, maxlength, nullable)
insert into dict values ('ZZZL_LIST', 'dealermc', 'S', '单位名称', 1, 200, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('ZZZL_LIST', 'flmc', 'S', '资料类别', 2, 180, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('ZZZL_LIST', 'fjname', 'S', '附件名称', 3, 180, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('ZZZL_LIST', 'yxq', 'D', '有效期', 4, 90, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('ZZZL_LIST', 'scsj', 'T', '上传时间', 5, 140, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('ZZZL_LIST', 'shzt', 'S', '审核状态', 6, 80, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('ZZZL_LIST', 'shr', 'S', '审核人', 7, 80, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('ZZZL_LIST', 'shsj', 'T', '审核时间', 8, 140, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('ZZZL_LIST', 'shyj', 'S', '审核意见', 9, 200, 1, 0, 1, 1, '', 500, 1);

-- Controlled menu entry of the licence page.
insert into xtcd (bm, mc) values ('0107', '证照资料上传');
