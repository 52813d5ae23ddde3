// SQL of the document editor base and the inspection-report download.
#include "forms/base/uVouchSql.h"

#include "common/SqlText.h"
#include "common/upublic.h"

// Lines with a quantity of 0 or less are skipped. The rest are summed by warehouse, product and
// batch in first-seen order, each adding qty minus ysl. For example, lines (5, ysl 2) and (3, ysl
// 0) with the same key give sl 6.
std::vector<TCheck_kc> StockGroups(const std::vector<StockLine>& lines) {
    std::vector<TCheck_kc> groups;
    for (const StockLine& l : lines) {
        if (l.qty <= 0) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const TCheck_kc& g) {
            return g.ckid == l.ckid && g.cpbm == l.cpbm && g.ph == l.ph;
        });
        if (it == groups.end()) {
            groups.push_back({l.ckid, l.cpbm, l.ph, 0});
            it = groups.end() - 1;
        }
        it->sl += l.qty - l.ysl;
    }
    return groups;
}

// Builds one select per group that needs stock, tagged with the group's index as idx. It counts
// the kc rows of that dealer, warehouse, product and batch whose sl is at least the need. The
// result is empty when no group needs stock, and CheckStock then passes.
QString CheckStockSql(const std::vector<TCheck_kc>& groups, const QString& DealerId) {
    QStringList selects;
    for (size_t i = 0; i < groups.size(); ++i) {
        const TCheck_kc& g = groups[i];
        // A group that takes no more than its saved lines did needs no stock, even when none is left.
        if (g.sl <= 0) continue;
        selects << QStringLiteral(" select ") + SqlNum(static_cast<int64_t>(i)) +
                       QStringLiteral(" idx, count(*) cnt from kc where did=") + QuotedStr(DealerId) +
                       QStringLiteral(" and ckid=") + QuotedStr(g.ckid) + QStringLiteral(" and cpbm=") +
                       QuotedStr(g.cpbm) + QStringLiteral(" and ph=") + QuotedStr(g.ph) +
                       QStringLiteral(" and nvl(sl, 0)>=") + SqlNum(g.sl);
    }
    return selects.join(QStringLiteral(" union all "));
}

QString StockShortageLine(const TCheck_kc& group) {
    return QStringLiteral("产品编码:") + group.cpbm + QStringLiteral(" 批号:") + group.ph +
           QStringLiteral(" 库存数量不足") + QStringLiteral("\r\n");
}

QString CurrentStockSql(const QString& DealerId, const QString& WarehouseId, const QString& ProductCode,
                        const QString& Batch) {
    QString sql = QStringLiteral("select sum(sl) sl from kc  where did=") + QuotedStr(DealerId) +
                  QStringLiteral(" and ckid=") + QuotedStr(WarehouseId) + QStringLiteral(" and cpbm=") +
                  QuotedStr(ProductCode);
    // Without a batch, the sum covers every batch of the product in that warehouse.
    if (!Batch.isEmpty()) sql += QStringLiteral(" and ph=") + QuotedStr(Batch);
    return sql;
}

// Uses the ODBC call escape syntax, passing the barcode and the company as quoted literals.
QString ScanSql(const QString& Barcode, const QString& CompanyId) {
    return QStringLiteral("{call qxrt.get_cpxx_by_txm(") + QuotedStr(Barcode) + QStringLiteral(",") +
           QuotedStr(CompanyId) + QStringLiteral(")}");
}

// Returns two statements: the dealer's warehouses matching the three flag conditions, and the
// server's current time.
QStringList InitVoucherSql(const QString& DealerId) {
    return {QStringLiteral("select * from ck where did=") + QuotedStr(DealerId) +
                QStringLiteral(" and flbz=0 and scbz=0 and mrbz=1"),
            QStringLiteral("select sysdate from dual")};
}

// "0" accepts every product. Otherwise the code's product line must equal one trimmed element of
// the list. For example, "1, 2" accepts line "2".
bool InProductLines(const QString& ProductCode, const QString& DealerProductLines) {
    if (DealerProductLines == QLatin1String("0")) return true;
    const QString line = ProductLineOfCode(ProductCode);
    for (const QString& l : DealerProductLines.split(u','))
        if (l.trimmed() == line) return true;
    return false;
}

// Builds one select per code, joined by union all. An empty Codes list gives an empty string.
QString ImportNamesSql(const QStringList& Codes, const QString& DealerProductLines) {
    QStringList selects;
    for (const QString& code : Codes) {
        QString s = QStringLiteral(" select * from cp where ") + QStringLiteral(" bm=") + QuotedStr(code);
        if (DealerProductLines != QLatin1String("0"))
            s += QStringLiteral(" and cpx in") + QStringLiteral("(") + ProductLinesList(DealerProductLines) + QStringLiteral(")");
        selects << s;
    }
    return selects.join(QStringLiteral(" union all "));
}

