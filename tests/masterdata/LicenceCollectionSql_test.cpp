// Exact SQL and rules of the licence page and of data collection: list filters, validity by date, reviews,
// the editor's save, the upload workbook's reading, checks and statements.
#include "masterdata/SjcjSql.h"
#include "masterdata/ZzzlSql.h"
#include "platform/workbook/Workbook.h"

#include "tests/masterdata/SqlLogLine.h"

#include <gtest/gtest.h>

namespace {

using sqltest::log;
using sqltest::session;

// Every list query is this fixed head with filter conditions appended, so each case compares only
// the appended tail.
const QString kLicenceHead = QStringLiteral(
    "select zzzl.*, dealer.mc dealermc, fj.path wjlj,  case when shbz=1 then '审核通过'  when shbz<0 then '审核不通过' "
    "when shbz is null or shbz=0 then '未审核' end shzt from     zzzl, dealer, fj   WHERE  zzzl.did=dealer.id and "
    "zzzl.scbz=0 and zzzl.fjid=fj.id ");

TEST(LicenceSql, ListFilters)
{
    struct Case {
        const char* name;
        LicenceFilter f;
        QString tail;
    } cases[] = {
        {"head office, all", {true, "0", "", false}, ""},
        {"head office, one dealer, valid only", {true, "0", "2'00", true}, " and zzzl.did='2''00' and yxq>=trunc(sysdate)"},
        {"outside-warehouse administration", {true, "1", "", true}, " and dealer.wkbz=1 and yxq>=trunc(sysdate)"},
        {"dealer: its own rows only", {false, "200", "", true}, " and zzzl.did = '200' and yxq>=trunc(sysdate)"},
        {"dealer, expired too", {false, "200", "", false}, " and zzzl.did = '200'"},
    };
    for (const Case& c : cases) EXPECT_EQ(SelectLicencesSql(c.f), kLicenceHead + c.tail) << c.name;
}

TEST(LicenceSql, ValidityIsADate)
{
    // The time of 16:30 checks that validity compares dates only, so a licence dated today is
    // still valid late in the day.
    const QDateTime now(QDate(2026, 12, 15), QTime(16, 30));
    struct Case {
        const char* name;
        int shbz;
        QDate yxq;
        bool expired, red;
    } cases[] = {
        {"yesterday", 1, {2026, 12, 14}, true, true},
        {"through today", 0, {2026, 12, 15}, false, false},
        {"long term", 1, {9999, 12, 31}, false, false},
        {"rejected, still valid", -1, {2030, 1, 1}, false, true},
        {"no date", 0, {}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LicenceExpired(c.yxq, now), c.expired) << c.name;
        EXPECT_EQ(LicenceRowRed(c.shbz, c.yxq, now), c.red) << c.name;
    }
}

TEST(LicenceSql, ReviewsAndDelete)
{
    EXPECT_EQ(ApproveLicenceSql("9'1", "1", "总部'管理员"),
              "update zzzl set shbz=1, shrid='1', shr='总部''管理员', shsj=sysdate where id='9''1'");
    // Revoking clears the opinion instead of writing a pass into it.
    EXPECT_EQ(RevokeLicenceReviewSql("91"),
              "update zzzl set shbz=0, shrid=null, shr=null, shsj=null, shyj=null  where id='91'");
    EXPECT_EQ(RejectLicenceSql("91", "1", "管理员", "照片'不清"),
              "update zzzl set shbz=-1, shrid='1',shyj='照片''不清', shr='管理员', shsj=sysdate where id='91'");
    // Delete is soft: it sets scbz to 1 and adds a log line carrying the record id and table.
    EXPECT_EQ(DeleteLicenceSql("91", session()),
              (QStringList{"update ZZZL set scbz=1 where id='91'", log("删除证照资料", "91", "zzzl")}));
}

TEST(LicenceSql, ServerPath)
{
    // Year, month and day become unpadded folders (3 and 7, not 03 and 07), and the file takes the
    // attachment id plus its extension. A base path without a trailing backslash gets one.
    EXPECT_EQ(LicenceServerPath("D:\\UP\\zzzl\\", QDate(2026, 3, 7), "1001", ".JPG"), "D:\\UP\\zzzl\\2026\\3\\7\\1001.JPG");
    EXPECT_EQ(LicenceServerPath("D:\\UP", QDate(2026, 12, 25), "1002", ".rar"), "D:\\UP\\2026\\12\\25\\1002.rar");
}

TEST(LicenceSql, Save)
{
    LicenceRecord r;
    r.DealerId = "200";
    // Every missing field is reported on its own line in a fixed order: attachment, kind,
    // validity. An empty result means the record may be saved.
    EXPECT_EQ(CheckLicence(r), "资料附件不能为空\n资料类别不能为空\n有效期不能为空\n");
    r.KindValue = "01";
    r.KindName = "营业'执照";
    r.Yxq = QDate(9999, 12, 31);
    r.AttachmentId = "1001";
    r.NewFile = true;
    r.FileName = "a.jpg";
    r.ServerPath = "D:\\UP\\2026\\3\\7\\1001.jpg";
    EXPECT_EQ(CheckLicence(r), "");
    const QString fj = "insert into fj(id, did, bm, mc, path, lx) values('1001','200',null,'a.jpg','D:\\UP\\2026\\3\\7\\1001.jpg',1)";
    // With the default mode a new licence is inserted unreviewed (shbz 0) with a sequence id. A
    // new file also inserts its fj row, and the log line has an empty id because none exists yet.
    EXPECT_EQ(SaveLicenceSql(r, session()),
              (QStringList{"insert into zzzl (id, did, bm, mc, fjid, fjname, scbz, flbz, flid, flmc, scsj, yxq, shbz ) "
                           "values(bid.nextval, '200','01','营业''执照','1001','a.jpg',0, 0,'01','营业''执照',sysdate,"
                           "to_date('99991231', 'yyyyMMdd'),0)",
                           fj, log("新增证照资料", "", "zzzl")}));
    // Mode 1 updates record 91 and resets every review field, so any edit needs a fresh review.
    r.Mode = 1;
    r.RecordId = "91";
    const QString update = "update zzzl set  shbz=0, shrid=null, shr=null, shyj=null, SCSJ=sysdate,  YXQ=to_date('99991231', "
                           "'yyyyMMdd'), bm='01', mc='营业''执照', flid='01', flmc='营业''执照'";
    EXPECT_EQ(SaveLicenceSql(r, session()),
              (QStringList{update + ", fjid='1001', fjname='a.jpg' where id='91'", fj, log("修改证照资料", "91", "zzzl")}));
    // Without a new file the update leaves fjid and fjname alone and no fj row is inserted.
    r.NewFile = false;
    EXPECT_EQ(SaveLicenceSql(r, session()), (QStringList{update + " where id='91'", log("修改证照资料", "91", "zzzl")}));
}

TEST(CollectionSql, PublishAndTotals)
{
    const CollectionTask t{"77", 2, 2026, 11, "请上传11月'销售"};
    // Publishing adds one SJCJ_ZB row per dealer except ids 0 and 1, skipping dealers with flbz or
    // scbz set. It then marks the task published by operator 1 and logs it.
    EXPECT_EQ(PublishTaskSql(t, "1", session()),
              (QStringList{"insert into SJCJ_ZB(SJCJID, DID, ND, YF, BZ, LX)  select '77',dealer.id,2026,11,'请上传11月''销售',2 "
                           "from dealer  where id<>'0'  and id<>'1'  and flbz=0  and scbz=0 ",
                           "update SJCJ SET SFFB=1, FBSJ=sysdate, FBRID='1' where id='77'", log("发布数据采集", "77", "sjcj")}));
    EXPECT_EQ(InsertTaskSql(t, "1"),
              "insert into SJCJ(id, lx, nd, yf, bz, czyid, czsj) values(bid.nextval,2,2026,11,'请上传11月''销售','1',sysdate)");
    EXPECT_EQ(UpdateTaskSql(t, "1"),
              "update SJCJ set lx=2,nd=2026,yf=11,bz='请上传11月''销售',czyid='1',czsj=sysdate  where id='77'");
    // Hiding removes only the per-dealer rows. The task row in SJCJ stays.
    EXPECT_EQ(HideTaskSql("77"), "delete  from SJCJ_ZB where sjcjid='77'");
    EXPECT_EQ(DeleteTaskSql("77", session()), (QStringList{"delete from sjcj where id = '77'", log("删除数据采集", "77", "sjcj")}));
}

TEST(CollectionSql, ExportsKeepRowsWithoutDiscount)
{
    // The discount and ABC class are outer joins: a row without them is exported without a price.
    for (int kind : {1, 2})
        for (const QString& dealer : {QString(), QStringLiteral("200")}) {
            const QString sql = ExportTaskSql(kind, "77", dealer);
            EXPECT_TRUE(sql.contains("left join cpabc on cpabc.cpbm = cp.bm left join dealer_abczk zk on zk.did = kc.did "
                                     "and zk.abc = cpabc.abc"))
                << sql.toStdString();
            // Only kind 2 exports a customer column, and only the export over all dealers, with an
            // empty dealer id, ends with the ordering by dealer and product code.
            EXPECT_EQ(sql.contains("kc.kh 客户名称"), kind == 2);
            EXPECT_EQ(sql.endsWith(" order by d.bm, cp.bm "), dealer.isEmpty());
        }
    EXPECT_TRUE(DealerTaskRowsSql(1, "200", "77").contains("left join dealer_abczk zk"));
    EXPECT_TRUE(DealerTaskRowsSql(2, "200", "77").contains("from sjcj_xs kc"));
}

// Every given cell becomes a text cell at its row and column index, so an empty row list leaves
// that sheet row without cells.
workbook::Sheet sheetOf(const std::vector<QStringList>& rows)
{
    workbook::Sheet s;
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[size_t(r)].size()); ++c) {
            workbook::Cell cell;
            cell.kind = workbook::CellKind::Text;
            cell.text = rows[size_t(r)][c];
            s.setCell(r, c, cell);
        }
    return s;
}

