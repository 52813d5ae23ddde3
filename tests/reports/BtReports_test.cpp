// The surgery-registration reports on registrations of June 2019 made here: the company's own lines with
// their prices, and the back office's lines of every company with the region and outside-warehouse rules.
#include "reports/ufrmBtMxb.h"
#include "reports/ufrmBtcx.h"

#include "controls/RzBtnEdt.h"
#include "forms/base/uFrameRegistry.h"
#include "tests/reports/DocReportsFixture.h"

namespace {

// JXS01 (200): one registration just before June, one at its first second, one at its last; JXS02 (201,
// region 浙江区) one without a hospital id; WK01 (100, an outside warehouse) one.
const char* const kRegistrations[] = {
    "insert into btb (id, did, rq, bm, yyid, yy, ys, br, zyh, fphm) values ('T4800', '200', "
    "'2019-05-31 23:59:59', 'T48-BT-000', '7001', '浙大附属第二医院', '张伟', '赵一', 'ZY00', 'FP00')",
    "insert into btbmx (id, btid, did, xh, cpbm, ph, sl, jg, je) values ('T4800A', 'T4800', '200', 1, 'S1001', 'P1', 1, 1000, 1000)",
    "insert into btb (id, did, rq, bm, yyid, yy, ys, br, zyh, fphm, bmid, ryid) values ('T4801', '200', "
    "'2019-06-01 00:00:00', 'T48-BT-001', '7001', '浙大附属第二医院', '张伟', '孙丽', 'ZY01', 'FP01', '8631', '8633')",
    "insert into btbmx (id, btid, did, xh, cpbm, ph, sl, jg, je) values ('T4801A', 'T4801', '200', 1, 'S1001', 'P1', 2, 1000, 2000)",
    "insert into btbmx (id, btid, did, xh, cpbm, ph, sl) values ('T4801B', 'T4801', '200', 2, 'B2001', 'P2', 3)",
    "insert into btb (id, did, rq, bm, yyid, yy, ys, br, zyh, fphm) values ('T4804', '200', "
    "'2019-06-30 23:59:59', 'T48-BT-004', '7001', '浙大附属第二医院滨江院区', '李娜', '王五', 'ZY04', 'FP04')",
    "insert into btbmx (id, btid, did, xh, cpbm, ph, sl, jg, je) values ('T4804A', 'T4804', '200', 1, 'C3001', 'P3', 1, 300, 300)",
    "insert into btb (id, did, rq, bm, yy, ys, br, zyh, fphm) values ('T4802', '201', "
    "'2019-06-30 23:30:00', 'T48-BT-002', '城西医院', '周医生', '钱明', 'ZY02', 'FP02')",
    "insert into btbmx (id, btid, did, xh, cpbm, ph, sl, jg, je) values ('T4802A', 'T4802', '201', 1, 'C3001', 'P3', 3, 300, 900)",
    "insert into btb (id, did, rq, bm, yyid, yy, ys, br, zyh, fphm) values ('T4803', '100', "
    "'2019-06-15 10:00:00', 'T48-BT-003', '7003', '江苏省人民医院', '陈静', '孙丽丽', 'ZY03', 'FP03')",
    "insert into btbmx (id, btid, did, xh, cpbm, ph, sl, jg, je) values ('T4803A', 'T4803', '100', 1, 'S1002', 'P4', 1, 800, 800)",
    // WK01 under 江苏区, a sibling of 浙江区 whose path starts alike.
    "update dealer set qyid = '6123' where id = '100'",
};

class BtReportsTest : public DocReportsTest {
protected:
    void SetUp() override
    {
        DocReportsTest::SetUp();
        for (const char* sql : kRegistrations) exec(QString::fromUtf8(sql));
    }
};

QString Join(std::initializer_list<QString> rows)
{
    return QStringList(rows).join(QStringLiteral(" | "));
}

}  // namespace

