/*
 * Builds the SQL text and report layout behind the shipment list window. It covers the list query
 * over kinds 1 and 2 with line totals, the lines of one shipment, and the delete batch with its
 * order corrections. It also builds the printed notice and lists receipts, sales returns and
 * purchase returns, with a delete batch for receipts. The statement lists are returned in the
 * order they must run, because later statements read rows that earlier ones change. The notice's
 * data band and PrepareFhdNotice meet through the dataset name "frxDBDataset2", and the header
 * variables are answered from the current row.
 */
#include "documents/FhdListSql.h"

#include "common/SqlText.h"

namespace {

QString Q(const QString& v) { return QuotedStr(v); }
// Quoted yyyyMMdd text of a date.
QString Ymd(const QDate& d) { return Q(d.toString(QStringLiteral("yyyyMMdd"))); }

// An invalid date leaves that side of the range open, so two invalid dates give an empty string.
// The upper bound is extended to 23:59:59 of To, so rows timed during the last day still match a
// plain day.
QString DateRange(const QString& Column, const QDate& From, const QDate& To) {
    QString s;
    if (From.isValid()) s += QStringLiteral(" and ") + Column + QStringLiteral(">=to_date(") + Ymd(From) + QStringLiteral(", 'yyyyMMdd')");
    if (To.isValid())
        s += QStringLiteral(" and ") + Column + QStringLiteral("<=to_date(") +
             Q(To.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("235959")) + QStringLiteral(", 'yyyyMMddhh24miss')");
    return s;
}

}  // namespace

QString FhdListSql(const FhdListFilter& F) {
    const QString company = Q(F.DealerId);
    QString receipt;
    // "9" or empty means every receipt state. Any other text is compared as a number, and text
    // that QString::toInt cannot read becomes 0.
    if (F.ReceiptConfirmation != QLatin1String("9") && !F.ReceiptConfirmation.isEmpty())
        receipt = QStringLiteral(" and fhd.shqrbz=") + SqlNum(F.ReceiptConfirmation.toInt());
    // The filters land on the outer t, after the union, so they cover both kinds.
    QString filters = DateRange(QStringLiteral("t.rq"), F.From, F.To);
    if (F.OutWarehouse) {
        // "全部" or empty skips the sales-confirmation filter; nvl counts a null xsqrbz as 0.
        if (F.SalesConfirmation != QStringLiteral("全部") && !F.SalesConfirmation.isEmpty())
            filters += QStringLiteral(" and nvl(t.xsqrbz, 0)=") + SqlNum(F.SalesConfirmation.toInt());
        // The sales-confirmation time range also applies only to outside warehouses.
        filters += DateRange(QStringLiteral("t.xsqrsj"), F.ConfirmedFrom, F.ConfirmedTo);
    }
    if (!F.CustomerId.isEmpty()) filters += QStringLiteral(" and t.did2=") + Q(F.CustomerId);
    // The receipt condition sits inside each branch because it refers to fhd. yhlx shows 正常 when
    // yhbz is 0 or null; otherwise it shows 优惠- followed by 已完成 when yhwcbz=1, or 申请中 when it is
    // not. mx totals only the company's own lines.
    return QStringLiteral("select t.*, mx.slhj, mx.jehj, mx.fkslhj, mx.ysslhj, mx.fkjehj, mx.xsslhj, mx.xsjehj, case when "
                          "nvl(t.yhbz,0)=0 then '正常'  else '优惠-'||case when t.yhwcbz=1 then '已完成' else '申请中' end end "
                          "yhlx  from (select fhd.*, dealer.mc khmc, yy.mc yymc  from fhd, dealer , yy  where  fhd.did2 = "
                          "dealer.id(+) and fhd.yyid=yy.id(+) ") +
           receipt + QStringLiteral(" and fhd.lx=1  and fhd.did=") + company +
           QStringLiteral(" union all  select fhd.*, yy.mc khmc, yy2.mc yymc    from fhd, yy, yy yy2       where  fhd.did2 = "
                          "yy.id(+)  and fhd.yyid=yy2.id(+)  ") +
           receipt + QStringLiteral("  and fhd.lx=2  and fhd.did=") + company +
           QStringLiteral(") t ,  (select fhdid, sum(sl) slhj, sum(sl*ssjg) jehj, sum(yssl) ysslhj, sum(fksl) fkslhj, "
                          "sum(fksl*ssjg) fkjehj, sum(xssl) xsslhj, sum(xssl*ssjg) xsjehj from fhdmx where did=") +
           company + QStringLiteral(" group by fhdid) mx where t.id = mx.fhdid(+) ") + filters + QStringLiteral("order by bm ");
}

