// Pure rules of the goods-out editor: kinds, numbers, the save statements, the line and month checks, the
// customer blocks, the edit locks and the receivable decision.
#include "documents/FhdSql.h"

#include "forms/base/uConsigneeMemory.h"

#include "tests/platform/data/QtPrint.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kNoon(QDate(2026, 3, 15), QTime(12, 0));

TEST(FhdSql, KindTable) {
    struct Row {
        int lx;
        bool out;
        const char* title;
        const char* caption;
        const char* prefix;
        const char* counter;
        int radioItems;
    };
    const Row rows[] = {
        {1, false, "发货单", "发货单", "FHD", "经销商", 2},      {1, true, "随货单", "随货单", "FHD", "经销商", 2},
        {2, false, "发货单", "发货单", "FHD", "医院", 2},        {3, false, "采购退货单", "采购退货", "CGTH", "供货商", 3},
        {4, true, "报损单", "报损单", "BSD", "", 4},             {5, false, "外库货物调出单", "外库货物调出单", "DHD", "外库", 5},
        {6, false, "代销消耗单", "代销消耗单", "DXXH", "", 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lx);
        EXPECT_EQ(FhdTitle(r.lx, r.out), QString::fromUtf8(r.title));
        EXPECT_EQ(FhdCaption(r.lx, r.out), QString::fromUtf8(r.caption));
        EXPECT_EQ(FhdNumberPrefix(r.lx), QString::fromUtf8(r.prefix));
        EXPECT_EQ(FhdCounterLabel(r.lx), QString::fromUtf8(r.counter));
        const QStringList items = FhdRadioItems(r.lx);
        ASSERT_EQ(items.size(), r.radioItems);
        if (r.lx >= 3) {
            EXPECT_EQ(items[r.lx - 1], QString::fromUtf8(r.title).left(items[r.lx - 1].size()));
        }
    }
    for (auto [config, index] : {std::pair{"0", 0}, {"1", 1}, {"", 0}, {"2", 0}, {" 1", 0}})
        EXPECT_EQ(FhdDefaultRadioIndex(QString::fromLatin1(config)), index) << config;
}

TEST(FhdSql, NumberRuleCountsTheKindsGroupOnTheDocumentDate) {
    const QDate d(2026, 12, 15);
    EXPECT_EQ(DocNumberSql(FhdNumberRule(2, "200", "JXS01", d)),
              "select case when count(*) = 0 then 'JXS01-FHD'||'20261215' || '001' else 'JXS01-FHD'||'20261215' || "
              "substr('00' || (substr( max(substr(bm, -11)), -3) + 1), -3)     end   bm, nvl(substr(max(substr(bm, -11)), "
              "-3) + 1, 1) seq from fhd   where  did='200' and lx in (1,2) and trunc(rq)=to_date('20261215','yyyyMMdd')");
    EXPECT_TRUE(DocNumberSql(FhdNumberRule(6, "200", "O'K", d)).contains("'O''K-DXXH'||'20261215'"));
    EXPECT_TRUE(DocNumberSql(FhdNumberRule(6, "200", "JXS01", d)).contains("and lx=6 and trunc"));
}

FhdHeader Header(int lx) {
    FhdHeader h;
    h.Id = "77";
    h.DealerId = "200";
    h.CustomerId = "201";
    h.OperatorId = "999";
    h.Date = QDate(2026, 12, 15);
    h.Number = "JXS01-FHD20261215001";
    h.Remark = "急'件";
    h.Lx = lx;
    return h;
}