QString ProductLinesList(const QString& DealerProductLines) {
    // The product lines are the login's own list of numerals; each is passed as a quoted literal.
    QStringList lines;
    // For example, "1, 2" becomes "'1','2'".
    for (const QString& l : DealerProductLines.split(u',')) lines << QuotedStr(l.trimmed());
    return lines.join(u',');
}

// The day is passed as a quoted literal, and only documents whose rq falls on that day count
// toward the sequence.
DocNumberRule DayNumberRule(const QString& Table, const QString& Prefix, const QString& DealerId, const QString& Ymd) {
    return {Table, Prefix, DealerId, QuotedStr(Ymd),
            QStringLiteral(" and trunc(rq)=to_date(") + QuotedStr(Ymd) + QStringLiteral(",'yyyyMMdd')"), QString()};
}

// The date comes from the server clock, and only numbers that begin with the prefix followed by
// that date count.
DocNumberRule ServerDayNumberRule(const QString& Table, const QString& Prefix, const QString& DealerId) {
    const QString date = QStringLiteral("to_char(sysdate, 'yyyyMMdd')");
    return {Table, Prefix, DealerId, date,
            QStringLiteral(" and bm like ") + QuotedStr(Prefix) + QStringLiteral(" || ") + date + QStringLiteral(" || '%'"), QString()};
}

namespace {
// The documents whose numbers count: the company's, or every company's when the rule names no owner.
QString OwnerCondition(const DocNumberRule& Rule, const QString& Alias) {
    if (Rule.OwnerColumn.isEmpty()) return QStringLiteral("1=1");
    // The guard passes the alias "g." here, because the table appears again inside its subquery.
    return Alias + Rule.OwnerColumn + QStringLiteral("=") + QuotedStr(Rule.DealerId);
}
}  // namespace

// With no matching documents, the number is prefix, date and "001". Otherwise it takes the last
// three characters of the largest key, adds 1, prefixes "00" and keeps the last three, so "041"
// becomes 42, then "0042", then "042". seq carries the unpadded next value, or 1 when there are
// none, for DocNumberRefusal. The key is the last 11 characters without a suffix, or the first
// prefix-length plus 11 characters with one, unless NumberKey is given.
QString DocNumberSql(const DocNumberRule& Rule) {
    const QString head = QuotedStr(Rule.Prefix) + QStringLiteral("||") + Rule.DateSql;
    // Date and sequence end the number, or stand right after the prefix when a suffix follows them.
    const QString key = !Rule.NumberKey.isEmpty() ? Rule.NumberKey
                        : Rule.Suffix.isEmpty()
                            ? QStringLiteral("substr(bm, -11)")
                            : QStringLiteral("substr(bm, 1, ") + SqlNum(int(Rule.Prefix.size()) + 11) + QStringLiteral(")");
    const QString tail = Rule.Suffix.isEmpty() ? QString() : QStringLiteral(" || ") + QuotedStr(Rule.Suffix);
    return QStringLiteral("select case when count(*) = 0 then ") + head + QStringLiteral(" || '001'") + tail +
           QStringLiteral(" else ") + head + QStringLiteral(" || substr('00' || (substr( max(") + key +
           QStringLiteral("), -3) + 1), -3)") + tail + QStringLiteral("     end   bm, nvl(substr(max(") + key +
           QStringLiteral("), -3) + 1, 1) seq from ") + Rule.Table + QStringLiteral("   where  ") + OwnerCondition(Rule, QString()) +
           Rule.GroupCondition;
}

QString DocNumberRefusal(int Seq) {
    // An empty result means the number may be used.
    if (Seq <= kDocNumberLast) return {};
    return QStringLiteral("当日单据号码已用完（最大") + QString::number(kDocNumberLast) + QStringLiteral("），请次日再录入");
}

// The insert selects no row when no other document of the same owner already has Number. Otherwise
// it tries to insert a row whose id and did are null.
QString DocNumberGuardSql(const DocNumberRule& Rule, const QString& Number, const QString& Id) {
    return QStringLiteral("insert into ") + Rule.Table + QStringLiteral("(id, did) select null, null from dual where exists "
                                                                      "(select 1 from ") +
           Rule.Table + QStringLiteral(" g where ") + OwnerCondition(Rule, QStringLiteral("g.")) + QStringLiteral(" and g.bm=") +
           QuotedStr(Number) + QStringLiteral(" and g.id<>") + QuotedStr(Id) + QStringLiteral(")");
}

