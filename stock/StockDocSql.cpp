/*
 * Builds the SQL for three stock document kinds: opening stock, stocktakes and transfers. It also
 * holds the small rules used while editing them. A StockDocKind names each kind's header table,
 * line table and link column, and every builder branches on that record, with opening stock
 * differing most. A save is two calls in order: StockHeaderSaveSql inserts the header, or updates
 * it and clears its lines. StockLinesSaveSql then reinserts the lines and appends the price
 * statements. The stocktake and transfer helpers are pure checks with no SQL.
 */
#include "stock/StockDocSql.h"

#include "common/SqlText.h"

namespace {

QString Ymd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
QString Ym(const QDate& d) { return d.toString(QStringLiteral("yyyyMM")); }

// An invalid bound adds nothing, leaving that end open. The upper bound is padded to 23:59:59 of
// To, so rows stamped later that day still match.
QString DateRange(const QString& Table, const QDate& From, const QDate& To) {
    QString sql;
    if (From.isValid())
        sql += QStringLiteral(" and ") + Table + QStringLiteral(".rq>=to_date(") + QuotedStr(Ymd(From)) +
               QStringLiteral(", 'yyyyMMdd')");
    if (To.isValid())
        sql += QStringLiteral(" and ") + Table + QStringLiteral(".rq<=to_date(") + QuotedStr(Ymd(To) + QStringLiteral("235959")) +
               QStringLiteral(", 'yyyyMMddhh24miss')");
    return sql;
}

// Kinds are recognised by header table name alone, so these tests only work with the three kind
// records below.
bool IsOpeningStock(const StockDocKind& Kind) { return Kind.Table == QLatin1String("qczb"); }
bool IsStocktake(const StockDocKind& Kind) { return Kind.Table == QLatin1String("pdd"); }

}  // namespace

// Each kind is a function-local static, built once and returned by reference for the life of the
// program.
const StockDocKind& OpeningStockKind() {
    static const StockDocKind k{QStringLiteral("qczb"), QStringLiteral("qckc"), QStringLiteral("zbid"),
                                QStringLiteral("期初库存"), QStringLiteral("QCKC"), false};
    return k;
}

const StockDocKind& StocktakeKind() {
    // This is the only kind with LogNumber true.
    static const StockDocKind k{QStringLiteral("pdd"), QStringLiteral("pddmx"), QStringLiteral("pddid"),
                                QStringLiteral("盘点单"), QStringLiteral("PDD"), true};
    return k;
}

const StockDocKind& TransferKind() {
    static const StockDocKind k{QStringLiteral("dbd"), QStringLiteral("dbdmx"), QStringLiteral("dbdid"),
                                QStringLiteral("调拨单"), QStringLiteral("DBD"), false};
    return k;
}

QString StockListSql(const StockDocKind& Kind, const QString& DealerId, const QDate& From, const QDate& To) {
    const QString did = QuotedStr(DealerId);
    QString sql;
    if (IsOpeningStock(Kind))
        sql = QStringLiteral("SELECT qczb.*, mx.jls, mx.sl, mx.je FROM QCZB,  (select zbid, count(*) jls, sum(sl) sl, "
                             "sum(sl*jg) je from qckc where did=") +
              did + QStringLiteral(" group by zbid) mx   WHERE qczb.lx=1 and qczb.id = mx.zbid(+) and  qczb.did=") + did;
    else
        sql = QStringLiteral("select ") + Kind.Table + QStringLiteral(".*  from ") + Kind.Table + QStringLiteral("  where  ") +
              Kind.Table + QStringLiteral(".did=") + did;
    // The DateRange filter is applied to the kind's own header table, and bm is the sort key for
    // all kinds.
    return sql + DateRange(Kind.Table, From, To) + QStringLiteral(" order by bm ");
}

QString StockHeaderSql(const StockDocKind& Kind, const QString& Id) {
    return QStringLiteral("select * from ") + Kind.Table + QStringLiteral(" where id=") + QuotedStr(Id);
}

QStringList StockDeleteSql(const StockDocKind& Kind, const QString& DealerId, const QString& Id) {
    QString lines = QStringLiteral("delete from ") + Kind.LineTable + QStringLiteral(" where ");
    // Opening-stock lines are also filtered by dealer; the other kinds delete by LineKey alone.
    if (IsOpeningStock(Kind)) lines += QStringLiteral("did=") + QuotedStr(DealerId) + QStringLiteral(" and ");
    lines += Kind.LineKey + QStringLiteral("=") + QuotedStr(Id);
    // Lines are deleted before the header.
    return {lines, QStringLiteral("delete from ") + Kind.Table + QStringLiteral(" where id=") + QuotedStr(Id)};
}

