/*
 * Builds the data-collection SQL and reads and checks the dealers' upload workbooks. The back
 * office creates a task, publishes it into one sjcj_zb row per dealer, and can withdraw it again.
 * A dealer upload runs ReadCollectionRows, then CheckCollectionRows, then CollectionCheckBlockSql
 * in blocks, then CollectionUploadSql. Kind 2 means sales. Every other Kind is taken as stock,
 * which sets the sheet layout, the target table (sjcj_xs or sjcj_kc) and the columns. Deletes and
 * publishing carry a log line made by logLine from the caller's SysLogEntry.
 */
#include "masterdata/SjcjSql.h"

#include "common/SqlText.h"
#include "platform/workbook/Workbook.h"

using namespace Qt::StringLiterals;

QString SelectTasksSql()
{
    // lx=1 gets the stock label, and any other value the sales label.
    return u"select sjcj.*, case when sjcj.lx=1 then '库存数据' else '销售数据' end lxmc from sjcj order by id desc "_s;
}

QString TaskByIdSql(const QString& Id)
{
    return u"select * from SJCJ where id="_s + QuotedStr(Id);
}

QString InsertTaskSql(const CollectionTask& t, const QString& OperatorId)
{
    const QString c = u","_s;
    // Numbers go in through SqlNum and text through QuotedStr; czsj is the server's time.
    return u"insert into SJCJ(id, lx, nd, yf, bz, czyid, czsj) values(bid.nextval,"_s + SqlNum(t.Kind) + c
        + SqlNum(t.Year) + c + SqlNum(t.Month) + c + QuotedStr(t.Description) + c + QuotedStr(OperatorId) + c
        + u"sysdate)"_s;
}

QString UpdateTaskSql(const CollectionTask& t, const QString& OperatorId)
{
    return u"update SJCJ set lx="_s + SqlNum(t.Kind) + u",nd="_s + SqlNum(t.Year) + u",yf="_s + SqlNum(t.Month)
        + u",bz="_s + QuotedStr(t.Description) + u",czyid="_s + QuotedStr(OperatorId) + u",czsj=sysdate  where id="_s
        + QuotedStr(t.Id);
}

namespace {
QString logLine(const SysLogEntry& Log, const QString& Operation, const QString& Id)
{
    // The caller's entry is copied, so only the copy gets the operation, id and table sjcj, with
    // DocNo cleared.
    SysLogEntry e = Log;
    e.Operation = Operation;
    e.DocId = Id;
    e.DocNo.clear();
    e.TableName = u"sjcj"_s;
    return SysLogLine(e);
}
}  // namespace

QStringList DeleteTaskSql(const QString& Id, const SysLogEntry& Log)
{
    return {u"delete from sjcj where id = "_s + QuotedStr(Id), logLine(Log, u"删除数据采集"_s, Id)};
}

QStringList PublishTaskSql(const CollectionTask& t, const QString& OperatorId, const SysLogEntry& Log)
{
    const QString c = u","_s;
    // Year, month, description and kind are taken from t, not reread from SJCJ, so t must hold the
    // saved values of the task.
    return {u"insert into SJCJ_ZB(SJCJID, DID, ND, YF, BZ, LX)  select "_s + QuotedStr(t.Id) + c + u"dealer.id,"_s
                + SqlNum(t.Year) + c + SqlNum(t.Month) + c + QuotedStr(t.Description) + c + SqlNum(t.Kind)
                + u" from dealer  where id<>'0'  and id<>'1'  and flbz=0  and scbz=0 "_s,
            u"update SJCJ SET SFFB=1, FBSJ=sysdate, FBRID="_s + QuotedStr(OperatorId) + u" where id="_s + QuotedStr(t.Id),
            logLine(Log, u"发布数据采集"_s, t.Id)};
}

QString HideTaskSql(const QString& Id)
{
    // Only the dealers' sjcj_zb rows go; SJCJ's publish mark and the uploaded rows stay.
    return u"delete  from SJCJ_ZB where sjcjid="_s + QuotedStr(Id);
}

QString TaskTotalsSql(const QString& Id)
{
    const QString id = QuotedStr(Id);
    // Each inline view totals one table per dealer for the task. The outer joins keep dealers that
    // have only one of the two, and the case picks the totals that match the task's lx.
    return u"select d.id did, d.bm dbm, d.mc dmc,  case when sjcj.lx=1 then kc.cnt else xs.cnt end cnt, case when "
           "sjcj.lx=1 then kc.sl else xs.sl end sl  from dealer d, sjcj,(SELECT did, COUNT(*) CNT, SUM(SL) SL FROM "
           "SJCJ_KC WHERE SJCJID="_s
        + id + u" group by did) kc,(SELECT did, COUNT(*) CNT, SUM(SL) SL FROM SJCJ_XS WHERE SJCJID="_s + id
        + u" group by did) xs  where d.id = kc.did(+) and d.id = xs.did(+)  and sjcj.id="_s + id
        + u" and (kc.cnt>0 or xs.cnt>0)"_s;
}