TEST(FhdSql, HeaderInsertAndUpdateCarryTheConditionalGroups) {
    FhdHeader h = Header(1);
    h.OrderVisible = true;
    h.OrderId = "D1";
    h.OrderNo = "DD1";
    h.WithFees = true;
    h.FeeNames = "运费 ";
    h.FeeTotal = 30;
    const QString insert = FhdHeadSql(h, false).join("|");
    EXPECT_TRUE(insert.startsWith("insert into fhd(id, did, did2,  zdrid,  rq, NY, zdrq, RRSJ, tsbz, bm,  bz,"));
    EXPECT_TRUE(insert.contains("values('77','200','201','999',to_date('20261215', 'yyyyMMdd'),202612, sysdate, sysdate, "
                                "'','JXS01-FHD20261215001','急''件','',1,"));
    EXPECT_TRUE(insert.contains(",'D1','DD1',null, null,'运费 ',30,null,null,null,null,null,null,null,null,null, null, "
                                "null )"));
    h.Lx = 6;
    h.OrderVisible = false;
    h.WithFees = false;
    h.Dxnd = 2026;
    h.Dxyf = 11;
    h.Dxlsb = true;
    EXPECT_TRUE(FhdHeadSql(h, false)[0].endsWith("null, null,null, null,null, null,null,null,null,null,null,null,null,null,"
                                                 "2026,11,1)"));
    const QStringList update = FhdHeadSql(h, true);
    ASSERT_EQ(update.size(), 2);
    EXPECT_TRUE(update[0].startsWith("update fhd set  rq=to_date('20261215', 'yyyyMMdd'), NY=202612,zdrq=sysdate,tsbz='',"
                                     "did2='201',zdrid='999',bz='急''件',ghdw='',lx=6,"));
    EXPECT_TRUE(update[0].endsWith("ddid=null, ddbm=null,Thsqdid=null, Thsqdbm=null, fylb=null, fyje=null,yyid=null, ys=null, "
                                   "br=null, ssrq=null, zyh=null,sfdld=null,sfdqxb=null,sfdhgz=null, dxnd=2026, dxyf=11, "
                                   "dxlsb=1 where id='77'"));
    EXPECT_EQ(update[1], "delete from fhdmx where fhdid='77'");
}

TEST(FhdSql, LinesAreNumberedAndKindSixCarriesConsumption) {
    FhdLine l;
    l.Ckid = "12";
    l.Cpbm = "S1'01";
    l.Ph = "P1";
    l.Sl = 3;
    l.Jg = 10.5;
    FhdHeader h = Header(1);
    h.OrderId = "D1";
    const QStringList s = FhdLinesSql(h, {l, l});
    ASSERT_EQ(s.size(), 2);
    EXPECT_TRUE(s[1].contains("values(did.nextval,202612,'77','200','201',2,'12','S1''01','P1',"));
    EXPECT_TRUE(s[1].endsWith(",3,10.5,null,'D1','','','','',1,'','','',null, null )"));
    h.Lx = 6;
    l.Dxkhmc = "甲医院";
    l.Dxxhrq = QDate(2026, 11, 3);
    EXPECT_TRUE(FhdLinesSql(h, {l})[0].endsWith(",6,'','','','甲医院',to_date('20261103', 'yyyyMMdd'))"));
}

TEST(FhdSql, FeesWithoutQuantityAreWrittenWithNullQuantityAndAmount) {
    std::vector<FhdFee> fees{{"1", "运费", "张三", "", 2, 15}, {"2", "保险费", "", "", std::nullopt, 8}};
    QString names;
    double total = -1;
    FhdFeeSummary(fees, names, total);
    EXPECT_EQ(names, "运费 ");
    EXPECT_EQ(total, 30);
    EXPECT_EQ(FhdFeesSql("77", fees, true),
              (QStringList{"delete from fhfy where fhdid='77'",
                           "insert into fhfy(id, fhdid, fylbid, fylb, czry, fhnr,  sl, dj, je) values(did.nextval,'77','1','运费',"
                           "'张三','',2,15,30)",
                           "insert into fhfy(id, fhdid, fylbid, fylb, czry, fhnr,  sl, dj, je) values(did.nextval,'77','2','保险费',"
                           "'','',null,8,null)"}));
    EXPECT_EQ(FhdNoticeSql("7'7"), "{call qxrt.sc_tzd('7''7')}");
}

TEST(FhdSql, BodyOrderFollowsTheSave) {
    FhdHeader h = Header(1);
    h.OrderVisible = true;
    h.OrderId = "D1";
    h.WithFees = true;
    const QStringList body = FhdBodySql(h, {FhdLine{}}, {}, {});
    auto at = [&](const char* start) {
        for (int i = 0; i < body.size(); ++i)
            if (body[i].startsWith(QString::fromUtf8(start))) return i;
        return -1;
    };
    const int line = at("insert into fhdmx"), link = at("update ddmx"), price = at("update fhdmx set (jg"),
              shr = at("insert into shrxx"), dhr = at("insert into dhrxx"), zt = at("update dd set ddzt=3"),
              notice = at("{call qxrt.sc_tzd");
    EXPECT_LT(line, link);
    EXPECT_LT(link, price);
    EXPECT_LT(price, shr);
    EXPECT_LT(shr, dhr);
    EXPECT_LT(dhr, zt);
    EXPECT_LT(zt, notice);
    EXPECT_EQ(body.last(), "{call qxrt.sc_tzd('77')}");
    h.CustomerId.clear();
    h.WithFees = false;
    h.OrderId.clear();
    const QStringList plain = FhdBodySql(h, {}, {}, {});
    for (const QString& s : plain) EXPECT_FALSE(s.contains("shrxx") || s.contains("dhrxx") || s.contains("sc_tzd")) << s.toStdString();
}