TEST(CollectionSql, WorkbookLayouts)
{
    struct Case {
        const char* name;
        int kind;
        bool batch;
        QStringList row;
        CollectionRow expected;
    } cases[] = {
        {"stock", 1, false, {"S1001", "5"}, {2, "S1001", "", "", "5", ""}},
        {"sales", 2, false, {"S1001", "人民医院", "3", "2026-11-02"}, {2, "S1001", "", "人民医院", "3", "2026-11-02"}},
        {"stock with batch", 1, true, {"S1001", "P2401", "4"}, {2, "S1001", "P2401", "", "4", ""}},
        {"sales with batch", 2, true, {"S1001", "P2401", "人民医院", "2", "2026-11-03"},
         {2, "S1001", "P2401", "人民医院", "2", "2026-11-03"}},
    };
    for (const Case& c : cases) {
        // Sheet row 0 is a header and the data row sits at index 1, reported as SheetRow 2. The
        // empty row at index 2 ends reading, so the row after the gap is never read.
        workbook::Sheet s = sheetOf({{"head"}, c.row, {}, {"after the gap"}});
        const auto rows = ReadCollectionRows(s, c.kind, c.batch);
        ASSERT_EQ(rows.size(), 1u) << c.name;  // column A empty ends the data
        const CollectionRow& r = rows[0];
        EXPECT_EQ(std::tie(r.SheetRow, r.Code, r.Batch, r.Customer, r.Quantity, r.Date),
                  std::tie(c.expected.SheetRow, c.expected.Code, c.expected.Batch, c.expected.Customer,
                           c.expected.Quantity, c.expected.Date))
            << c.name;
    }
    // A number cell and a date serial check conversion: 7 becomes "7", and a serial with a time of
    // day becomes the yyyy-MM-dd date only.
    workbook::Sheet dated;
    dated.setCell(1, 0, {workbook::CellKind::Text, "S1001", 0});
    dated.setCell(1, 3, {workbook::CellKind::Number, {}, 7});
    dated.setCell(1, 4, {workbook::CellKind::Date, {}, workbook::dateTimeToSerial(QDateTime(QDate(2026, 11, 5), QTime(9, 30)))});
    EXPECT_EQ(ReadCollectionRows(dated, 2, true)[0].Date, "2026-11-05");
    EXPECT_EQ(ReadCollectionRows(dated, 2, true)[0].Quantity, "7");
}

