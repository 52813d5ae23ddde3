/*
 * Holds one fixed table of dealer columns that drives the dealer editor's statements: the insert
 * and update, the child tab rewrites, the load queries and the price and warehouse actions.
 * DealerColumns builds the table once. DealerValueSql renders each value by the column's SQL kind,
 * so NewDealerSql and EditDealerSql just walk the table in order. Prices are written to the
 * pending dsjg column and only reach jg through ApprovePricesSql.
 */
#include "masterdata/KhSql.h"

#include "common/SqlText.h"
#include "common/uMoney.h"

using namespace Qt::StringLiterals;

namespace {

using K = KhControl;
using P = KhPart;
using S = KhSqlKind;

// The shared 否/是 entries for the yes/no combos.
const std::vector<KhComboEntry> kNoYes{{"否", "0"}, {"是", "1"}};

// The row order sets the column order of the insert. Lookup columns come in groups that share one
// widget, with Part choosing the piece: edtQY feeds qyid, qymc, sjid and sjids. The price-class
// combos start with only the 无 entry.
std::vector<KhColumn> buildColumns()
{
    return {
        {"id", "", K::None, P::Text, S::Text, "", {}, nullptr, nullptr},
        {"bm", "edtBm", K::Edit, P::Text, S::Text, "经销商编码", {}, nullptr, nullptr},
        {"xbm", "edtXBM", K::Edit, P::Text, S::Text, "新编码", {}, nullptr, nullptr},
        {"mc", "edtMc", K::Edit, P::Text, S::Text, "经销商名称", {}, nullptr, nullptr},
        {"wkmc", "edtWkmc", K::Edit, P::Text, S::Text, "外库简称", {}, nullptr, nullptr},
        {"dz", "edtDz", K::Edit, P::Text, S::Text, "地    址", {}, nullptr, nullptr},
        {"lxr", "edtLxr", K::Edit, P::Text, S::Text, "联系人", {}, nullptr, nullptr},
        {"lxrdh", "edtLxrdh", K::Edit, P::Text, S::Text, "联系电话", {}, nullptr, nullptr},
        {"fws", "edtfws", K::Edit, P::Text, S::Text, "服务商一", {}, nullptr, nullptr},
        {"fws2", "edtfws2", K::Edit, P::Text, S::Text, "服务商二", {}, nullptr, nullptr},
        {"fws3", "edtfws3", K::Edit, P::Text, S::Text, "服务商三", {}, nullptr, nullptr},
        {"fwfl", "edtfwfl", K::Numeric, P::Text, S::Number, "服务费率", {}, nullptr, "0"},
        {"jckced", "edtJckced", K::Numeric, P::Text, S::Number, "基础库存额度", {}, nullptr, "0"},
        {"gldid", "edtGLZBM", K::Lookup, P::Sid, S::Text, "关联主编码", {}, nullptr, nullptr},
        {"gldbm", "edtGLZBM", K::Lookup, P::Mc, S::Text, "关联主编码", {}, nullptr, nullptr},
        {"gldmc", "edtGLZBMMC", K::Edit, P::Text, S::Text, "关联经销商", {}, nullptr, nullptr},
        {"qyid", "edtQY", K::Lookup, P::Sid, S::Text, "所属区域", {}, nullptr, nullptr},
        {"qymc", "edtQY", K::Lookup, P::Mc, S::Text, "所属区域", {}, nullptr, nullptr},
        {"dqjlid", "edtDQJL", K::Lookup, P::Sid, S::Text, "大区经理", {}, nullptr, nullptr},
        {"dqjlmc", "edtDQJL", K::Lookup, P::Mc, S::Text, "大区经理", {}, nullptr, nullptr},
        {"qyjlid", "edtQYJL", K::Lookup, P::Sid, S::Text, "销售经理", {}, nullptr, nullptr},
        {"qyjlmc", "edtQYJL", K::Lookup, P::Mc, S::Text, "销售经理", {}, nullptr, nullptr},
        {"xszjid", "edtXSZJ", K::Lookup, P::Sid, S::Text, "销售总监", {}, nullptr, nullptr},
        {"xszjmc", "edtXSZJ", K::Lookup, P::Mc, S::Text, "销售总监", {}, nullptr, nullptr},
        {"zhjlid", "edtzhjl", K::Lookup, P::Sid, S::Text, "足踝经理", {}, nullptr, nullptr},
        {"zhjl", "edtzhjl", K::Lookup, P::Mc, S::Text, "足踝经理", {}, nullptr, nullptr},
        {"jzjlid", "edtJzjl", K::Lookup, P::Sid, S::Text, "脊柱经理", {}, nullptr, nullptr},
        {"jzjl", "edtJzjl", K::Lookup, P::Mc, S::Text, "脊柱经理", {}, nullptr, nullptr},
        {"sjid", "edtQY", K::Lookup, P::Sid, S::Text, "所属区域", {}, nullptr, nullptr},
        {"sjids", "edtQY", K::Lookup, P::Bm, S::Text, "所属区域", {}, nullptr, nullptr},
        {"did", "edtfl", K::Lookup, P::Sid, S::Text, "上级经销商", {}, nullptr, "0"},
        {"dids", "edtfl", K::Lookup, P::Bm, S::Text, "上级经销商", {}, nullptr, "0"},
        {"flbz", "", K::None, P::Text, S::Number, "", {}, nullptr, "0"},
        {"scbz", "edtScbz", K::Combo, P::Text, S::Number, "有效标志", {{"有效", "0"}, {"无效", "1"}}, nullptr, "0"},
        {"czxz", "edtCzxz", K::Combo, P::Text, S::Number, "操作限制", {{"限制操作", "1"}, {"可以操作", "0"}}, "0", "0"},
        {"spbzt", "edtSpbzt", K::Combo, P::Text, S::Number, "审批表状态",
         {{"无", "0"}, {"已录入", "1"}, {"审批中", "2"}, {"审批通过", "8"}}, "0", "0"},
        {"cprrfs", "edtCprrfs", K::Combo, P::Text, S::Number, "产品录入方式", {{"扫描", "1"}, {"可导", "2"}}, "1", "1"},
        {"dlmm", "", K::None, P::Text, S::Text, "", {}, nullptr, nullptr},
        {"tbbz", "", K::None, P::Text, S::Number, "", {}, nullptr, "0"},
        {"wkbz", "edtWkbz", K::Combo, P::Text, S::Number, "是否外库", {{"经销商", "0"}, {"外库", "1"}}, "0", "0"},
        {"lx", "edtLx", K::Combo, P::Text, S::Number, "经销商类型",
         {{"经销商", "1"}, {"外库", "3"}, {"代销", "5"}, {"配送", "6"}}, "1", "1"},
        {"fhgsjbz", "edtFhgsjbz", K::Combo, P::Text, S::Number, "是否发货给上级", kNoYes, "0", "0"},
        {"djrq", "edtDjrq", K::Date, P::Text, S::Date, "登记日期", {}, nullptr, nullptr},
        {"dsqyid", "edtDS", K::Lookup, P::Sid, S::Text, "所属地市", {}, nullptr, nullptr},
        {"dsqymc", "edtDS", K::Lookup, P::Mc, S::Text, "所属地市", {}, nullptr, nullptr},
        {"wkjksj", "edtWkJKsj", K::Date, P::Text, S::Date, "外库建库时间", {}, nullptr, nullptr},
        {"wkxz", "edtWkxz", K::Combo, P::Text, S::Text, "外库性质",
         {{"异地备案", "异地备案"}, {"异地备案子公司", "异地备案子公司"}, {"租用证照", "租用证照"}}, nullptr, ""},
        {"wkqyjlid", "edtWkJL", K::Lookup, P::Sid, S::Text, "外库经理", {}, nullptr, nullptr},
        {"wkqyjlmc", "edtWkJL", K::Lookup, P::Mc, S::Text, "外库经理", {}, nullptr, nullptr},
        {"wkyg", "edtWkyg", K::Edit, P::Text, S::Text, "外库员工", {}, nullptr, nullptr},
        {"xsms1", "edtXsms1", K::Combo, P::Text, S::Text, "销售模式一",
         {{"经销", "经销"}, {"代销", "代销"}, {"直销", "直销"}, {"配送", "配送"}}, nullptr, ""},
        {"xsms2", "edtXsms2", K::Combo, P::Text, S::Text, "销售模式二", {{"买断", "买断"}, {"基础库存", "基础库存"}}, nullptr, ""},
        {"ddjzbz", "edtDdjzbz", K::Combo, P::Text, S::Number, "订单限制",
         {{"不限制", "0"}, {"限制订单", "1"}, {"限制植入物订单", "2"}, {"限制器械订单", "3"}}, nullptr, "0"},
        {"lpzbz", "edtLpzbz", K::Combo, P::Text, S::Number, "是否两票制", kNoYes, nullptr, "0"},
        {"lpbm", "edtLPBM", K::Edit, P::Text, S::Text, "两票编码", {}, nullptr, nullptr},
        {"lpmc", "edtLpmc", K::Edit, P::Text, S::Text, "两票名称", {}, nullptr, nullptr},
        {"dcjgid", "edtDcjg", K::Combo, P::Text, S::Text, "创伤总仓带采价格", {{"无", "0"}}, nullptr, "0"},
        {"dcjgid2", "edtDcjg2", K::Combo, P::Text, S::Text, "创伤外库带采价格", {{"无", "0"}}, nullptr, "0"},
        {"jzdcjgid", "edtJzdcjg", K::Combo, P::Text, S::Text, "脊柱总仓带采价格", {{"无", "0"}}, nullptr, "0"},
        {"jzdcjgid2", "edtJzdcjg2", K::Combo, P::Text, S::Text, "脊柱外库带采价格", {{"无", "0"}}, nullptr, "0"},
        {"cpxs", "edtCpxs", K::Combo, P::Text, S::Text, "产品线",
         {{"Orvane", "1"}, {"Belmira", "2"}, {"Orvane+Belmira", "1,2"}, {"口腔医学", "3"}, {"全部", "0"}}, nullptr, "1"},
        {"fhqr_fxbz", "edtFhqrFxbz", K::Combo, P::Text, S::Number, "发货未确认放行标志", {{"否", "0"}, {"放行", "1"}}, nullptr, "0"},
        {"zdshbz", "edtZdshbz", K::Combo, P::Text, S::Number, "自动收货", kNoYes, nullptr, "1"},
        {"yyzzmc", "edtYyzzmc", K::Edit, P::Text, S::Text, "营业执照名称", {}, nullptr, nullptr},
        {"khxybz", "edtKhxybz", K::Combo, P::Text, S::Number, "新开户协议签订", kNoYes, nullptr, "0"},
        {"bz", "edtBz", K::Memo, P::Text, S::Text, "备注", {}, nullptr, nullptr},
    };
}

// A short alias so the long statements stay readable.
QString q(const QString& v)
{
    return QuotedStr(v);
}

}  // namespace

