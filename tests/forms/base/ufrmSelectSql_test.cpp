// The pickers' SQL and filter texts, exactly as sent: per key and kind of login, product lines, filters.
#include "forms/base/uSelectSql.h"

#include <gtest/gtest.h>

namespace {

// Three login kinds: back office sets the first flag, outside warehouse the second, and the dealer
// 201 has parent 200 with neither flag.
PickerLogin backOffice() { return {QStringLiteral("0"), QStringLiteral("0"), true, false}; }
PickerLogin outsideWarehouse() { return {QStringLiteral("100"), QStringLiteral("0"), false, true}; }
PickerLogin dealer() { return {QStringLiteral("201"), QStringLiteral("200"), false, false}; }

// The key and the caller's caption go in; the last four members are what SelectKeyMap must return
// for them.
struct KeyMapCase {
    const char* key;
    const char* callerCaption;
    const char* categoryTable;
    const char* dictKey;
    const char* itemCaption;
    const char* categoryCaption;
};

// Keys match in any case ("DEALER", "dealer", "Ry"). The caller's caption changes the result only
// for DEALER: "外库" gives WK_LIST and that caption, and any other caption gives KH_LIST.
TEST(SelectKeyMap, EveryKeyAndTheOutsideWarehouseCaption) {
    const KeyMapCase cases[] = {
        {"CK", "x", "ck", "CK_LIST", "仓库", "仓库类别"},
        {"Ry", "部门", "ry", "RY_LIST", "业务员", "部门"},
        {"kh", "", "kh", "KH_LIST", "经销商", "经销商分类"},
        {"YY", "医院", "qy", "YY_LIST", "医院", "医院分类"},
        {"YS", "医生", "yy", "YS_LIST", "医生", "医院"},
        {"bom", "", "bom", "BOM_LIST", "产品", "手术类别"},
        {"QY", "区域", "qy", "QY_LIST", "区域", "区域分类"},
        {"ss", "", "qy", "SS_LIST", "区域", "区域分类"},
        {"DEALER", "经销商", "qy", "KH_LIST", "经销商", "区域"},
        {"DEALER", "外库", "qy", "WK_LIST", "外库", "区域"},
        {"dealer", "", "qy", "KH_LIST", "经销商", "区域"},
        {"FYJS", "费用结算", "fyjs", "FYJS_LIST", "费用结算", "费用结算"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "/" + c.callerCaption);
        const SelectKeyInfo info = SelectKeyMap(QString::fromUtf8(c.key), QString::fromUtf8(c.callerCaption));
        EXPECT_TRUE(info.Known);
        EXPECT_EQ(info.CategoryTable, QString::fromUtf8(c.categoryTable));
        EXPECT_EQ(info.DictKey, QString::fromUtf8(c.dictKey));
        EXPECT_EQ(info.ItemCaption, QString::fromUtf8(c.itemCaption));
        EXPECT_EQ(info.CategoryCaption, QString::fromUtf8(c.categoryCaption));
    }
    // An unknown key reports Known false, keeps the caller's caption as ItemCaption and has no
    // dictionary key.
    const SelectKeyInfo other = SelectKeyMap(QStringLiteral("zzzl"), QStringLiteral("证照资料"));
    EXPECT_FALSE(other.Known);
    EXPECT_EQ(other.ItemCaption, QStringLiteral("证照资料"));
    EXPECT_TRUE(other.DictKey.isEmpty());
}

// Holds a case name, the text built by the code under test, and the text it must equal.
struct SqlCase {
    const char* name;
    QString sql;
    const char* expected;
};

// Whole strings are compared, so every doubled or trailing space in the expected texts is part of
// what is checked.
void expectCases(std::initializer_list<SqlCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.sql, QString::fromUtf8(c.expected));
    }
}