TEST(FhdSql, PricingUsesTheHeadOfficeTablesForItsOutsideWarehouses) {
    struct Row {
        int lx;
        bool under;
        const char* discount;  // "" no discount step
        const char* trauma;
        const char* spine;
    };
    const Row rows[] = {
        {1, false, "dealer_abczk ", "d.dcjgid=", "d.jzdcjgid="},
        {1, true, "dealer_abczk2 ", "d.dcjgid2=", "d.jzdcjgid2="},
        {5, true, "dealer_abczk2 ", "d.dcjgid2=", "d.jzdcjgid2="},
        {2, false, "", "d.dcjgid=", "d.jzdcjgid="},
        {6, false, "", "d.dcjgid=", "d.jzdcjgid="},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lx * 10 + r.under);
        const QStringList s = FhdPriceSql(Header(r.lx), {false, r.under});
        ASSERT_EQ(s.size(), 6);
        if (*r.discount)
            EXPECT_TRUE(s[0].contains(QString::fromLatin1(r.discount) + "zk")) << s[0].toStdString();
        else
            EXPECT_EQ(s[0], "update fhdmx set (jg, ssjg) = (select cp.jg, cp.jg  from cp where  fhdmx.cpbm = cp.bm  )  where "
                            "fhdmx.fhdid = '77'");
        EXPECT_TRUE(s[1].contains("cpjg.did = fhdmx.did2")) << s[1].toStdString();
        EXPECT_TRUE(s[2].contains("from dcjgmx mx") && s[2].contains(QString::fromLatin1(r.trauma))) << s[2].toStdString();
        EXPECT_TRUE(s[3].contains("from dcjg2mx mx") && s[3].contains(QString::fromLatin1(r.spine))) << s[3].toStdString();
        EXPECT_EQ(s[5], "update fhd set (SLSUM, JESUM)= (select sum(nvl(sl,0)), sum(nvl(sl,0)*nvl(ssjg,0)) from fhdmx where "
                        "fhdid='77') where id='77'");
    }
}

TEST(FhdSql, ConsigneeMemoryKeepsOneRowPerNameAddressAndMobile) {
    EXPECT_EQ(ConsigneeMemorySql("dd", "5", "2'01"),
              "insert into shrxx(id, shrxm, shdz, dh, sj, yb, did)  select bid.nextval, dd.shrxm, dd.shdz, dd.shrdh, dd.shrsj, "
              "dd.shyb, '2''01' from dd  where id='5' and dd.shrxm is not null  and dd.shdz is not null  and dd.shrsj is not "
              "null  and not exists(select id from shrxx where   shrxx.did='2''01' and     nvl(shrxx.shrxm, ' ')=nvl(dd.shrxm, "
              "' ')  and nvl(shrxx.shdz, ' ') =nvl(dd.shdz, ' ')  and nvl(shrxx.sj, ' ')   =nvl(dd.shrsj, ' ') )");
}

TEST(FhdSql, PickersFetchTheCustomerCodeAndOfferEachRequestOnce) {
    EXPECT_TRUE(FhdOrderPickerSql("200").contains("dealer.bm khbm"));
    const QString r = FhdReturnRequestPickerSql("200", "");
    EXPECT_TRUE(r.contains("thd.zt>=2 and thd.zt<>7"));
    EXPECT_TRUE(r.contains("f.lx=3 and f.thsqdid=thd.id and nvl(f.hzbz,0)=0 and f.id<>'0'"));
    EXPECT_TRUE(r.contains("c.chfhdid=f.id"));
}