QString ExportTaskSql(int Kind, const QString& Id, const QString& DealerId)
{
    // Any Kind other than Sales gives the stock layout and table.
    const bool sales = Kind == int(CollectionKind::Sales);
    QString sql = u"select d.bm 经销商编码, d.mc 经销商名称, qy.mc 区域名称, cp.bm 产品编码, cp.mc 产品名称, "
                  "cp.dl 大类别, cp.xl 小类别, cp.gg 规格, cp.xh 型号, "_s;
    sql += sales ? u"kc.kh 客户名称, kc.sl 数量, kc.xsrq 销售日期, "_s : u"kc.ph 批号, kc.sl 数量, "_s;
    // The price is cp.jg times the dealer's discount for the product's ABC class. The left joins
    // keep rows without a class or discount, and their price and amount are null.
    sql += u"cp.jg*zk.zk 价格, cp.jg*zk.zk*kc.sl 金额 from "_s + (sales ? u"sjcj_xs"_s : u"sjcj_kc"_s)
        + u" kc inner join cp on kc.cpbm = cp.bm inner join dealer d on kc.did = d.id "
          "left join qy on d.sjid = qy.id left join cpabc on cpabc.cpbm = cp.bm "
          "left join dealer_abczk zk on zk.did = kc.did and zk.abc = cpabc.abc where kc.sjcjid="_s
        + QuotedStr(Id);
    // A single dealer's export returns without the order by clause.
    if (!DealerId.isEmpty()) return sql + u" and kc.did="_s + QuotedStr(DealerId);
    return sql + u" order by d.bm, cp.bm "_s;
}

QString DealerTasksSql(const QString& DealerId)
{
    const QString d = QuotedStr(DealerId);
    // The inline views total the dealer's rows per task. The outer joins keep published tasks with
    // nothing uploaded, with empty counts.
    return u"select sjcj_zb.*, case when sjcj_zb.lx=1 then '库存数据' else '销售数据' end lxmc,  case when "
           "sjcj_zb.lx=1 then kc.cnt else xs.cnt end cnt, case when sjcj_zb.lx=1 then kc.sl else xs.sl end sl  from "
           "SJCJ_ZB, (SELECT SJCJID, COUNT(*) CNT, SUM(SL) SL FROM SJCJ_KC WHERE DID="_s
        + d + u" group by sjcjid) kc,(SELECT SJCJID, COUNT(*) CNT, SUM(SL) SL FROM SJCJ_XS WHERE DID="_s + d
        + u" group by sjcjid) xs where SJCJ_ZB.did="_s + d
        + u" and SJCJ_ZB.sjcjid = kc.sjcjid(+)  and SJCJ_ZB.sjcjid = xs.sjcjid(+) "_s;
}

QString DealerTaskRowsSql(int Kind, const QString& DealerId, const QString& TaskId)
{
    const bool sales = Kind == int(CollectionKind::Sales);
    return u"select kc.*,  cp.jg*zk.zk jg, cp.jg*zk.zk*kc.sl je  from "_s + (sales ? u"sjcj_xs"_s : u"sjcj_kc"_s)
        + u" kc inner join cp on kc.cpbm = cp.bm left join cpabc on cpabc.cpbm = cp.bm "
          "left join dealer_abczk zk on zk.did = kc.did and zk.abc = cpabc.abc where kc.did="_s
        + QuotedStr(DealerId) + u" and kc.sjcjid="_s + QuotedStr(TaskId);
}

namespace {
QString cellText(const workbook::Sheet& s, int row, int col)
{
    const workbook::Cell c = s.Cells(row, col);
    // Date cells become "yyyy-MM-dd" text; every other kind goes through AsString.
    if (c.kind == workbook::CellKind::Date) return c.AsDateTime().toString(u"yyyy-MM-dd"_s);
    return c.AsString();
}
}  // namespace