// Logging in as a dealer, the expected lines are all of company 200 (JXS01). T4802 of 201 and
// T4803 of 100 fall in June but never show, so that dealer's own registrations are all this report
// lists.
TEST_F(BtReportsTest, CompanyReportFiltersGiveItsOwnLines)
{
    loginDealer();
    const QStringList fields{QStringLiteral("bm"), QStringLiteral("yy"), QStringLiteral("cpbm"),
                             QStringLiteral("sl"), QStringLiteral("jg"), QStringLiteral("je")};
    // T4801's first line keeps its own price and amount: 2 × 1000 = 2000.
    const QString l1 = QStringLiteral("T48-BT-001,浙大附属第二医院,S1001,2,1000,2000");
    // No price or amount of its own: the product's list price.
    const QString l2 = QStringLiteral("T48-BT-001,浙大附属第二医院,B2001,3,2350,7050");
    // T4804 is at 23:59:59 on 30 June under the branch hospital's name, still with hospital id
    // 7001.
    const QString l4 = QStringLiteral("T48-BT-004,浙大附属第二医院滨江院区,C3001,1,300,300");
    using P = TfrmBtMxb;
    // Each case gives a name, an optional setter of the page's filters, the start and end day, and
    // the expected text, where QString() means no rows. For example, the start-day case keeps
    // T4801 at 00:00:00 on 1 June but not T4800 one second earlier. The hospital-number case with
    // ZY0 finds nothing because zyh must equal ZY01 or ZY04 exactly. The salesman 8634 finds
    // nothing because T4801 carries 8633. The typed quote is matched as text and gives no rows
    // rather than an error.
    const std::vector<Case<P>> cases{
        {"the month; other companies' registrations left out", {}, kJune1, kJune30, Join({l1, l2, l4})},
        {"the start day from 00:00:00", {}, kJune1, kJune1, Join({l1, l2})},
        {"the end day up to 23:59:59", {}, kJune30, kJune30, l4},
        {"a picked hospital matches every name containing it",
         [](P& p) { p.edtKh->SetSID(QStringLiteral("7001")); p.edtKh->SetMC(QStringLiteral("浙大附属第二医院")); },
         kJune1, kJune30, Join({l1, l2, l4})},
        {"a picked doctor", [](P& p) { p.edtYS->SetMC(QStringLiteral("李娜")); }, kJune1, kJune30, l4},
        {"a patient contains", [](P& p) { p.edtBr->setText(QStringLiteral("丽")); }, kJune1, kJune30, Join({l1, l2})},
        {"a hospital number is exact", [](P& p) { p.edtZyh->setText(QStringLiteral("ZY0")); }, kJune1, kJune30, QString()},
        {"an invoice number", [](P& p) { p.edtFphm->setText(QStringLiteral("FP04")); }, kJune1, kJune30, l4},
        {"a department", [](P& p) { p.edtBm->SetSID(QStringLiteral("8631")); }, kJune1, kJune30, Join({l1, l2})},
        {"a salesman", [](P& p) { p.edtRy->SetSID(QStringLiteral("8634")); }, kJune1, kJune30, QString()},
        {"a product", [](P& p) { p.edtCp->SetSID(QStringLiteral("B2001")); }, kJune1, kJune30, l2},
        {"a quote in a typed name", [](P& p) { p.edtBr->setText(QStringLiteral("孙'丽")); }, kJune1, kJune30, QString()},
    };
    RunCases<P>(cases, fields, [this] { return openPage<P>(); });
}

TEST_F(BtReportsTest, CompanyReportNamesDepartmentAndSalesman)
{
    loginDealer();
    // S1001 narrows the page to T4801's first line. That registration is the only one with bmid
    // 8631 and ryid 8633.
    auto page = openPage<TfrmBtMxb>();
    page->edtCp->SetSID(QStringLiteral("S1001"));
    // bmmc, rymc and cpmc are names looked up from the department, salesman and product ids, not
    // columns of the registration itself.
    EXPECT_EQ(Query(*page, {QStringLiteral("ys"), QStringLiteral("br"), QStringLiteral("zyh"), QStringLiteral("fphm"),
                            QStringLiteral("bmmc"), QStringLiteral("rymc"), QStringLiteral("cpmc")}),
              QStringLiteral("张伟,孙丽,ZY01,FP01,仓储部,钱磊,脊柱椎弓根螺钉"));
}