// Inner joins with cp and ck, so a line whose product or warehouse row is absent is left out of
// the result.
QString FhdListLinesSql(const QString& FhdId) {
    return QStringLiteral("select fhdmx.*,  fhdmx.sl ysl, ck.mc ckmc, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh "
                          "xho  from fhdmx, cp, ck  where fhdmx.cpbm = cp.bm and fhdmx.ckid=ck.id  and fhdid=") +
           Q(FhdId) + QStringLiteral(" order by fhdmx.xh ");
}

// tzdmx is deleted before tzd because its subquery finds the notice ids through tzd. With the
// order reversed, that subquery would find nothing and the notice lines would stay.
QStringList FhdListDeleteSql(const QString& FhdId, const QString& OrderId) {
    const QString id = Q(FhdId);
    QStringList out{QStringLiteral("delete from fhd where id=") + id, QStringLiteral("delete from fhdmx where fhdid=") + id,
                    QStringLiteral("delete from fhfy where fhdid=") + id,
                    QStringLiteral("delete from tzdmx where tzdid in (select id from tzd where fhdid=") + id + u')',
                    QStringLiteral("delete from tzd where fhdid=") + id};
    // These run after the fhdmx delete, so the recomputed sjfhsl sums only the shipments that
    // remain, with nvl turning "none left" into 0. The order returns to ddzt=2 only when no
    // shipment of it remains, which the earlier fhd delete makes testable.
    if (!OrderId.isEmpty()) {
        const QString dd = Q(OrderId);
        out << QStringLiteral("update ddmx set sjfhsl=nvl((select sum(sl) from fhdmx where fhdmx.ddid=") + dd +
                   QStringLiteral(" and fhdmx.cpbm=ddmx.cpbm), 0) where ddmx.ddid=") + dd
            << QStringLiteral("update dd set ddzt=2 where id=") + dd +
                   QStringLiteral(" and not exists (select id from fhd where fhd.ddid=") + dd + u')';
    }
    return out;
}

namespace {

// The notice's looks: 9 pt one-line boxes, framed in the table.
const report::TextLook kLabel{.FontSize = 9};
const report::TextLook kCell{.FontSize = 9, .Framed = true};

// Left and Width place both the title cell and the data cell of a column. Title is UTF-8 text, and
// Field is the dataset column shown as [Field].
struct NoticeColumn {
    double Left, Width;
    const char* Title;
    const char* Field;
};

// Columns sit edge to edge, each Left being the previous Left plus Width. They run from 30 to 764
// (700+64), the same right edge as the 30+734 title box.
const NoticeColumn kNoticeColumns[] = {
    {30, 40, "序号", "xh"},      {70, 80, "仓库", "ckmc"},  {150, 90, "产品编码", "cpbm"}, {240, 150, "名称", "cpmc"},
    {390, 70, "规格", "gg"},     {460, 70, "型号", "xho"},  {530, 80, "批号", "ph"},       {610, 90, "顺序号", "xlh"},
    {700, 64, "数量", "sl"},
};

}  // namespace