// Counts the other documents of the same owner with this number. The document Id itself is left
// out, so re-saving it does not count as taken.
QString DocNumberTakenSql(const DocNumberRule& Rule, const QString& Number, const QString& Id) {
    return QStringLiteral("select count(*) cnt from ") + Rule.Table + QStringLiteral(" where ") +
           OwnerCondition(Rule, QString()) + QStringLiteral(" and bm=") + QuotedStr(Number) + QStringLiteral(" and id<>") +
           QuotedStr(Id);
}

QString AbcPriceSql(const PriceTarget& Target, const QString& DealerId, const QString& PriceColumn,
                    const QString& ListColumn) {
    const QString& t = Target.Table;
    // The discount is looked up beside the product, so a product without an ABC class keeps its list price.
    const QString discounted = QStringLiteral("cp.jg*nvl((select zk.zk from cpabc, dealer_abczk zk where cpabc.cpbm=cp.bm "
                                              "and zk.abc=cpabc.abc and zk.did=") +
                               t + QStringLiteral(".did), 1)");
    QString sql = QStringLiteral("update ") + t + QStringLiteral(" set ");
    if (ListColumn.isEmpty())
        sql += PriceColumn + QStringLiteral(" = (select ") + discounted;
    else
        sql += QStringLiteral("(") + ListColumn + QStringLiteral(", ") + PriceColumn + QStringLiteral(") = (select cp.jg, ") +
               discounted;
    return sql + QStringLiteral(" from cp where cp.bm=") + t + QStringLiteral(".cpbm)  where ") + t + u'.' + Target.KeyColumn +
           QStringLiteral("=") + QuotedStr(Target.DocId) + QStringLiteral(" and ") + t + QStringLiteral(".did=") +
           QuotedStr(DealerId) + QStringLiteral(" and nvl(") + t + u'.' + PriceColumn + QStringLiteral(", 0) = 0");
}

// Only did and did2 are accepted as the dealer column, and anything else gives an empty statement.
// The exists clause leaves lines without a company price untouched.
QString CompanyPriceSql(const PriceTarget& Target, const QString& PriceColumn, const QString& DealerColumn) {
    static const QStringList kDealerColumns{QStringLiteral("did"), QStringLiteral("did2")};
    if (!kDealerColumns.contains(DealerColumn)) return {};
    const QString& t = Target.Table;
    const QString price = QStringLiteral("(select jg from cpjg where cpjg.did = ") + t + u'.' + DealerColumn +
                          QStringLiteral(" and cpjg.cpbm = ") +
                          t + QStringLiteral(".cpbm)");
    return QStringLiteral("update ") + t + QStringLiteral(" set ") + PriceColumn + QStringLiteral("=") + price +
           QStringLiteral(" where ") + t + u'.' + Target.KeyColumn + QStringLiteral("=") + QuotedStr(Target.DocId) +
           QStringLiteral(" and exists ") + price;
}

// Only the four listed class columns are accepted, and anything else gives an empty statement.
// Columns starting with "jz" read prices from dcjg2mx, the others from dcjgmx. Lines without a
// listed price keep their value.
QString ClassPriceSql(const PriceTarget& Target, const QString& DealerId, const QString& ClassColumn,
                      const QString& PriceColumn) {
    static const QStringList kClassColumns{QStringLiteral("dcjgid"), QStringLiteral("dcjgid2"), QStringLiteral("jzdcjgid"),
                                           QStringLiteral("jzdcjgid2")};
    if (!kClassColumns.contains(ClassColumn)) return {};
    const QString list = ClassColumn.startsWith(QLatin1String("jz")) ? QStringLiteral("dcjg2mx") : QStringLiteral("dcjgmx");
    const QString& t = Target.Table;
    const QString price = QStringLiteral("(select mx.jg from ") + list + QStringLiteral(" mx, dealer d where d.id=") +
                          QuotedStr(DealerId) + QStringLiteral(" and d.") + ClassColumn +
                          QStringLiteral("=mx.jgid and mx.cpbm=") + t + QStringLiteral(".cpbm )");
    return QStringLiteral("update ") + t + QStringLiteral(" set ") + PriceColumn + QStringLiteral("=") + price +
           QStringLiteral(" where ") + t + u'.' + Target.KeyColumn + QStringLiteral("=") + QuotedStr(Target.DocId) +
           QStringLiteral(" and exists ") + price;
}