TEST_F(BtReportsTest, BackOfficeFiltersGiveEveryCompanysLines)
{
    loginHeadOffice();
    const QStringList fields{QStringLiteral("bm"), QStringLiteral("DBM"), QStringLiteral("cpbm"),
                             QStringLiteral("jg"), QStringLiteral("je")};
    // The back office prices lines differently from the registration's own jg. S1001 is shown at
    // 1280.00, so T4801's 2 pieces come to 2560, not the stored 2000.
    const QString l1 = QStringLiteral("T48-BT-001,JXS01,S1001,1280.00,2560");
    const QString l2 = QStringLiteral("T48-BT-001,JXS01,B2001,2350.00,7050");
    // T4802 has no yyid yet is listed; its 3 × 320 gives 960.
    const QString l22 = QStringLiteral("T48-BT-002,JXS02,C3001,320.00,960");
    // The amount shows as 860.5 while the price keeps two decimals as 860.50.
    const QString l3 = QStringLiteral("T48-BT-003,WK01,S1002,860.50,860.5");
    const QString l4 = QStringLiteral("T48-BT-004,JXS01,C3001,320.00,320");
    using P = TfrmBtcx;
    // The region cases depend on the update in kRegistrations. WK01's path 0.611.6123 begins with
    // the text 0.611.612, so only a match on whole path parts keeps it out of region 612. The
    // end-day case takes both T4802 at 23:30 and T4804 at 23:59:59. FP0 matches no invoice,
    // because invoice numbers are compared exactly.
    const std::vector<Case<P>> cases{
        {"the month, a registration without hospital id included", {}, kJune1, kJune30, Join({l1, l2, l22, l3, l4})},
        {"the start day from 00:00:00", {}, kJune1, kJune1, Join({l1, l2})},
        {"the end day up to 23:59:59", {}, kJune30, kJune30, Join({l22, l4})},
        {"a typed hospital contains", [](P& p) { p.edtYY->setText(QStringLiteral("人民")); }, kJune1, kJune30, l3},
        {"a typed doctor contains", [](P& p) { p.edtYS->setText(QStringLiteral("周")); }, kJune1, kJune30, l22},
        {"a patient contains", [](P& p) { p.edtBr->setText(QStringLiteral("孙丽")); }, kJune1, kJune30, Join({l1, l2, l3})},
        {"a hospital number is exact", [](P& p) { p.edtZyh->setText(QStringLiteral("ZY03")); }, kJune1, kJune30, l3},
        {"an invoice number is exact", [](P& p) { p.edtFphm->setText(QStringLiteral("FP0")); }, kJune1, kJune30, QString()},
        {"a product", [](P& p) { p.edtCp->SetSID(QStringLiteral("C3001")); }, kJune1, kJune30, Join({l22, l4})},
        {"a company", [](P& p) { p.edtJxs->SetSID(QStringLiteral("201")); }, kJune1, kJune30, l22},
        {"a region with the regions below it, not its sibling of a like path",
         [](P& p) { p.edtQY->SetSID(QStringLiteral("612")); p.edtQY->SetBM(QStringLiteral("0.611.612")); },
         kJune1, kJune30, Join({l1, l2, l22, l4})},
        {"the sibling region",
         [](P& p) { p.edtQY->SetSID(QStringLiteral("6123")); p.edtQY->SetBM(QStringLiteral("0.611.6123")); },
         kJune1, kJune30, l3},
        {"a small class", [](P& p) { p.edtXl->setText(QStringLiteral("接骨板")); }, kJune1, kJune30, l2},
    };
    RunCases<P>(cases, fields, [this] { return openPage<P>(); });
}

// Filtering by hospital number picks one registration at a time, so each Query returns a single
// row.
TEST_F(BtReportsTest, BackOfficeColumnsAndTheOutsideWarehouseAccount)
{
    loginHeadOffice();
    auto page = openPage<TfrmBtcx>();
    page->edtZyh->setText(QStringLiteral("ZY02"));
    // Typed in, the hospital has no nature or grade.
    EXPECT_EQ(Query(*page, {QStringLiteral("DMC"), QStringLiteral("QYMC"), QStringLiteral("yy"), QStringLiteral("yyxz"),
                            QStringLiteral("yydj"), QStringLiteral("brxm"), QStringLiteral("sl")}),
              QStringLiteral("宁波医疗科技有限公司,浙江区,城西医院,,,钱明,3"));
    // ZY03 is WK01's registration with hospital id 7003. Its nature and grade come from that
    // hospital's record, and its region 江苏区 comes from the dealer update in the setup.
    page->edtZyh->setText(QStringLiteral("ZY03"));
    EXPECT_EQ(Query(*page, {QStringLiteral("QYMC"), QStringLiteral("yyxz"), QStringLiteral("yydj")}),
              QStringLiteral("江苏区,公立,三甲"));

    // Under this login the report gives only WK01's registration, T48-BT-003, with no filter set.
    loginAs(QStringLiteral("1"), QStringLiteral("999"), QStringLiteral("123456"));
    auto outside = openPage<TfrmBtcx>();
    EXPECT_EQ(Query(*outside, {QStringLiteral("bm")}), QStringLiteral("T48-BT-003"));
}

// The editor named TfrmBtbEdit is registered with a counter, so any attempt by either report to
// open a registration would raise it.
TEST_F(BtReportsTest, ADoubleClickOpensNoRegistration)
{
    int opened = 0;
    RegisterDocumentEditor(QStringLiteral("TfrmBtbEdit"), [&opened](int, int, const QString&) { ++opened; });
    loginHeadOffice();
    auto page = openPage<TfrmBtcx>();
    // A non-empty result is checked first, so the double click has a record under it.
    EXPECT_FALSE(Query(*page, {QStringLiteral("bm")}).isEmpty());
    page->grdDblClick();
    loginDealer();
    auto own = openPage<TfrmBtMxb>();
    EXPECT_FALSE(Query(*own, {QStringLiteral("bm")}).isEmpty());
    own->grdDblClick();
    EXPECT_EQ(opened, 0);
}