report::Report FhdNoticeReport(const QString& SupplierUnit) {
    using report::BandType;
    report::Report r;
    report::Page& page = r.AddPage();
    // Header band from 0, 170 high, holding the title and the field rows below it.
    report::Band& head = page.AddBand(BandType::PageHeader, 0, 170, QStringLiteral("PageHeader1"));
    head.AddText(report::TextBox(30, 8, 734, 30, QStringLiteral("发货通知单"),
                                 {.FontSize = 16, .Bold = true, .Align = report::HAlign::Center}));
    // Bracketed names such as [rq] are report variables filled when the report is prepared, while
    // SupplierUnit is pasted in as literal text.
    const QString fields[][2] = {
        {QStringLiteral("日期:[rq]"), QStringLiteral("单号：[bm]")},
        {QStringLiteral("供货单位:") + SupplierUnit, QStringLiteral("收货方签收:")},
        {QStringLiteral("客    户:[khmc]"), QStringLiteral("收货地址:[shdz]")},
        {QStringLiteral("收货人:[shrxm]"), QStringLiteral("电话:[shrdh]   手机:[shrsj]")},
        {QStringLiteral("费用:[fyje]"), QStringLiteral("备注:[bz]")},
    };
    // The field rows start under the 30-high title box at 8 and step down 22 per row.
    double top = 44;
    for (const auto& row : fields) {
        // Two half-width boxes at 30 and 397, each 367 wide, fill the same 734 as the title.
        head.AddText(report::TextBox(30, top, 367, 22, row[0], kLabel));
        head.AddText(report::TextBox(397, top, 367, 22, row[1], kLabel));
        top += 22;
    }
    // After five rows, top is 44+5*22 = 154, so the storage line sits under the last field row.
    head.AddText(report::TextBox(30, top, 734, 22, QStringLiteral("储运条件:相对湿度不大于80%，无腐蚀气体和通风良好的室内。"), kLabel));

    // Column titles start where the header ends (170) and repeat on every page.
    report::Band& titles = page.AddBand(BandType::MasterHeader, 170, 22, QStringLiteral("MasterHeader1"));
    titles.OnEveryPage = true;
    // The data band starts at 192 (170+22). Its DataSet name must match the one PrepareFhdNotice
    // links, or the band gets no rows.
    report::Band& lines = page.AddBand(BandType::MasterData, 192, 22, QStringLiteral("MasterData1"));
    lines.DataSet = QStringLiteral("frxDBDataset2");
    // Title and data cells reuse the same Left and Width, so each value sits under its title.
    for (const NoticeColumn& c : kNoticeColumns) {
        titles.AddText(report::TextBox(c.Left, 0, c.Width, 22, QString::fromUtf8(c.Title),
                                       {.FontSize = 9, .Bold = true, .Framed = true, .Align = report::HAlign::Center}));
        lines.AddText(report::TextBox(c.Left, 0, c.Width, 22, u'[' + QLatin1String(c.Field) + u']', kCell));
    }
    // The summary starts at 214 (192+22), directly below the data band.
    report::Band& total = page.AddBand(BandType::ReportSummary, 214, 22, QStringLiteral("ReportSummary1"));
    // 合计 spans from 30 to the last column's Left (670 wide), and the [sl] sum sits under the
    // quantity column.
    const NoticeColumn& last = kNoticeColumns[std::size(kNoticeColumns) - 1];
    total.AddText(report::TextBox(30, 0, last.Left - 30, 22, QStringLiteral("合计"), kCell));
    total.AddText(report::TextBox(last.Left, 0, last.Width, 22, QStringLiteral("[sum([sl])]"),
                                  {.FontSize = 9, .Framed = true, .Align = report::HAlign::Right}));

    // Footer band at 1040 with two 22-high rows: the signature labels, then the print date and the
    // page count.
    report::Band& foot = page.AddBand(BandType::PageFooter, 1040, 66, QStringLiteral("PageFooter1"));
    foot.AddText(report::TextBox(30, 0, 180, 22, QStringLiteral("发货人:"), kLabel));
    foot.AddText(report::TextBox(210, 0, 180, 22, QStringLiteral("复核人:"), kLabel));
    foot.AddText(report::TextBox(390, 0, 190, 22, QStringLiteral("收货时间:"), kLabel));
    foot.AddText(report::TextBox(580, 0, 184, 22, QStringLiteral("收货人:"), kLabel));
    foot.AddText(report::TextBox(30, 22, 367, 22, QStringLiteral("打印日期:[zdrq]"), kLabel));
    foot.AddText(report::TextBox(397, 22, 367, 22, QStringLiteral("第[PAGE#]页/共[TOTALPAGES]页"),
                                 {.FontSize = 9, .Align = report::HAlign::Right}));
    return r;
}

// The OnGetValue lambda holds Row by reference, and the Lines pointer is kept by the report, so
// both datasets must stay alive until Prepare returns. A name that is not a column of an active,
// non-empty Row yields no value.
report::PreparedReport PrepareFhdNotice(data::DataSet& Row, data::DataSet& Lines, const QString& SupplierUnit) {
    report::Report r = FhdNoticeReport(SupplierUnit);
    r.SetDataSet(QStringLiteral("frxDBDataset2"), &Lines);
    r.OnGetValue = [&Row](const QString& name) -> std::optional<QString> {
        if (!Row.Active() || Row.IsEmpty() || Row.FieldIndex(name) < 0) return std::nullopt;
        return Row.FieldByName(name).AsString();
    };
    return r.Prepare();
}

// ---- receipts, sales returns, purchase returns -------------------------------------------------------------

