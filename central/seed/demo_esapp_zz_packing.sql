-- Demo packing lists of the ERP: two for JXS01 and one for WK01 this month; the main database's zxd holds
-- the same lists under the same ids.
insert into 装箱汇总单_主表 (id, dbm, rq, zxdh, 经销商编号, 经销商, 日期, 订单编号, 订单类别, 装箱单号, 收货人, 收货人联系方式, 手机, 收货地址, 备注, 客服, 物流, 联系方式)
  values ('41101', 'JXS01', date(ora_sysdate(), 'start of month', '+2 days'), 'ZX-41101', 'JXS01', '杭州医疗器械有限公司', date(ora_sysdate(), 'start of month', '+2 days'), 'DD-JXS01-0101', '植入物', 'ZX-41101', '王经理', '0571-88000001', '13900000001', '杭州市滨江区江南大道88号', '易碎品轻放', '李客服', '顺丰速运', '0571-86000000');
insert into 装箱汇总单_主表 (id, dbm, rq, zxdh, 经销商编号, 经销商, 日期, 订单编号, 订单类别, 装箱单号, 收货人, 收货人联系方式, 手机, 收货地址, 备注, 客服, 物流, 联系方式)
  values ('41102', 'JXS01', date(ora_sysdate(), 'start of month', '+4 days'), 'ZX-41102', 'JXS01', '杭州医疗器械有限公司', date(ora_sysdate(), 'start of month', '+4 days'), 'DD-JXS01-0102', '器械', 'ZX-41102', '王经理', '0571-88000001', '13900000001', '杭州市滨江区江南大道88号', null, '李客服', '德邦物流', '0571-86000000');
insert into 装箱汇总单_主表 (id, dbm, rq, zxdh, 经销商编号, 经销商, 日期, 订单编号, 订单类别, 装箱单号, 收货人, 收货人联系方式, 手机, 收货地址, 备注, 客服, 物流, 联系方式)
  values ('41103', 'WK01', date(ora_sysdate(), 'start of month', '+1 days'), 'ZX-41103', 'WK01', '华东外库', date(ora_sysdate(), 'start of month', '+1 days'), 'DD-WK01-0201', '植入物', 'ZX-41103', '赵库管', '021-66000000', '13900000011', '上海市浦东新区张江路1号', null, '李客服', '中通快递', '0571-86000000');
insert into 装箱汇总单_明细 (装箱单号, 产品编码, 小类别, 产品名称, 规格型号, 数量, 订单数量, 发货类型) values ('ZX-41101', 'S1002', '脊柱', '椎弓根螺钉', '6.5x45', 4, 4, '正常');
insert into 装箱汇总单_明细 (装箱单号, 产品编码, 小类别, 产品名称, 规格型号, 数量, 订单数量, 发货类型) values ('ZX-41101', 'S1001', '脊柱', '椎弓根螺钉', '5.5x40', 6, 8, '正常');
insert into 装箱汇总单_明细 (装箱单号, 产品编码, 小类别, 产品名称, 规格型号, 数量, 订单数量, 发货类型) values ('ZX-41102', 'B2001', '创伤', '接骨板', '8孔', 2, 2, '补发');
insert into 装箱汇总单_明细 (装箱单号, 产品编码, 小类别, 产品名称, 规格型号, 数量, 订单数量, 发货类型) values ('ZX-41103', 'S1001', '脊柱', '椎弓根螺钉', '5.5x40', 10, 10, '正常');