// YS, SS and DEALER filter the category table by the login company; CK and Ry also add flbz=1; YY
// and QY take every company's rows. DEALER reads QY through a subquery. A quote in the company id
// is doubled, so o'x is sent as 'o''x'.
TEST(SelectTreeSql, PerKey) {
    const PickerLogin l = dealer();
    expectCases({
        {"doctors: hospitals as categories", SelectTreeSql("YS", "yy", l),
         "select * from yy where did= '201'    and scbz=0 order by sjids, id"},
        {"dealers by the company's regions", SelectTreeSql("DEALER", "qy", l),
         "select * from  (select * from QY where did='201' and scbz=0 ) order by sjids, id "},
        {"provinces", SelectTreeSql("SS", "qy", l), "select * from qy where did= '201'    and scbz=0 order by sjids, id"},
        {"hospitals by every company's regions", SelectTreeSql("YY", "qy", l),
         "select * from qy where  scbz=0 order by sjids, id"},
        {"regions", SelectTreeSql("QY", "qy", l), "select * from qy where  scbz=0 order by sjids, id"},
        {"warehouse categories", SelectTreeSql("CK", "ck", l),
         "select * from ck where did= '201' and flbz=1 and scbz=0 order by sjids, id"},
        {"departments", SelectTreeSql("Ry", "ry", l),
         "select * from ry where did= '201' and flbz=1 and scbz=0 order by sjids, id"},
        {"quote in the company id", SelectTreeSql("ck", "ck", PickerLogin{"o'x"}),
         "select * from ck where did= 'o''x' and flbz=1 and scbz=0 order by sjids, id"},
    });
}

// Sets only the key and caption, leaving every other option at its default, so each case changes
// just the option it tests.
SelectRecordArgs args(const char* key, const char* caption = "") {
    SelectRecordArgs a;
    a.TableKey = QString::fromUtf8(key);
    a.ItemCaption = QString::fromUtf8(caption);
    return a;
}

// RY and FYJS are limited to the login company for every kind of login, while YY has no company
// condition at all. For DEALER the back office sees every row, even deleted ones; other logins see
// their own rows, rows linked to them in dealer_wk, and id=0.
TEST(SelectRecordSql, PerKeyAndKindOfLogin) {
    SelectRecordArgs favourites = args("YY", "医院");
    // FavouritesOnly adds an exists on dealer_yy for the login company.
    favourites.FavouritesOnly = true;
    SelectRecordArgs doctors = args("YS", "医生");
    // HospitalId adds sjid and widens the company to the login's or the head office's "0".
    doctors.HospitalId = QStringLiteral("7");
    SelectRecordArgs headOnly = args("DEALER", "经销商");
    // HeadWarehousesOnly replaces the company condition with wkbz=1 and did=0.
    headOnly.HeadWarehousesOnly = true;
    // With the caption "外库", back office and outside-warehouse logins get the same text, in either
    // key case. A dealer login instead sees its parent (dealer.id='200'), the warehouses that
    // dealer_wk links to it, and id=0. FavouriteHospitalSql inserts the pair only when it is
    // absent.
    expectCases({
        {"salesmen, back office", SelectRecordSql(args("RY"), backOffice()),
         "select * from RY where  scbz=0 and flbz=0  and scbz=0 and did='0'  order by bm"},
        {"salesmen, outside warehouse", SelectRecordSql(args("RY"), outsideWarehouse()),
         "select * from RY where  scbz=0 and flbz=0  and scbz=0 and did='100'  order by bm"},
        {"salesmen, dealer", SelectRecordSql(args("RY"), dealer()),
         "select * from RY where  scbz=0 and flbz=0  and scbz=0 and did='201'  order by bm"},
        {"hospitals shared by all", SelectRecordSql(args("YY"), dealer()),
         "select * from YY where  scbz=0 and flbz=0   order by bm"},
        {"favourite hospitals", SelectRecordSql(favourites, dealer()),
         "select * from YY where  scbz=0 and flbz=0  and exists(select * from dealer_yy where did='201' and "
         "yyid=yy.id)  order by bm"},
        {"doctors of a hospital and of the head office", SelectRecordSql(doctors, dealer()),
         "select * from YS where  scbz=0 and flbz=0  and (did='201' or did='0') and sjid='7'  order by bm"},
        {"fee settlement", SelectRecordSql(args("FYJS"), dealer()),
         "select * from FYJS where  scbz=0 and flbz=0  and scbz=0  and did='201'  order by bm"},
        {"warehouses, back office", SelectRecordSql(args("CK"), backOffice()),
         "select * from CK where  scbz=0 and flbz=0  and did='0'  order by bm"},
        {"dealers, back office: every row", SelectRecordSql(args("DEALER", "经销商"), backOffice()),
         "select  *  from  dealer where   flbz=0    order by bm"},
        {"dealers, outside warehouse", SelectRecordSql(args("DEALER", "经销商"), outsideWarehouse()),
         "select  *  from  dealer where   flbz=0  and scbz=0 and (did='100' or (exists(select * from dealer_wk dw "
         "where dw.wkid='100' and dw.did=dealer.id) or id=0))   order by bm"},
        {"dealers, dealer", SelectRecordSql(args("DEALER", "经销商"), dealer()),
         "select  *  from  dealer where   flbz=0  and scbz=0 and (did='201' or (exists(select * from dealer_wk dw "
         "where dw.wkid='201' and dw.did=dealer.id) or id=0))   order by bm"},
        {"dealers, head warehouses only", SelectRecordSql(headOnly, dealer()),
         "select  *  from  dealer where   flbz=0  and wkbz=1 and did=0    order by bm"},
        {"outside warehouses, back office", SelectRecordSql(args("DEALER", "外库"), backOffice()),
         "select  id, dids, did, wkbz,  bm, case when dealer.wkmc is not null then wkmc else mc end mc, sjid, sjids "
         "from  dealer where   flbz=0  and  scbz=0 and ((dealer.wkbz=1 and did=0) or (id=0))   order by bm"},
        {"outside warehouses, outside warehouse", SelectRecordSql(args("dealer", "外库"), outsideWarehouse()),
         "select  id, dids, did, wkbz,  bm, case when dealer.wkmc is not null then wkmc else mc end mc, sjid, sjids "
         "from  dealer where   flbz=0  and  scbz=0 and ((dealer.wkbz=1 and did=0) or (id=0))   order by bm"},
        {"outside warehouses, dealer", SelectRecordSql(args("DEALER", "外库"), dealer()),
         "select  id, dids, did, wkbz,  bm, case when dealer.wkmc is not null then wkmc else mc end mc, sjid, sjids "
         "from  dealer where   flbz=0  and scbz=0 and (dealer.id='200' or (exists(select * from dealer_wk dw where "
         "dw.wkid=dealer.id and dw.did='201') or id=0))  order by bm"},
        {"favourite", FavouriteHospitalSql("201", "7"),
         "insert into dealer_yy(did, yyid) select '201','7' from dual where not exists(select * from dealer_yy where "
         "did='201' and yyid='7')"},
        {"dictionary", SelectDictSql("YY_LIST"), "select * from dict where dictkey='YY_LIST' order by xh "},
    });
}