TEST(CollectionSql, ChecksBeforeAnythingIsSent)
{
    const std::vector<CollectionRow> ok{{2, "A", "P1", "", "3", ""}, {3, "B", "P2", "", "-1", ""}};
    // A negative quantity such as -1 passes, since only whole numbers are required.
    EXPECT_EQ(CheckCollectionRows(ok, 1, true), "");
    struct Case {
        const char* name;
        std::vector<CollectionRow> rows;
        int kind;
        bool batch;
        QString fault;
    } cases[] = {
        {"empty batch of a stock row", {{2, "A", "P1", "", "3", ""}, {3, "B", "", "", "1", ""}}, 1, true, "第3行，批号不能为空"},
        {"sales rows may lack a batch", {{2, "A", "", "医院", "3", "x"}}, 2, true, ""},
        {"quantity not a number", {{2, "A", "", "", "3", ""}, {3, "B", "", "", "三", ""}}, 1, false, "第3行，数量必须是整数"},
        {"quantity with decimals", {{2, "A", "", "", "1.5", ""}}, 1, false, "第2行，数量必须是整数"},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckCollectionRows(c.rows, c.kind, c.batch), c.fault) << c.name;
}

TEST(CollectionSql, CheckBlocksCarryTheRowIndex)
{
    std::vector<CollectionRow> rows;
    for (int i = 0; i < 3; ++i) rows.push_back({i + 2, QStringLiteral("C'%1").arg(i), QStringLiteral("P%1").arg(i), "", "1", ""});
    // The block starts at vector index 1 and asks for up to 100 rows, but only indexes 1 and 2
    // exist. Each union part carries its vector index, not its sheet row, so results map back to
    // rows.
    const CollectionCheckSql c = CollectionCheckBlockSql(rows, 1, 100, true);
    EXPECT_EQ(c.Products, " select 1 idx, count(*) cnt from cp where bm='C''1' union all  select 2 idx, count(*) cnt "
                          "from cp where bm='C''2'");
    EXPECT_EQ(c.Batches, " select 1 idx, count(*) cnt from txm where cpbm='C''1' and ph='P1' union all  select 2 idx, "
                         "count(*) cnt from txm where cpbm='C''2' and ph='P2'");
    // Without batch the batch query is empty.
    EXPECT_EQ(CollectionCheckBlockSql(rows, 0, 1, false).Batches, "");
}