TEST(FhdSql, ExpiryForms) {
    struct Row {
        const char* text;
        QDate date;
    };
    const Row rows[] = {
        {"2024-01-05", QDate(2024, 1, 5)}, {"2024/01/05", QDate(2024, 1, 5)}, {"2024-1-5", QDate(2024, 1, 5)},
        {"2024-01-05 00:00:00", QDate(2024, 1, 5)}, {"不适用", QDate()}, {"", QDate()}, {"2024-13-01", QDate()},
        {"20240105", QDate()},
    };
    for (const Row& r : rows) EXPECT_EQ(ParseExpiry(QString::fromUtf8(r.text)).value_or(QDate()), r.date) << r.text;
}

TEST(FhdSql, ConsumptionMonthRules) {
    struct Row {
        QDate server;
        int year, month;
        bool zero, lines;
        const char* error;  // prefix, "" none
    };
    const Row rows[] = {
        {QDate(2026, 3, 27), 2026, 3, false, true, ""},
        {QDate(2026, 3, 28), 2026, 3, false, true, "2月份超过24日"},
        {QDate(2026, 3, 28), 2026, 3, true, false, ""},
        {QDate(2026, 2, 24), 2026, 2, false, true, ""},
        {QDate(2026, 2, 25), 2026, 2, false, true, "2月份超过24日"},
        {QDate(2026, 3, 5), 2026, 2, false, false, "补录以前月份"},
        {QDate(2026, 3, 5), 2025, 12, true, true, "补录以前月份"},
        {QDate(2026, 3, 5), 2026, 1, true, false, ""},
        {QDate(2026, 3, 5), 2026, 4, true, false, "年度月份不能超过当前日期"},
    };
    for (const Row& r : rows) {
        const QString e = ConsumptionMonthError(QDateTime(r.server, QTime(9, 0)), r.year, r.month, r.zero, r.lines);
        if (*r.error)
            EXPECT_TRUE(e.startsWith(QString::fromUtf8(r.error))) << r.server.toString().toStdString() << " " << e.toStdString();
        else
            EXPECT_EQ(e, "") << r.server.toString().toStdString();
    }
}

TEST(FhdSql, LineChecksInOrder) {
    struct Row {
        int lx;
        std::vector<FhdCheckLine> lines;
        const char* stop;
        const char* collected;
        int warnings;
    };
    const Row rows[] = {
        {1, {{"12", "2026-03-15", "S1", 1}}, "", "第1行，产品已过有效期，无法出库\r", 0},
        {1, {{"12", "2026/03/14", "S1", 1}}, "", "第1行，产品已过有效期，无法出库\r", 0},
        {2, {{"12", "2026-5-15", "S1", 1}, {"12", "不适用", "S1", 0}}, "", "第2行，数量不能<=0\r", 1},
        {5, {{"12", "2027-01-01", "S1", 1}}, "", "", 0},
        {4, {{"12", "2026-03-01", "S1", 1}}, "", "", 0},
        {3, {{"12", "", "S1", 0}}, "", "", 0},
        {1, {{"12", "", "S1", 1}, {"12JCKC", "", "S1", 1}}, "第2行，代销仓库不能操作", "", 0},
        {6, {{"12", "", "S1", 1}}, "第1行，仓库必须为代销仓库", "", 0},
        {5, {{"QX1", "", "S1", 1}}, "", "器械仓库不能发货\r", 0},
    };
    for (const Row& r : rows) {
        const FhdLineVerdict v = CheckFhdLines(r.lx, r.lines, kNoon);
        EXPECT_EQ(v.Stop, QString::fromUtf8(r.stop));
        EXPECT_EQ(v.Collected, QString::fromUtf8(r.collected));
        EXPECT_EQ(v.Warnings.size(), r.warnings);
    }
    const FhdLineVerdict mixed = CheckFhdLines(5, {{"QX1", "", "S1", 1}, {"12", "", "S1", 1}}, kNoon);
    EXPECT_TRUE(mixed.InstrumentLineFound && mixed.OtherLineFound);
    EXPECT_EQ(MissingAbcText({{"12", "", "S1", 1}, {"12", "", "K9", 1}}, {"S1"}),
              "第2行，产品K9没有ABC分类，无法定价，不能发货\r");
}