std::vector<CollectionRow> ReadCollectionRows(const workbook::Sheet& Sheet, int Kind, bool WithBatch)
{
    const bool sales = Kind == int(CollectionKind::Sales);
    std::vector<CollectionRow> rows;
    // Row 0 is the header. Reading stops at the sheet's end or at the first row whose column A is
    // empty, so rows after a gap are not read.
    for (int r = 1; r < Sheet.RowCount() && !Sheet.Cells(r, 0).IsEmpty(); ++r) {
        CollectionRow row;
        // Sheet rows are counted from 1 here: data row r=1 is reported as row 2.
        row.SheetRow = r + 1;
        row.Code = cellText(Sheet, r, 0);
        int col = 1;
        // Columns run in a fixed order: code, then batch if the dialog has one, customer for
        // sales, quantity, then date for sales. With batch and sales, that is A code, B batch, C
        // customer, D quantity, E date.
        if (WithBatch) row.Batch = cellText(Sheet, r, col++);
        if (sales) row.Customer = cellText(Sheet, r, col++);
        row.Quantity = cellText(Sheet, r, col++);
        if (sales) row.Date = cellText(Sheet, r, col++);
        rows.push_back(row);
    }
    return rows;
}

QString CheckCollectionRows(const std::vector<CollectionRow>& Rows, int Kind, bool WithBatch)
{
    const QString di = u"第"_s;
    for (const CollectionRow& r : Rows) {
        // A batch is required only for stock rows in the batch dialog, and the first faulty row
        // ends the check.
        if (WithBatch && Kind == int(CollectionKind::Stock) && r.Batch.isEmpty())
            return di + QString::number(r.SheetRow) + u"行，批号不能为空"_s;
        bool ok = false;
        // The quantity is parsed after trimming: " 12 " passes, while "1.5" and an empty cell
        // fail.
        r.Quantity.trimmed().toLongLong(&ok);
        if (!ok) return di + QString::number(r.SheetRow) + u"行，数量必须是整数"_s;
    }
    return {};
}

CollectionCheckSql CollectionCheckBlockSql(const std::vector<CollectionRow>& Rows, size_t From, size_t Count,
                                           bool WithBatch)
{
    QStringList products, batches;
    // The block is clipped to Rows, so a From past the end yields two empty strings.
    for (size_t i = From; i < From + Count && i < Rows.size(); ++i) {
        // idx is the 0-based index into Rows, not the sheet row, so each reply count maps straight
        // back to Rows[idx].
        const QString idx = SqlNum(int64_t(i));
        products << u" select "_s + idx + u" idx, count(*) cnt from cp where bm="_s + QuotedStr(Rows[i].Code);
        if (WithBatch)
            batches << u" select "_s + idx + u" idx, count(*) cnt from txm where cpbm="_s + QuotedStr(Rows[i].Code)
                    + u" and ph="_s + QuotedStr(Rows[i].Batch);
    }
    return {products.join(u" union all "_s), batches.join(u" union all "_s)};
}

QStringList CollectionUploadSql(const std::vector<CollectionRow>& Rows, int Kind, bool WithBatch,
                                const QString& TaskId, const QString& DealerId, int Year, int Month)
{
    const bool sales = Kind == int(CollectionKind::Sales);
    const QString c = u","_s;
    // Task, dealer, year and month open every insert's value list.
    const QString head = QuotedStr(TaskId) + c + QuotedStr(DealerId) + c + SqlNum(Year) + c + SqlNum(Month) + c;
    QStringList sql;
    sql.reserve(qsizetype(Rows.size()) + 1);
    // The delete comes first, so a repeated upload replaces the dealer's earlier rows of the task.
    sql << (sales ? u"delete from SJCJ_XS where did="_s : u"delete from SJCJ_KC where did="_s) + QuotedStr(DealerId)
            + u" and sjcjid="_s + QuotedStr(TaskId);
    for (const CollectionRow& r : Rows) {
        // A quantity that does not parse becomes 0, so the rows are expected to have passed
        // CheckCollectionRows.
        const QString qty = SqlNum(int64_t(r.Quantity.trimmed().toLongLong()));
        // Sales rows never store a batch, even with WithBatch set.
        if (sales)
            sql << u"insert into SJCJ_XS(sjcjid, DID, ND, YF, CPBM, KH, SL, XSRQ) values("_s + head + QuotedStr(r.Code)
                    + c + QuotedStr(r.Customer) + c + qty + c + QuotedStr(r.Date) + u")"_s;
        else if (WithBatch)
            sql << u"insert into SJCJ_KC(sjcjid, DID, ND, YF, CPBM, ph, SL) values("_s + head + QuotedStr(r.Code) + c
                    + QuotedStr(r.Batch) + c + qty + u")"_s;
        else
            sql << u"insert into SJCJ_KC(sjcjid, DID, ND, YF, CPBM, SL) values("_s + head + QuotedStr(r.Code) + c + qty
                    + u")"_s;
    }
    return sql;
}