TEST(CollectionSql, UploadIsOneRequest)
{
    const std::vector<CollectionRow> rows{{2, "S'1", "P1", "医'院", " 3 ", "2026-11-02"}};
    // Upload first deletes this dealer's earlier rows for the task, then inserts each row. The
    // quantity " 3 " is trimmed to 3, and kind 1 ignores customer and date.
    EXPECT_EQ(CollectionUploadSql(rows, 1, false, "77", "200", 2026, 11),
              (QStringList{"delete from SJCJ_KC where did='200' and sjcjid='77'",
                           "insert into SJCJ_KC(sjcjid, DID, ND, YF, CPBM, SL) values('77','200',2026,11,'S''1',3)"}));
    EXPECT_EQ(CollectionUploadSql(rows, 1, true, "77", "200", 2026, 11)[1],
              "insert into SJCJ_KC(sjcjid, DID, ND, YF, CPBM, ph, SL) values('77','200',2026,11,'S''1','P1',3)");
    // Kind 2 writes into SJCJ_XS, adding the quoted customer and the date as a string.
    EXPECT_EQ(CollectionUploadSql(rows, 2, true, "77", "200", 2026, 11),
              (QStringList{"delete from SJCJ_XS where did='200' and sjcjid='77'",
                           "insert into SJCJ_XS(sjcjid, DID, ND, YF, CPBM, KH, SL, XSRQ) values('77','200',2026,11,'S''1',"
                           "'医''院',3,'2026-11-02')"}));
}

}  // namespace