QStringList StockHeaderSaveSql(const StockDocKind& Kind, const StockDocHeader& h, int Mode) {
    const QString rq = QStringLiteral("to_date(") + QuotedStr(Ymd(h.Date)) + QStringLiteral(", 'yyyyMMdd')");
    if (IsOpeningStock(Kind)) {
        // Mode 0 inserts; any other Mode value takes the update path.
        if (Mode == 0)
            return {QStringLiteral("insert into QCZB(id, did,   rq,   czrq, czyid, lx,  bm, bz ) values(") + QuotedStr(h.Id) +
                    u',' + QuotedStr(h.DealerId) + u',' + rq + QStringLiteral(",sysdate,") + QuotedStr(h.OperatorId) +
                    QStringLiteral(",1,") + QuotedStr(h.Number) + u',' + QuotedStr(h.Remark) + u')'};
        // The opening-stock update leaves bm alone and forces lx back to 1. Its second statement
        // clears this dealer's qckc rows so StockLinesSaveSql can write them again.
        return {QStringLiteral("update qczb set  rq=") + rq + QStringLiteral(", czrq=sysdate, czyid=") + QuotedStr(h.OperatorId) +
                    QStringLiteral(", did=") + QuotedStr(h.DealerId) + QStringLiteral(", bz=") + QuotedStr(h.Remark) +
                    QStringLiteral(", lx=1  where id=") + QuotedStr(h.Id),
                QStringLiteral("delete from qckc where did=") + QuotedStr(h.DealerId) + QStringLiteral(" and zbid=") +
                    QuotedStr(h.Id)};
    }
    const QString& t = Kind.Table;
    // NY is the year times 100 plus the month, read as an integer from Ym. For example, the third
    // month of year Y gives Y*100+3.
    if (Mode == 0)
        return {QStringLiteral("insert into ") + t + QStringLiteral("(id, did, zdrid, rq, NY, zdrq,  bm,  bz ) values(") +
                QuotedStr(h.Id) + u',' + QuotedStr(h.DealerId) + u',' + QuotedStr(h.OperatorId) + u',' + rq + u',' +
                SqlNum(Ym(h.Date).toInt()) + QStringLiteral(",sysdate,") + QuotedStr(h.Number) + u',' + QuotedStr(h.Remark) +
                u')'};
    return {QStringLiteral("update ") + t + QStringLiteral(" set  rq=") + rq + QStringLiteral(", NY=") + SqlNum(Ym(h.Date).toInt()) +
                QStringLiteral(",zdrid=") + QuotedStr(h.OperatorId) + QStringLiteral(",zdrq=sysdate,bz=") + QuotedStr(h.Remark) +
                QStringLiteral(",bm=") + QuotedStr(h.Number) + QStringLiteral(" where id=") + QuotedStr(h.Id),
            QStringLiteral("delete from ") + Kind.LineTable + QStringLiteral(" where ") + Kind.LineKey + u'=' + QuotedStr(h.Id)};
}