TEST(FhdSql, CustomerBlocks) {
    CustomerBlockQuery q{"201", "30", "20240101", QDateTime(QDate(2026, 3, 28), QTime(9, 0)), "浙江", "分公司", ""};
    QString error;
    QStringList s = CustomerBlockSql(q, error);
    ASSERT_EQ(s.size(), 4);
    EXPECT_TRUE(s[0].contains("trunc(sysdate) - fhd.rq))>=30)"));
    EXPECT_TRUE(s[1].contains("fhd.rq>=to_date('20240101', 'yyyyMMdd')"));
    EXPECT_TRUE(s[2].endsWith("dxny.nd*100+dxny.yf<=202603"));
    EXPECT_TRUE(s[3].contains("(qy.mc like '浙江%' or qy.mc like '%分公司%')"));
    q.ServerTime = QDateTime(QDate(2026, 3, 27), QTime(9, 0));
    q.ProvincePrefix.clear();
    q.CompanyFragment.clear();
    q.EditId = "77";
    s = CustomerBlockSql(q, error);
    ASSERT_EQ(s.size(), 7);
    EXPECT_TRUE(s[2].endsWith("dxny.nd*100+dxny.yf<202603"));
    EXPECT_TRUE(s[3].contains("and (1=0)"));
    q.Days = "30'; drop table fhd";
    EXPECT_TRUE(CustomerBlockSql(q, error).isEmpty());
    EXPECT_TRUE(error.contains("JXS_SHQRTS"));

    FhdLockState lock{QDate(2026, 3, 26), 1, 1, 0, "F1", 1, 1};
    EXPECT_EQ(CustomerBlockText(1, 1, 1, lock, q.ServerTime),
              "该客户还有未收货产品，暂不能发货\r该客户还有外库发货单未做收到确认，暂不能发货\r该客户有代销消耗数据没有上传,暂不能发货。\r"
              "超过修改时限不能修改\r该单据已经申请优惠，不能修改\r已经确认销售，不能修改\r已经销售开票，不能修改\r"
              "已经返库或收货，只能查看\r已经被冲红，只能查看\r");
    EXPECT_EQ(CustomerBlockText(0, 0, 0, std::nullopt, q.ServerTime), "");
}

TEST(FhdSql, EditLocksNameAReturnToStockByItsPrefixAfterTheCompanyCode) {
    EXPECT_TRUE(IsReturnToStockNumber("JXS01-FKD20261201001"));
    EXPECT_TRUE(IsReturnToStockNumber("FKD20261201001"));
    EXPECT_FALSE(IsReturnToStockNumber("JXS01-SHD20261201001"));
    EXPECT_FALSE(IsReturnToStockNumber("FKDX-SHD20261201001"));
    FhdLockState none;
    EXPECT_EQ(FhdEditLockText(none, 1, "JXS01-FKD20261201001"), "已经返库，不能修改\r");
    EXPECT_EQ(FhdEditLockText(none, 1, "JXS01-SHD20261201001"), "收货方已经收货，不能修改\r");
    FhdLockState all{QDate(), 0, 1, 1, "F", 2, 1};
    EXPECT_EQ(FhdEditLockText(all, 0, ""), "已经确认销售，不能修改\r单据已经同步到财务系统，不能修改。\r已经销售开票，不能修改\r"
                                           "已经返库或收货，不能修改\r已经被冲红，不能修改\r");
}

TEST(FhdSql, ReceivableDecision) {
    struct Row {
        const char* code;
        double amount;
        const char* release;
        const char* refusal;
    };
    const Row rows[] = {
        {"JXS01", -0.5, "", "该经销商可发货额:-0.50, 不能发货!"}, {"JXS01", 0, "", ""}, {"JXS01", 100, "", ""},
        {"WK001", 120, "否", "该经销商应收款120.00, 不能发货!"},   {"WK001", 120, " 是 ", ""}, {"WK001", 0, "", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ReceivableRefusal(QString::fromLatin1(r.code), r.amount, QString::fromUtf8(r.release)),
                  QString::fromUtf8(r.refusal))
            << r.code << r.amount;
    EXPECT_EQ(ReceivableSql("J'1").size(), 1);
    const QStringList wk = ReceivableSql("WK'1");
    ASSERT_EQ(wk.size(), 2);
    EXPECT_TRUE(wk[0].contains("调货经销商编号='WK''1'") && wk[0].contains("mx.调货商编号='WK''1'") && wk[0].contains("cno='WK''1'"));
}

}  // namespace