// Builds one select per sheet row, with xh set to the sheet row. Characters 2–3, 4–5 and 6–7 of
// the barcode (counted from 0) are compared with nd, yf and rf. Only barcodes whose cdbz is null
// or '0' count, and only the first such row is taken. The union is joined to cp for names and,
// unless the lines are "0", filtered by product line, ordered by xh.
QString BarcodeImportSql(const std::vector<BarcodeImportRow>& Rows, const QString& DealerProductLines) {
    if (Rows.empty()) return {};
    QStringList selects;
    for (const BarcodeImportRow& r : Rows) {
        QString s = QStringLiteral(" select ") + SqlNum(r.Row) + QStringLiteral(" xh, cpbm, ph, xlh, txm, scrq, yxq, zczh");
        for (const QString& c : r.Columns) s += QStringLiteral(", ") + c;
        s += QStringLiteral("  from txm where  txm.nd=") + QuotedStr(r.Barcode.mid(2, 2)) + QStringLiteral(" and txm.yf=") +
             QuotedStr(r.Barcode.mid(4, 2)) + QStringLiteral(" and txm.rf=") + QuotedStr(r.Barcode.mid(6, 2)) +
             QStringLiteral("  and txm=") + QuotedStr(r.Barcode) + QStringLiteral(" and nvl(cdbz, '0')='0' and rownum=1");
        selects << s;
    }
    QString sql = QStringLiteral("select  a.*,  cp.mc cpmc,   cp.cplb, cp.dl, cp.xl, cp.gg, cp.xh xho from cp, (") +
                  selects.join(QStringLiteral(" union all ")) + QStringLiteral(") a where a.cpbm = cp.bm ");
    if (DealerProductLines != QLatin1String("0"))
        sql += QStringLiteral(" and cp.cpx in (") + ProductLinesList(DealerProductLines) + QStringLiteral(")");
    return sql + QStringLiteral(" order by a.xh");
}

// Lists each row whose Row number is not among FoundRows, numbered by that Row.
QString BarcodeMissingText(const std::vector<BarcodeImportRow>& Rows, const std::vector<int>& FoundRows) {
    QString text;
    for (const BarcodeImportRow& r : Rows)
        if (std::find(FoundRows.begin(), FoundRows.end(), r.Row) == FoundRows.end())
            text += QStringLiteral("第") + QString::number(r.Row) + QStringLiteral("行 条码") + r.Barcode +
                    QStringLiteral(" 不存在、已作废或不在经营产品线内\r\n");
    return text;
}

QString EditWindowReasons(const EditWindowCheck& Check, const QString& LateText, const QString& SyncedText) {
    // An out-warehouse document may be edited only on the server's current day. Any other document
    // must pass InPrevMonthWindow against the server time.
    const bool inWindow = Check.OutWarehouse ? Check.DocDate.isValid() && Check.DocDate.date() == Check.ServerTime.date()
                                             : InPrevMonthWindow(/*RefDate=*/Check.ServerTime, /*Date=*/Check.DocDate);
    QString reasons;
    if (!inWindow) reasons += LateText + QStringLiteral("\r\n");
    // The synced reason is added only when Tbk3 is positive and a text was given.
    if (Check.Tbk3 > 0 && !SyncedText.isEmpty()) reasons += SyncedText + QStringLiteral("\r\n");
    return reasons;
}

QString ImportLimitError(int LastRow, int Limit) {
    // A LastRow of up to Limit + 1 passes: with Limit 500, 501 passes and 502 is refused.
    if (LastRow <= Limit + 1) return {};
    return QStringLiteral("错误:最大行数") + QString::number(LastRow) + QStringLiteral(">") + QString::number(Limit) +
           QStringLiteral("行");
}

QString VoucherBarcodesSql(const QString& TableName, const QString& VoucherId) {
    // Reads the TableName + "MX" detail table through its TableName + "id" column, skipping empty
    // barcodes.
    return QStringLiteral("select t.txm from ") + TableName + QStringLiteral("MX t  ") + QStringLiteral(" where t.") +
           TableName + QStringLiteral("id=") + QuotedStr(VoucherId) + QStringLiteral(" and length(t.txm)>0 ");
}

QString ZjbgRequestInsert(const QString& DealerId, const QString& ProductCode, const QString& ProductName,
                          const QString& BatchId, const QString& Barcode) {
    // The id comes from the xid sequence, and every value is quoted.
    return QStringLiteral("insert into zjbg_scjl(id, did, cpbm, mc, batchid, txm) values(xid.nextval, ") +
           QuotedStr(DealerId) + QStringLiteral(", ") + QuotedStr(ProductCode) + QStringLiteral(", ") +
           QuotedStr(ProductName) + QStringLiteral(", ") + QuotedStr(BatchId) + QStringLiteral(", ") +
           QuotedStr(Barcode) + QStringLiteral(")");
}