QStringList StockLinesSaveSql(const StockDocKind& Kind, const StockDocHeader& h, const std::vector<StockDocLine>& Lines) {
    QStringList sql;
    // Every line shares ndyf (the yyyyMM number), the header id and the dealer; only xh and the
    // line's own values differ.
    const QString head = SqlNum(Ym(h.Date).toInt()) + u',' + QuotedStr(h.Id) + u',' + QuotedStr(h.DealerId) + u',';
    int n = 0;
    for (const StockDocLine& l : Lines) {
        QStringList texts{QuotedStr(l.ckid)};
        // Only transfers carry a target warehouse, so ckid2 sits between ckid and cpbm exactly
        // where the dbdmx column list expects it.
        if (Kind.Table == QLatin1String("dbd")) texts << QuotedStr(l.ckid2);
        for (const QString* v : {&l.cpbm, &l.ph, &l.xlh, &l.txm, &l.scrq, &l.yxq}) texts << QuotedStr(*v);
        // The prefix ends in a comma, and each branch appends its quantities and prices in the
        // order of its own column list.
        QString values = QStringLiteral("values(did.nextval,") + head + SqlNum(++n) + u',' + texts.join(u',') + u',';
        if (IsOpeningStock(Kind)) {
            sql << QStringLiteral("insert into qckc(id, ndyf, zbid, did, xh, ckid, cpbm,  ph, xlh, txm, scrq, yxq, sl, jg, lx, "
                                  "fhzbid)") +
                       values + SqlNum(l.sl) + u',' + SqlNum(l.jg) + QStringLiteral(",1,") + QuotedStr(l.fhzbid) + u')';
        } else if (IsStocktake(Kind)) {
            sql << QStringLiteral("insert into pddmx(id, ndyf, pddid, did,  xh, ckid,  cpbm,  ph, xlh, txm, scrq, yxq, sl, sjsl, "
                                  "pysl, pksl, jg, ssjg, fhzbid)") +
                       values + SqlNum(l.sl) + u',' + SqlNum(l.sjsl) + u',' + SqlNum(l.pysl) + u',' + SqlNum(l.pksl) + u',' +
                       SqlNum(l.jg) + u',' + SqlNum(l.ssjg) + u',' + QuotedStr(l.fhzbid) + u')';
        } else {
            sql << QStringLiteral("insert into dbdmx(id, ndyf, dbdid, did,  xh, ckid, ckid2, cpbm,  ph, xlh, txm, scrq, yxq, sl, "
                                  "jg, ssjg, fhzbid)") +
                       values + SqlNum(l.sl) + u',' + SqlNum(l.jg) + u',' + SqlNum(l.ssjg) + u',' + QuotedStr(l.fhzbid) + u')';
        }
    }
    // The price statements follow all inserts and aim at the line table through its header key and
    // this header id. Opening stock sets jg from three sources, while the other kinds derive ssjg
    // from jg.
    const PriceTarget target{Kind.LineTable, Kind.LineKey, h.Id};
    if (IsOpeningStock(Kind)) {
        sql << AbcPriceSql(target, h.DealerId, QStringLiteral("jg")) << CompanyPriceSql(target, QStringLiteral("jg"))
            << ClassPriceSql(target, h.DealerId, QStringLiteral("dcjgid"), QStringLiteral("jg"));
    } else {
        // A product without an ABC class keeps its list price (AbcPriceSql looks the discount up beside it).
        sql << AbcPriceSql(target, h.DealerId, QStringLiteral("ssjg"), QStringLiteral("jg"));
    }
    return sql;
}

DocNumberRule StockNumberRule(const StockDocKind& Kind, const QString& DealerId, const QDate& Date) {
    // Opening-stock numbers take the server's day, so the document date is ignored. The other
    // kinds number by Ymd(Date).
    if (IsOpeningStock(Kind)) return ServerDayNumberRule(Kind.Table, Kind.Prefix, DealerId);
    return DayNumberRule(Kind.Table, Kind.Prefix, DealerId, Ymd(Date));
}

GainLoss StocktakeGainLoss(int Book, int Counted) {
    // Example: book 10, counted 7 gives gain 0, loss 3; book 7, counted 10 gives gain 3, loss 0.
    // Equal counts yield 0 and 0.
    if (Counted >= Book) return {Counted - Book, 0};
    return {0, Book - Counted};
}

std::optional<BookCounted> StocktakeBarcodeRow(int Gain, int Loss) {
    // Values of 0 or below count as absent. Example: gain 4 and loss 0 gives book 0, counted 4.
    if (Gain > 0 && Loss > 0) return std::nullopt;
    if (Gain > 0) return BookCounted{0, Gain};
    if (Loss > 0) return BookCounted{Loss, 0};
    return BookCounted{0, 0};
}

QString StocktakeBarcodeRefusal() { return QStringLiteral("盘盈数量 盘亏数量不能同时>0"); }

TransferRefusal TransferLineRefusal(const QString& From, const QString& To, int N) {
    // The check compares whether each side contains "QX", so two QX warehouses may transfer
    // between each other, and only a mixed pair is refused.
    if (From.contains(QLatin1String("QX")) != To.contains(QLatin1String("QX")))
        return {QStringLiteral("器械仓库不能调拨"), true};
    if (From.contains(QLatin1String("JCKC")) || To.contains(QLatin1String("JCKC")))
        return {QStringLiteral("代销库存不能调拨"), true};
    // The empty-target warning comes last. An empty To with a QX source therefore gets the QX
    // error instead, because an empty text never contains "QX".
    if (To.isEmpty()) return {QStringLiteral("第") + QString::number(N) + QStringLiteral("行，调入仓库不能为空"), false};
    return {};
}