// The product-line list must be comma-separated digits. Blanks around items are trimmed, so " 1, 3
// " gives in(1,3), and "0" means no line condition. An empty list, an empty item, a trailing
// comma, letters, a sign, or the 19-digit number all give "and 1=0", so no product matches.
TEST(ProductPickerSql, ProductLinesAreNumbersOrNothing) {
    expectCases({
        {"all lines", ProductListSql("0"), "select * from cp where 1=1  order by bm "},
        {"two lines", ProductListSql("1,2"), "select * from cp where 1=1  and cpx in(1,2) order by bm "},
        {"blanks around items", ProductListSql(" 1, 3 "), "select * from cp where 1=1  and cpx in(1,3) order by bm "},
        {"empty list", ProductListSql(""), "select * from cp where 1=1  and 1=0 order by bm "},
        {"injection", ProductListSql("1) or (1=1"), "select * from cp where 1=1  and 1=0 order by bm "},
        {"empty item", ProductListSql("1,,2"), "select * from cp where 1=1  and 1=0 order by bm "},
        {"trailing comma", ProductListSql("1,2,"), "select * from cp where 1=1  and 1=0 order by bm "},
        {"letters", ProductListSql("a"), "select * from cp where 1=1  and 1=0 order by bm "},
        {"sign", ProductListSql("-1"), "select * from cp where 1=1  and 1=0 order by bm "},
        {"too long a number", ProductListSql("1234567890123456789"), "select * from cp where 1=1  and 1=0 order by bm "},
    });
    // The two class queries list distinct large classes and distinct large and small pairs, both
    // without product type 器械产品, which the filter below handles through cplb instead.
    const QStringList classes = ProductClassSql();
    ASSERT_EQ(classes.size(), 2);
    EXPECT_EQ(classes[0], QStringLiteral("select distinct dl from cp where cplb<>'器械产品'"));
    EXPECT_EQ(classes[1], QStringLiteral("select distinct dl, xl from cp where cplb<>'器械产品' "));
}