// Uses bracketed identifiers. WithBatch adds the production batch to the card number, and
// ExcludeTransfers drops receipts whose number starts with "DB".
QString ErpCardSql(const QStringList& Barcodes, bool WithBatch, bool ExcludeTransfers) {
    QStringList quoted;
    for (const QString& b : Barcodes) quoted << QuotedStr(b);
    QString sql = QStringLiteral("select distinct rkmx.[记录卡号] khao");
    if (WithBatch) sql += QStringLiteral(", rkmx.[生产批号] ph");
    sql += QStringLiteral(
        " from [产品出库单_主表] ck, [产品出库单_明细] ckmx, [产品入库单_主表] rk, [产品入库单_明细] rkmx"
        " where ckmx.excelserverRcid = ck.excelserverRcid and rk.[单据号] = ckmx.[入库单号]"
        " and rkmx.excelServerRCID = rk.excelServerRCID and rkmx.[序号] = ckmx.[入库单序号]"
        " and ck.[仓库] = '成品' and ckmx.[批次条码] in (");
    sql += quoted.join(u',') + QStringLiteral(")");
    if (ExcludeTransfers) sql += QStringLiteral(" and rk.[单据号] not like 'DB%'");
    return sql;
}

// Builds an inline table of card and batch pairs with the card upper-cased. The left join keeps
// pairs that have no report, with the z columns null.
QString ZjbgPairsSql(const std::vector<std::pair<QString, QString>>& Pairs) {
    QStringList rows;
    for (const auto& [card, batch] : Pairs)
        rows << QStringLiteral("select ") + QuotedStr(card.toUpper()) + QStringLiteral(" kh2, ") + QuotedStr(batch) +
                    QStringLiteral(" ph2 from dual");
    return QStringLiteral("select t.kh2 \"卡号\", t.ph2 \"批号\", z.* from (") + rows.join(QStringLiteral(" union all ")) +
           QStringLiteral(") t left join zjbg z on upper(t.kh2) = upper(z.khao) and t.ph2 = z.ph");
}

QString ZjbgByCardSql(const QString& CardNo) {
    // Only reports whose tybz is null or 0 are returned.
    return QStringLiteral("select * from zjbg where  nvl(tybz,0)=0 and upper(khao) in (") + QuotedStr(CardNo) +
           QStringLiteral(")");
}

QString ZjbgBatchSql(const QString& BatchId) {
    return QStringLiteral("select * from zjbg_scjl where batchid=") + QuotedStr(BatchId) + QStringLiteral(" order by id");
}

QString ZjbgGeneratedCountSql(const QString& BatchId) {
    // Unlike the processed count below, this counts only rows with zt=1.
    return QStringLiteral("select count(*) c from zjbg_scjl where zt=1 and  scsj is not null and batchid=") +
           QuotedStr(BatchId);
}

QString ZjbgProcessedCountSql(const QString& BatchId) {
    return QStringLiteral("select count(*) c from zjbg_scjl where   scsj is not null and batchid=") + QuotedStr(BatchId);
}

QString ZjbgDownloadSql(const QString& BatchId) {
    return QStringLiteral("select distinct  cpbm, ph, khao, pl, gg, xho, jyy, jyrq, zcpm, mc, zt, errlog, pdfwjlj "
                          "from zjbg_scjl where batchid=") +
           QuotedStr(BatchId);
}

// Backslashes become slashes and only the last path element is kept, so "a\b/c.pdf" gives "c.pdf".
// An empty name, ".", "..", a name containing a colon, or one containing a control character gives
// an empty result.
QString PlainFileName(const QString& ServerName) {
    QString name = ServerName;
    name.replace(u'\\', u'/');
    name = name.section(u'/', -1).trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(u':'))
        return {};
    for (QChar c : name)
        if (c.unicode() < 0x20) return {};
    return name;
}

// Slashes, backslashes, colons and control characters become "_", so "a/b:c" gives "a_b_c".
QString FileNamePart(const QString& Value) {
    QString out = Value;
    for (QChar& c : out)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) c = u'_';
    return out;
}

QString LocalFileIn(const QString& Folder, const QString& ServerName) {
    const QString name = PlainFileName(ServerName);
    // An empty result tells the caller that the server name was refused.
    if (name.isEmpty()) return {};
    return Folder + u'/' + name;
}
