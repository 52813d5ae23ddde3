-- Dealer master: column dictionary of the dealer list and of its business-policy tab.

-- dict (dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, readonly, editor, maxlength, nullable)
insert into dict values ('DEALER_LIST', 'bm', 'S', '经销商编码', 1, 90, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('DEALER_LIST', 'mc', 'S', '经销商名称', 2, 200, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DEALER_LIST', 'wkmc', 'S', '外库简称', 3, 90, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('DEALER_LIST', 'lxmc', 'S', '经销商类型', 4, 90, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('DEALER_LIST', 'yxbz', 'S', '有效标志', 5, 60, 1, 0, 1, 1, '', 10, 1);
insert into dict values ('DEALER_LIST', 'dqmc', 'S', '大区', 6, 90, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DEALER_LIST', 'qymc', 'S', '所属区域', 7, 90, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DEALER_LIST', 'dsqymc', 'S', '所属地市', 8, 90, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DEALER_LIST', 'xszjmc', 'S', '销售总监', 9, 80, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DEALER_LIST', 'dqjlmc', 'S', '大区经理', 10, 80, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DEALER_LIST', 'qyjlmc', 'S', '销售经理', 11, 80, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DEALER_LIST', 'cpxmc', 'S', '产品线', 12, 110, 1, 0, 1, 1, '', 50, 1);
insert into dict values ('DEALER_LIST', 'dcjgmc', 'S', '创伤总仓带采价格', 13, 110, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DEALER_LIST', 'dcjgmc2', 'S', '创伤外库带采价格', 14, 110, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DEALER_LIST', 'jzdcjgmc', 'S', '脊柱总仓带采价格', 15, 110, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DEALER_LIST', 'jzdcjgmc2', 'S', '脊柱外库带采价格', 16, 110, 1, 0, 1, 1, '', 100, 1);
insert into dict values ('DEALER_LIST', 'ddjzzt', 'S', '订单限制', 17, 100, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('DEALER_LIST', 'fhqr_fxbz2', 'S', '发货未确认放行', 18, 90, 1, 0, 1, 1, '', 10, 1);
insert into dict values ('DEALER_LIST', 'zdshbz2', 'S', '自动收货', 19, 70, 1, 0, 1, 1, '', 10, 1);
insert into dict values ('DEALER_LIST', 'dhwkmc', 'S', '调货外库', 20, 150, 1, 0, 1, 1, '', 200, 1);
insert into dict values ('DEALER_LIST', 'lxr', 'S', '联系人', 21, 80, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('DEALER_LIST', 'lxrdh', 'S', '联系电话', 22, 100, 1, 0, 1, 1, '', 20, 1);
insert into dict values ('DEALER_LIST', 'spbzt', 'I', '审批表状态', 23, 70, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('DEALER_LIST', 'id', 'S', '经销商ID', 24, 80, 0, 0, 1, 1, '', 20, 1);
insert into dict values ('DEALER_ZC_LIST', 'nd', 'I', '年度', 1, 60, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('DEALER_ZC_LIST', 'fhzb', 'F', '年度发货指标', 2, 110, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('DEALER_ZC_LIST', 'hkzb', 'F', '年度回款指标', 3, 110, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('DEALER_ZC_LIST', 'sszb', 'F', '年度手术指标', 4, 110, 1, 0, 1, 1, '', 0, 1);
insert into dict values ('DEALER_ZC_LIST', 'fl', 'F', '年度业绩返利', 5, 110, 1, 0, 1, 1, '', 0, 1);