// A root node adds no class condition. A large class gives dl, except 器械产品, which gives cplb. A
// small class takes its parent as dl. Code and name add like '%…%' joined by and. With no class
// condition the text starts with a space, and quotes are doubled.
TEST(ProductPickerSql, FilterOfNodeAndEdits) {
    using L = ProductNodeLevel;
    expectCases({
        {"root", ProductFilterText(L::Root, "产品分类", "", "", ""), ""},
        {"large class", ProductFilterText(L::LargeClass, "脊柱", "产品分类", "", ""), "dl='脊柱'"},
        {"instruments by product type", ProductFilterText(L::LargeClass, "器械产品", "产品分类", "", ""),
         "cplb='器械产品'"},
        {"small class within its large class", ProductFilterText(L::SmallClass, "螺钉", "脊柱", "", ""),
         "dl='脊柱' and xl='螺钉'"},
        {"class and code", ProductFilterText(L::LargeClass, "创伤", "产品分类", "12", ""),
         "dl='创伤' and bm like '%12%'"},
        {"code only", ProductFilterText(L::Root, "产品分类", "", "12", ""), " bm like '%12%'"},
        {"name only", ProductFilterText(L::Root, "产品分类", "", "", "钉"), " mc like '%钉%'"},
        {"class, code and name", ProductFilterText(L::SmallClass, "螺钉", "脊柱", "S", "钉"),
         "dl='脊柱' and xl='螺钉' and bm like '%S%' and mc like '%钉%'"},
        {"quote typed", ProductFilterText(L::Root, "", "", "a'b", ""), " bm like '%a''b%'"},
    });
}

// Batches need kc.sl>0 and get ck.id only when a warehouse is given. Serials need
// nvl(sl,0)-nvl(cksl,0)>0, and the warehouse and batch conditions are each added only when set.
// Document numbers use * wildcards, and an empty number gives no filter.
TEST(StockPickerSql, BatchSerialConsigneeAndDocumentTexts) {
    expectCases({
        {"batches, any warehouse", BatchListSql("200", "S1001", ""),
         "select cp.bm, cpbm, cp.mc cpmc, ck.bm ckbm, ck.mc ckmc, kc.ph, kc.sl  from  kc, cp , ck where kc.cpbm = "
         "cp.bm  and kc.ckid = ck.id  and kc.did='200' and cp.bm='S1001' and kc.sl>0"},
        {"batches, one warehouse", BatchListSql("200", "S1001", "12"),
         "select cp.bm, cpbm, cp.mc cpmc, ck.bm ckbm, ck.mc ckmc, kc.ph, kc.sl  from  kc, cp , ck where kc.cpbm = "
         "cp.bm  and kc.ckid = ck.id  and kc.did='200' and cp.bm='S1001' and kc.sl>0 and ck.id='12'"},
        {"serials, any warehouse and batch", SerialListSql("200", "S1001", "", ""),
         "select PH,xlh, 1 sl  from  kcmx  where nvl(kcmx.sl, 0) - nvl(kcmx.cksl, 0) > 0  and kcmx.did='200' and "
         "kcmx.cpbm='S1001'"},
        {"serials, warehouse and batch", SerialListSql("200", "S1001", "12", "P2401"),
         "select PH,xlh, 1 sl  from  kcmx  where nvl(kcmx.sl, 0) - nvl(kcmx.cksl, 0) > 0  and kcmx.did='200' and "
         "kcmx.cpbm='S1001' and kcmx.ckid='12' and kcmx.ph='P2401'"},
        {"serials, batch only", SerialListSql("200", "S1001", "", "P'1"),
         "select PH,xlh, 1 sl  from  kcmx  where nvl(kcmx.sl, 0) - nvl(kcmx.cksl, 0) > 0  and kcmx.did='200' and "
         "kcmx.cpbm='S1001' and kcmx.ph='P''1'"},
        {"consignees", ConsigneeListSql("201"), "SELECT * FROM SHRXX WHERE SCBZ=0 AND DID='201'"},
        {"document number", DocumentFilterText("FHD1"), "bm LIKE '*FHD1*'"},
        {"no document number", DocumentFilterText(""), ""},
    });
}

}  // namespace