// The function-local static is built on the first call, and C++ makes that initialization
// thread-safe. Pointers from FindDealerColumn therefore stay valid for the rest of the program.
const std::vector<KhColumn>& DealerColumns()
{
    static const std::vector<KhColumn> columns = buildColumns();
    return columns;
}

// The match ignores case, and the first column matching the name wins. Returns nullptr for an
// unknown name.
const KhColumn* FindDealerColumn(const QString& Column)
{
    for (const KhColumn& c : DealerColumns())
        if (Column.compare(QLatin1String(c.Column), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

double RoundRate(double Value)
{
    return RoundMoney(Value, 3);
}

// Chooses the rendering by Column.Sql. The fallback is SaveDefault, or an empty string when that
// is null.
QString DealerValueSql(const KhColumn& Column, const QString& Value)
{
    const QString fallback = Column.SaveDefault ? QString::fromUtf8(Column.SaveDefault) : QString();
    // For numbers and dates a blank or all-space value falls back. For text, only the Text case
    // below decides.
    const QString v = Value.trimmed().isEmpty() && Column.Sql != S::Text ? fallback : Value;
    switch (Column.Sql) {
    case S::Text:
        // Text only falls back when the value is exactly empty. Spaces are kept and quoted as they
        // are.
        return q(Value.isEmpty() ? fallback : Value);
    case S::Number: {
        bool ok = false;
        // An unparsable value becomes 0. For example, lx "abc" is written as 0, while an empty
        // czxz takes its default "0".
        const double d = v.trimmed().toDouble(&ok);
        const double n = ok ? d : 0;
        // Only the Numeric columns (fwfl, jckced) are rounded, to 3 decimals through RoundMoney.
        const bool rate = Column.Kind == K::Numeric;
        return SqlNum(rate ? RoundRate(n) : n);
    }
    case S::Date:
        if (v.trimmed().isEmpty())
            return u"NULL"_s;
        // The text must already be yyyyMMdd digits; Oracle checks the format when the statement
        // runs.
        return u"to_date("_s + q(v.trimmed()) + u",'yyyyMMdd')"_s;
    }
    // Reached only when the kind is none of the three enumerators.
    return q(v);
}

QStringList NewDealerSql(const NewDealerBatch& Batch)
{
    // Works on a copy, so forcing flbz, tbbz and dlmm does not change the caller's record.
    DealerRecord r = Batch.Record;
    r[u"flbz"_s] = u"0"_s;
    r[u"tbbz"_s] = u"0"_s;
    r[u"dlmm"_s] = Batch.Cipher;
    QStringList names, values;
    // Names and values are appended in the same loop, so they always line up. A column missing
    // from the record is read as an empty value and gets its default.
    for (const KhColumn& c : DealerColumns()) {
        names << QString::fromUtf8(c.Column);
        values << DealerValueSql(c, r.value(QString::fromUtf8(c.Column)));
    }
    // The new dealer id is also the id and did of the first review sheet, and the did of the
    // default warehouse and of the administrator.
    const QString id = q(r.value(u"id"_s));
    return {
        u"insert into DEALER("_s + names.join(u", "_s) + u") values("_s + values.join(u", "_s) + u")"_s,
        u"insert into dealer_info(id, did, mc) values("_s + id + u","_s + id + u","_s + q(r.value(u"mc"_s)) + u")"_s,
        u"insert into ck(id, did, bm, mc, scbz, sjid, sjids, flbz, mrbz)values(bid.nextval,"_s + id
            + u",'00', '默认仓库',0, '0', '0', 0, 1)"_s,
        u"insert into czy(id, did, bm, mc, flbz, scbz, glybz, MM)values(bid.nextval,"_s + id + u","_s
            + q(Batch.AdminCode) + u", '管理员', 0, 0, 1, "_s + q(Batch.Cipher) + u")"_s,
    };
}

QStringList EditDealerSql(const DealerRecord& Record)
{
    // tbbz is reset to 0 on every save. id, flbz and dlmm are skipped below, so they keep their
    // stored values.
    DealerRecord r = Record;
    r[u"tbbz"_s] = u"0"_s;
    QStringList sets;
    for (const KhColumn& c : DealerColumns()) {
        const QString name = QString::fromUtf8(c.Column);
        if (name == u"id" || name == u"flbz" || name == u"dlmm")
            continue;
        sets << name + u"="_s + DealerValueSql(c, r.value(name));
    }
    const QString id = q(r.value(u"id"_s));
    // The second update copies the new name into gldmc of every dealer whose gldid points at this
    // one, keeping their linked-name column current.
    return {
        u"UPDATE DEALER SET "_s + sets.join(u", "_s) + u" where id="_s + id,
        u"update dealer set gldmc="_s + q(r.value(u"mc"_s)) + u" where gldid="_s + id,
    };
}

// With an empty ExcludeId every row counts. Otherwise the edited dealer is left out, so saving it
// with its own code still counts 0.
QString DealerCodeCountSql(const QString& Code, const QString& ExcludeId)
{
    QString sql = u"select count(*) cnt  from DEALER  where bm="_s + q(Code);
    if (!ExcludeId.isEmpty())
        sql += u" and id<>"_s + q(ExcludeId);
    return sql;
}

// The order matters: the old rows go before the new ones are inserted. bkdgcp and dxcp rows are
// keyed by the pair (login company, dealer), while the discount tables are keyed by the dealer
// alone.
QStringList DealerTabSql(const DealerTabRows& Rows)
{
    const QString co = q(Rows.CompanyId);
    const QString id = q(Rows.DealerId);
    QStringList sql;
    // A new dealer has no bkdgcp or dxcp rows, so those deletes are skipped.
    if (Rows.ExistingDealer) {
        sql << u"delete from bkdgcp where did="_s + co + u" and did2="_s + id;
        sql << u"delete from dxcp where did="_s + co + u" and did2="_s + id;
    }
    for (const QString& xl : Rows.Blocked)
        sql << u"insert into bkdgcp(id, did, did2, xl) values(bid.nextval, "_s + co + u","_s + id + u","_s + q(xl) + u")"_s;
    for (const KhClassRow& r : Rows.Consigned)
        sql << u"insert into dxcp(id, did, did2, dl, xl) values(bid.nextval, "_s + co + u","_s + id + u","_s + q(r.Dl)
                   + u","_s + q(r.Xl) + u")"_s;
    // Both discount tables are always cleared. The loop below then writes Zk into dealer_abczk and
    // Zk2 into dealer_abczk2.
    sql << u"delete from dealer_abczk where did="_s + id;
    sql << u"delete from dealer_abczk2 where did="_s + id;
    // Each pair holds a table name and a pointer to its rows. Zk and Dszk are written unrounded.
    for (const auto& [table, rows] : {std::pair{u"dealer_abczk"_s, &Rows.Zk}, std::pair{u"dealer_abczk2"_s, &Rows.Zk2}})
        for (const KhDiscountRow& r : *rows)
            sql << u"insert into "_s + table + u"(did, abc, zk, dszk)  values("_s + id + u","_s + q(r.Abc) + u","_s
                       + SqlNum(r.Zk) + u","_s + SqlNum(r.Dszk) + u")"_s;
    return sql;
}

namespace {

// Every distinct non-empty cp small class, outer-joined to this pair's bkdgcp row. An id of 0
// marks a class that is not blocked.
QString blockedClassesSql(const QString& Id, const QString& Co)
{
    return u"select x.xl, nvl(b.id, 0) id from (select distinct xl from cp) x, bkdgcp b where length(x.xl)>0 and "
           "x.xl is not null and x.xl = b.xl(+) and b.did(+)="_s
        + q(Co) + u" and b.did2(+)="_s + q(Id);
}

// Every ABC class, even one without a discount row for the dealer. nvl then shows such a class as
// 1.00.
QString discountsSql(const QString& Table, const QString& Id)
{
    return u"SELECT ABC.MC ABC, nvl(ZK.ZK, 1.00) zk, zk.dszk, abc.bz FROM ABC, "_s + Table
        + u" ZK WHERE ABC.MC = ZK.ABC(+) AND ZK.DID(+) ="_s + q(Id) + u" order by bm "_s;
}

}  // namespace

// The caller reads the results by position, so the list order is part of the contract. The second
// statement fetches the dealer named in this dealer's did, its parent, and the third adds its own
// sort to the blocked-class query.
QStringList DealerLoadSql(const QString& Id, const QString& Co)
{
    const QString id = q(Id);
    return {
        u"select * from  dealer where id="_s + id,
        u"select * from  dealer where id in (select did from  dealer where id="_s + id + u")"_s,
        blockedClassesSql(Id, Co) + u" order by x.xl "_s,
        u"select * from qy where id in(select qyid from dealer where id="_s + id + u")"_s,
        discountsSql(u"DEALER_ABCZK"_s, Id),
        discountsSql(u"DEALER_ABCZK2"_s, Id),
        u"select * from dcjg order by bm"_s,
        u"select d.cpbm, cp.mc cpmc, cp.dl, cp.xl, cp.gg, cp.xh from dealer_dxcp d, cp where d.cpbm=cp.bm(+) and d.did="_s
            + id + u" order by d.cpbm"_s,
        u"select * from dcjg2 order by bm"_s,
    };
}

// A new dealer has no rows of its own yet, so every ABC class gets the default discount 1.00, and
// the two price-class lists fill the combos.
QStringList NewDealerLoadSql(const QString& Co)
{
    return {
        blockedClassesSql(QString(), Co),
        u"select abc.mc abc, 1.00 zk, abc.bz from abc order by abc.bm"_s,
        u"select * from dcjg order by bm"_s,
        // The spine boxes are filled from their own classes as in edit mode.
        u"select * from dcjg2 order by bm"_s,
    };
}

// Every distinct non-empty (dl, xl) pair from cp, with its dxcp id for this company and dealer, or
// 0.
QString ConsignmentClassesSql(const QString& Id, const QString& Co)
{
    return u" select x.dl, x.xl, nvl(d.id, 0) id from (select distinct dl, xl from cp) x, dxcp d where length(x.xl)>0 "
           "and x.xl is not null  and length(x.dl)>0 and x.dl is not null   and x.xl = d.xl(+)  and x.dl=d.dl(+)   and "
           "d.did(+)="_s
        + q(Co) + u" and d.did2(+)="_s + q(Id) + u" order by x.dl, x.xl "_s;
}

// An inner join, so a price whose product code is missing from cp is not returned. ccjg is the
// product's own jg, shown next to the dealer's jg and pending dsjg.
QString ProductPricesSql(const QString& Id)
{
    return u"select cp.bm cpbm, cp.mc cpmc, cp.dl, cp.xl, cp.gg, cp.xh, cp.jg ccjg, c.jg, c.dsjg  from cpjg c , cp where "
           "c.cpbm=cp.bm and c.did="_s
        + q(Id);
}

QString OutsideWarehousesSql(const QString& Id)
{
    return u"select d.id did, d.bm dbm, d.mc dmc, d.wkmc from dealer d, dealer_wk w where d.id=w.wkid and w.did="_s + q(Id);
}

// Removes a product price of the dealer, current and pending alike.
QString DeletePriceSql(const QString& Dealer, const QString& Code)
{
    return u"delete from cpjg where did="_s + q(Dealer) + u" and cpbm="_s + q(Code);
}

// Makes every pending price current and clears it. Rows whose dsjg is not above 0 are left
// unchanged.
QString ApprovePricesSql(const QString& Dealer)
{
    return u"update cpjg set jg=dsjg, dsjg=0 where did="_s + q(Dealer) + u" and dsjg>0 "_s;
}

// Counts the cpjg rows for one (dealer, code) pair, which shows whether InsertPriceSql or
// UpdatePriceSql fits.
QString PriceCountSql(const QString& Dealer, const QString& Code)
{
    return u"select count(*) cnt from cpjg where did="_s + q(Dealer) + u" and cpbm="_s + q(Code);
}

// A new price is written only to dsjg, so it stays pending until ApprovePricesSql copies it into
// jg.
QString InsertPriceSql(const QString& Dealer, const QString& Code, double Price)
{
    return u"insert into cpjg(did, cpbm, dsjg)values("_s + q(Dealer) + u","_s + q(Code) + u","_s
        + SqlNum(RoundMoney(Price, 2)) + u")"_s;
}

// Like the insert, this changes only the pending dsjg and leaves the current jg unchanged.
QString UpdatePriceSql(const QString& Dealer, const QString& Code, double Price)
{
    return u"update cpjg set dsjg="_s + SqlNum(RoundMoney(Price, 2)) + u" where did="_s + q(Dealer) + u" and cpbm="_s + q(Code);
}

// dealer_wk links a dealer to a warehouse dealer. These rows feed OutsideWarehousesSql and the
// warehouse-name list in DealerListSql.
QString AddOutsideWarehouseSql(const QString& Dealer, const QString& WarehouseId)
{
    return u"insert into dealer_wk(did, wkid)values("_s + q(Dealer) + u","_s + q(WarehouseId) + u")"_s;
}

QString RemoveOutsideWarehouseSql(const QString& Dealer, const QString& WarehouseId)
{
    return u"delete from dealer_wk where did="_s + q(Dealer) + u" and wkid="_s + q(WarehouseId);
}

QString RegionSql(const QString& RegionId)
{
    return u"select * from qy where id="_s + q(RegionId);
}