QString ShdListSql(const QString& DealerId, int From, int To) {
    // From and To are year*100+month numbers. A receipt lists only when its ny falls in range and
    // it has kind-1 lines whose ndyf also falls in range, since mx is inner-joined.
    const QString did = Q(DealerId), f = SqlNum(From), t = SqlNum(To);
    // d is the customer named by did2, and d2 is the issuing company itself named by did.
    return QStringLiteral("select shd.fhdid, shd.id, shd.bm, shd.fhdbm, shd.ddbm, shd.xsdbm, shd.rq , d.mc dealermc,  shd.wlfs, "
                          "shd.wldh, d2.mc dealermc2, d2.bm dbm2, shd.fhdbm, mx.sl, mx.je  from shd , dealer d ,  dealer d2, "
                          "(select shdid, sum(sl) sl, sum(sl*ssjg) je from shdmx where  shdmx.did=") +
           did + QStringLiteral(" and shdmx.ndyf>=") + f + QStringLiteral(" and shdmx.ndyf<=") + t +
           QStringLiteral(" and shdmx.lx=1 group by shdid) mx where shd.did2=d.id  and shd.id = mx.shdid and shd.did = d2.id  "
                          "and  shd.lx=1 and shd.did=") +
           did + QStringLiteral(" and shd.ny>=") + f + QStringLiteral(" and shd.ny<=") + t + QStringLiteral(" order by shd.bm ");
}

// Order matters here. The yssl rollback sums the receipt's shdmx rows, so it must run before those
// rows are deleted. The exists keeps the update to shipment lines this receipt touched, for
// example yssl 5 with receipt lines summing to 3 becomes 2.
QStringList ShdListDeleteSql(const QString& DealerId, const QString& ShdId, const QString& FhdId, const QString& LinkedShdId) {
    QStringList out;
    if (!FhdId.isEmpty())
        out << QStringLiteral("update fhdmx set yssl=yssl- (select sl from (select fhdmxid, sum(sl) sl from shdmx where shdid= ") +
                   Q(ShdId) + QStringLiteral(" and did=") + Q(DealerId) +
                   QStringLiteral(" group by fhdmxid) t   where  t.fhdmxid=fhdmx.id ) where exists (select id from shdmx where did=") +
                   Q(DealerId) + QStringLiteral(" and shdid=") + Q(ShdId) + QStringLiteral(" and fhdmxid=fhdmx.id)")
            << QStringLiteral("update fhd set buyer_shdid=null, buyer_shdbm=null, buyer_shdrq=null, ysslsum=0, shdrq=null where id=") +
                   Q(FhdId);
    out << QStringLiteral("delete from shdmx where shdid=") + Q(ShdId) << QStringLiteral("delete from shd where id=") + Q(ShdId);
    // The linked receipt goes the same way: its lines first, then its head.
    if (!LinkedShdId.isEmpty())
        out << QStringLiteral("delete from shdmx where shdid=") + Q(LinkedShdId)
            << QStringLiteral("delete from shd where id=") + Q(LinkedShdId);
    return out;
}

// f is appended to each union branch because each branch has its own where clause over shd. Kind 2
// takes names from dealer and kind 3 from yy, and mx totals the company's kind 2 and 3 lines.
QString XsThdListSql(const QString& DealerId, const QDate& From, const QDate& To, const QString& CustomerId) {
    QString f = DateRange(QStringLiteral("shd.rq"), From, To);
    if (!CustomerId.isEmpty()) f += QStringLiteral(" and shd.did2=") + Q(CustomerId);
    const QString did = Q(DealerId);
    return QStringLiteral("select * from (select t.*, mx.slhj, mx.jehj from (select shd.* , d.mc khmc   from shd, dealer d   where  "
                          "shd.did2=d.id  and shd.lx=2  and shd.did=") +
           did + f + QStringLiteral("union all select shd.*, d.mc khmc  from shd, yy d   where  shd.did2=d.id  and shd.lx=3 and shd.did=") +
           did + f +
           QStringLiteral(")t, (select shdid, sum(sl) slhj, sum(sl*ssjg) jehj from shdmx where lx in (2, 3) and did=") + did +
           QStringLiteral(" group by shdid) mx  where t.id = mx.shdid) order by bm ");
}

// An inner join with dealer, so a return whose supplier row is absent is not listed.
QString CgThdListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    return QStringLiteral("select fhd.*, dealer.mc dealermc   from fhd, dealer   where  fhd.did2 = dealer.id  and fhd.lx=3  and fhd.did=") +
           Q(DealerId) + DateRange(QStringLiteral("fhd.rq"), From, To) + QStringLiteral(" order by fhd.bm ");
}
