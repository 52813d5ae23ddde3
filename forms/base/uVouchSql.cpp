// SQL of the document editor base and the inspection-report download.
#include "forms/base/uVouchSql.h"

#include "common/SqlText.h"
#include "common/upublic.h"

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

QString CheckStockSql(const std::vector<TCheck_kc>& groups, const QString& DealerId) {
    QStringList selects;
    for (size_t i = 0; i < groups.size(); ++i) {
        const TCheck_kc& g = groups[i];
        if (g.sl == 0) continue;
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
    if (!Batch.isEmpty()) sql += QStringLiteral(" and ph=") + QuotedStr(Batch);
    return sql;
}

QString ScanSql(const QString& Barcode, const QString& CompanyId) {
    return QStringLiteral("{call qxrt.get_cpxx_by_txm(") + QuotedStr(Barcode) + QStringLiteral(",") +
           QuotedStr(CompanyId) + QStringLiteral(")}");
}

QStringList InitVoucherSql(const QString& DealerId) {
    return {QStringLiteral("select * from ck where did=") + QuotedStr(DealerId) +
                QStringLiteral(" and flbz=0 and scbz=0 and mrbz=1"),
            QStringLiteral("select sysdate from dual")};
}

bool InProductLines(const QString& ProductCode, const QString& DealerProductLines) {
    if (DealerProductLines == QLatin1String("0")) return true;
    const QString line = ProductLineOfCode(ProductCode);
    for (const QString& l : DealerProductLines.split(u','))
        if (l.trimmed() == line) return true;
    return false;
}

QString ImportNamesSql(const QStringList& Codes, const QString& DealerProductLines) {
    QStringList selects;
    for (const QString& code : Codes) {
        QString s = QStringLiteral(" select * from cp where ") + QStringLiteral(" bm=") + QuotedStr(code);
        if (DealerProductLines != QLatin1String("0")) {
            // The product lines are the login's own list of numerals; each is passed as a quoted literal.
            QStringList lines;
            for (const QString& l : DealerProductLines.split(u',')) lines << QuotedStr(l.trimmed());
            s += QStringLiteral(" and cpx in") + QStringLiteral("(") + lines.join(u',') + QStringLiteral(")");
        }
        selects << s;
    }
    return selects.join(QStringLiteral(" union all "));
}

QString ImportLimitError(int LastRow, int Limit) {
    if (LastRow <= Limit + 1) return {};
    return QStringLiteral("错误:最大行数") + QString::number(LastRow) + QStringLiteral(">") + QString::number(Limit) +
           QStringLiteral("行");
}

QString VoucherBarcodesSql(const QString& TableName, const QString& VoucherId) {
    return QStringLiteral("select t.txm from ") + TableName + QStringLiteral("MX t  ") + QStringLiteral(" where t.") +
           TableName + QStringLiteral("id=") + QuotedStr(VoucherId) + QStringLiteral(" and length(t.txm)>0 ");
}

QString ZjbgRequestInsert(const QString& DealerId, const QString& ProductCode, const QString& ProductName,
                          const QString& BatchId, const QString& Barcode) {
    return QStringLiteral("insert into zjbg_scjl(id, did, cpbm, mc, batchid, txm) values(xid.nextval, ") +
           QuotedStr(DealerId) + QStringLiteral(", ") + QuotedStr(ProductCode) + QStringLiteral(", ") +
           QuotedStr(ProductName) + QStringLiteral(", ") + QuotedStr(BatchId) + QStringLiteral(", ") +
           QuotedStr(Barcode) + QStringLiteral(")");
}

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

QString ZjbgPairsSql(const std::vector<std::pair<QString, QString>>& Pairs) {
    QStringList rows;
    for (const auto& [card, batch] : Pairs)
        rows << QStringLiteral("select ") + QuotedStr(card.toUpper()) + QStringLiteral(" kh2, ") + QuotedStr(batch) +
                    QStringLiteral(" ph2 from dual");
    return QStringLiteral("select t.kh2 \"卡号\", t.ph2 \"批号\", z.* from (") + rows.join(QStringLiteral(" union all ")) +
           QStringLiteral(") t left join zjbg z on upper(t.kh2) = upper(z.khao) and t.ph2 = z.ph");
}

QString ZjbgByCardSql(const QString& CardNo) {
    return QStringLiteral("select * from zjbg where  nvl(tybz,0)=0 and upper(khao) in (") + QuotedStr(CardNo) +
           QStringLiteral(")");
}

QString ZjbgBatchSql(const QString& BatchId) {
    return QStringLiteral("select * from zjbg_scjl where batchid=") + QuotedStr(BatchId) + QStringLiteral(" order by id");
}

QString ZjbgGeneratedCountSql(const QString& BatchId) {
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

QString FileNamePart(const QString& Value) {
    QString out = Value;
    for (QChar& c : out)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) c = u'_';
    return out;
}

QString LocalFileIn(const QString& Folder, const QString& ServerName) {
    const QString name = PlainFileName(ServerName);
    if (name.isEmpty()) return {};
    return Folder + u'/' + name;
}
