// SQL and filter texts of the selection dialogs.
#include "forms/base/uSelectSql.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "forms/base/uCodeTableSql.h"

namespace {

// The caption that makes the dealer picker list outside warehouses instead of dealers.
// IsOutsideWarehouseList and SelectKeyMap compare it by exact text.
const QString kOutsideWarehouseCaption = QStringLiteral("外库");

}  // namespace

// Copies the session's login values into a PickerLogin, so the SQL builders below read only their
// argument and work for any login given to them.
PickerLogin CurrentPickerLogin()
{
    PickerLogin l;
    l.DealerId = DealerId;
    l.ParentDealerId = ParentDealerId;
    l.IsBackOffice = IsBackOffice;
    l.IsOutWarehouse = IsOutWarehouse;
    return l;
}

bool IsOutsideWarehouseList(const QString& TableKey, const QString& ItemCaption)
{
    // Only the table key is compared without case; the caption must match exactly.
    return TableKey.toLower() == u"dealer" && ItemCaption == kOutsideWarehouseCaption;
}

// The key is compared in lower case. dealer is handled before the table, because its dictionary
// key and item caption depend on the caller's caption.
SelectKeyInfo SelectKeyMap(const QString& TableKey, const QString& CallerCaption)
{
    struct Row {
        const char16_t* key;
        const char16_t* categoryTable;
        const char16_t* dictKey;
        const char16_t* itemCaption;
        const char16_t* categoryCaption;
    };
    // Each row holds the key, category table, dictionary key, item caption and category caption.
    // Some keys read another key's category table: yy and ss read qy, and ys reads yy.
    static const Row rows[] = {
        {u"ck", u"ck", u"CK_LIST", u"仓库", u"仓库类别"},
        {u"ry", u"ry", u"RY_LIST", u"业务员", u"部门"},
        {u"kh", u"kh", u"KH_LIST", u"经销商", u"经销商分类"},
        {u"yy", u"qy", u"YY_LIST", u"医院", u"医院分类"},
        {u"ys", u"yy", u"YS_LIST", u"医生", u"医院"},
        {u"bom", u"bom", u"BOM_LIST", u"产品", u"手术类别"},
        {u"qy", u"qy", u"QY_LIST", u"区域", u"区域分类"},
        {u"ss", u"qy", u"SS_LIST", u"区域", u"区域分类"},
        {u"fyjs", u"fyjs", u"FYJS_LIST", u"费用结算", u"费用结算"},
    };
    SelectKeyInfo info;
    const QString key = TableKey.toLower();
    if (key == u"dealer") {
        const bool outside = CallerCaption == kOutsideWarehouseCaption;
        info.Known = true;
        info.CategoryTable = QStringLiteral("qy");
        info.DictKey = outside ? QStringLiteral("WK_LIST") : QStringLiteral("KH_LIST");
        info.ItemCaption = outside ? kOutsideWarehouseCaption : QStringLiteral("经销商");
        info.CategoryCaption = QStringLiteral("区域");
        return info;
    }
    for (const Row& r : rows) {
        if (key == QStringView(r.key)) {
            info.Known = true;
            info.CategoryTable = QString::fromUtf16(r.categoryTable);
            info.DictKey = QString::fromUtf16(r.dictKey);
            info.ItemCaption = QString::fromUtf16(r.itemCaption);
            info.CategoryCaption = QString::fromUtf16(r.categoryCaption);
            return info;
        }
    }
    // An unknown key comes back with Known false, the caller's caption and every other field
    // empty.
    info.ItemCaption = CallerCaption;
    return info;
}

QString SelectDictSql(const QString& DictKey)
{
    return QStringLiteral("select * from dict where dictkey=") + QuotedStr(DictKey) + QStringLiteral(" order by xh ");
}

QString SelectTreeSql(const QString& TableKey, const QString& CategoryTable, const PickerLogin& Login)
{
    const QString key = TableKey.toLower();
    const QString table = CategoryTable.toLower();
    // Doctors under hospitals, and ss, get the login dealer's undeleted categories, ordered by
    // sjids and id.
    if ((table == u"yy" && key == u"ys") || key == u"ss")
        return QStringLiteral("select * from ") + CategoryTable + QStringLiteral(" where did= ") +
               QuotedStr(Login.DealerId) + QStringLiteral("    and scbz=0 order by sjids, id");
    // The dealer picker's regions are limited to the login dealer's undeleted QY rows.
    if (key == u"dealer")
        return QStringLiteral("select * from  (select * from QY where did=") + QuotedStr(Login.DealerId) +
               QStringLiteral(" and scbz=0 ") + QStringLiteral(")") + QStringLiteral(" order by sjids, id ");
    // Other keys over qy (yy and qy) read every undeleted region, with no dealer filter.
    if (table == u"qy")
        return QStringLiteral("select * from ") + CategoryTable + QStringLiteral(" where  scbz=0 order by sjids, id");
    // All remaining category tables are left to ClassTreeSql with the login dealer.
    return ClassTreeSql(CategoryTable, Login.DealerId);
}

namespace {

// Each result starts with " and " or is empty, so it appends directly after the fixed scbz and
// flbz filters.
QString recordCondition(const SelectRecordArgs& a, const PickerLogin& l)
{
    const QString key = a.TableKey.toLower();
    // A back-office login sees the head office's staff (did '0'); any other login sees only its
    // own dealer's staff.
    if (key == u"ry")
        return l.IsBackOffice ? QStringLiteral(" and scbz=0 and did='0'")
                              : QStringLiteral(" and scbz=0 and did=") + QuotedStr(l.DealerId);
    // Hospitals are open to every dealer unless FavouritesOnly is set; then only those in the
    // dealer's dealer_yy list are shown.
    if (key == u"yy")
        return a.FavouritesOnly ? QStringLiteral(" and exists(select * from dealer_yy where did=") +
                                      QuotedStr(l.DealerId) + QStringLiteral(" and yyid=yy.id)")
                                : QString();
    // Lists the doctors of one hospital: the dealer's own plus those with did '0'.
    if (key == u"ys")
        return QStringLiteral(" and (did=") + QuotedStr(l.DealerId) + QStringLiteral(" or did='0') and sjid=") +
               QuotedStr(a.HospitalId);
    if (key == u"fyjs")
        return QStringLiteral(" and scbz=0  and did=") + QuotedStr(l.DealerId);
    // Any other key is limited to the login dealer's rows.
    return QStringLiteral(" and did=") + QuotedStr(l.DealerId);
}

QString dealerListSql(const SelectRecordArgs& a, const PickerLogin& l)
{
    QString condition;
    // HeadWarehousesOnly wins over the login, so any login then gets the head office's outside
    // warehouses. A back-office login otherwise has no extra condition.
    if (a.HeadWarehousesOnly)
        condition = QStringLiteral(" and wkbz=1 and did=0 ");
    else if (!l.IsBackOffice)
        condition = QStringLiteral(" and scbz=0 and (did=") + QuotedStr(l.DealerId) +
                    QStringLiteral(" or (exists(select * from dealer_wk dw where dw.wkid=") + QuotedStr(l.DealerId) +
                    QStringLiteral(" and dw.did=dealer.id) or id=0))");
    // flbz=0 applies in every case.
    return QStringLiteral("select  *  from  dealer where   flbz=0 ") + condition + QStringLiteral("   order by bm");
}

QString outsideWarehouseListSql(const PickerLogin& l)
{
    // Outside-warehouse and back-office logins see every head-office outside warehouse. Other
    // logins see their parent dealer and the warehouses linked to their dealer in dealer_wk. Both
    // cases include the row with id 0.
    const QString condition =
        l.IsOutWarehouse || l.IsBackOffice
            ? QStringLiteral(" and  scbz=0 and ((dealer.wkbz=1 and did=0) or (id=0)) ")
            : QStringLiteral(" and scbz=0 and (dealer.id=") + QuotedStr(l.ParentDealerId) +
                  QStringLiteral(" or (exists(select * from dealer_wk dw where dw.wkid=dealer.id and dw.did=") +
                  QuotedStr(l.DealerId) + QStringLiteral(") or id=0))");
    // wkmc replaces mc when it is set, so the list shows the warehouse name under the usual column
    // name.
    return QStringLiteral("select  id, dids, did, wkbz,  bm, case when dealer.wkmc is not null then wkmc else mc end "
                          "mc, sjid, sjids from  dealer where   flbz=0 ") +
           condition + QStringLiteral("  order by bm");
}

}  // namespace

QString SelectRecordSql(const SelectRecordArgs& Args, const PickerLogin& Login)
{
    // dealer always takes its own builders, so it never reaches the generic text below.
    if (Args.TableKey.toLower() == u"dealer")
        return IsOutsideWarehouseList(Args.TableKey, Args.ItemCaption) ? outsideWarehouseListSql(Login)
                                                                       : dealerListSql(Args, Login);
    // Other keys read their own table with the shared undeleted and flbz filters, plus the key's
    // condition from recordCondition.
    return QStringLiteral("select * from ") + Args.TableKey + QStringLiteral(" where  scbz=0 and flbz=0 ") +
           recordCondition(Args, Login) + QStringLiteral("  order by bm");
}

QString FavouriteHospitalSql(const QString& DealerId, const QString& HospitalId)
{
    // Inserting from dual under not exists leaves an existing dealer and hospital pair alone, so
    // running the statement again changes nothing.
    return QStringLiteral("insert into dealer_yy(did, yyid) select ") + QuotedStr(DealerId) + QStringLiteral(",") +
           QuotedStr(HospitalId) + QStringLiteral(" from dual where not exists(select * from dealer_yy where did=") +
           QuotedStr(DealerId) + QStringLiteral(" and yyid=") + QuotedStr(HospitalId) + QStringLiteral(")");
}

QStringList ProductClassSql()
{
    // The first text lists the large classes and the second the large and small class pairs; both
    // leave out rows whose cplb is 器械产品.
    return {QStringLiteral("select distinct dl from cp where cplb<>'器械产品'"),
            QStringLiteral("select distinct dl, xl from cp where cplb<>'器械产品' ")};
}

// There are three outcomes. The text "0" gives nullopt, meaning no limit. Any item that is not
// plain digits gives an empty vector, meaning nothing is allowed. Otherwise the numbers are
// returned. For example, " 3, 12" gives {3, 12}, while "3,,4" and "" both give {} because of an
// empty item.
std::optional<std::vector<qint64>> ParseProductLines(const QString& Lines)
{
    if (Lines.trimmed() == u"0")
        return std::nullopt;
    std::vector<qint64> numbers;
    const QStringList items = Lines.split(u',');
    for (const QString& item : items) {
        const QString t = item.trimmed();
        // At most 18 digits always fit in qint64, so toLongLong cannot overflow here.
        bool digitsOnly = !t.isEmpty() && t.size() <= 18;
        for (QChar c : t)
            digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
        if (!digitsOnly)
            return std::vector<qint64>{};
        numbers.push_back(t.toLongLong());
    }
    return numbers;
}

QString ProductListSql(const QString& DealerProductLines)
{
    QString lines;
    // nullopt adds no condition, so every product is listed. An empty vector adds 1=0, so none is
    // listed.
    if (const auto numbers = ParseProductLines(DealerProductLines)) {
        if (numbers->empty()) {
            lines = QStringLiteral(" and 1=0");
        } else {
            QStringList parts;
            for (qint64 n : *numbers)
                parts << SqlNum(int64_t(n));
            // Only parsed numbers enter the IN list, each written out by SqlNum.
            lines = QStringLiteral(" and cpx in") + QStringLiteral("(") + parts.join(u',') + QStringLiteral(")");
        }
    }
    return QStringLiteral("select * from cp where 1=1 ") + lines + QStringLiteral(" order by bm ");
}

QString ProductFilterText(ProductNodeLevel Level, const QString& NodeCaption, const QString& ParentCaption,
                          const QString& CodeText, const QString& NameText)
{
    QString filter;
    // A large-class node equal to kInstrumentsCaption filters on cplb, and any other large class
    // filters on dl. A small class pairs its parent's caption as dl with its own as xl.
    if (Level == ProductNodeLevel::LargeClass)
        filter = (NodeCaption == QStringView(kInstrumentsCaption) ? QStringLiteral("cplb=") : QStringLiteral("dl=")) +
                 QuotedStr(NodeCaption);
    else if (Level == ProductNodeLevel::SmallClass)
        filter = QStringLiteral("dl=") + QuotedStr(ParentCaption) + QStringLiteral(" and xl=") + QuotedStr(NodeCaption);
    // Each filled text adds a like on its field, and " and" is put before it only when the filter
    // already holds something. For example, a small class A under B with code 01 gives dl, xl and
    // bm conditions joined by and.
    const auto addLike = [&filter](const QString& field, const QString& text) {
        if (text.isEmpty())
            return;
        if (!filter.isEmpty())
            filter += QStringLiteral(" and");
        filter += u' ' + field + QStringLiteral(" like ") + QuotedStr(u'%' + text + u'%');
    };
    // The code condition always comes before the name condition.
    addLike(QStringLiteral("bm"), CodeText);
    addLike(QStringLiteral("mc"), NameText);
    return filter;
}

QString BatchListSql(const QString& DealerId, const QString& ProductCode, const QString& WarehouseId)
{
    QString sql = QStringLiteral("select cp.bm, cpbm, cp.mc cpmc, ck.bm ckbm, ck.mc ckmc, kc.ph, kc.sl  from  kc, cp , "
                                 "ck where kc.cpbm = cp.bm  and kc.ckid = ck.id  and kc.did=") +
                  QuotedStr(DealerId) + QStringLiteral(" and cp.bm=") + QuotedStr(ProductCode) +
                  QStringLiteral(" and kc.sl>0");
    // Only stock with a positive quantity is listed; an empty WarehouseId spans every warehouse.
    if (!WarehouseId.isEmpty())
        sql += QStringLiteral(" and ck.id=") + QuotedStr(WarehouseId);
    return sql;
}

QString SerialListSql(const QString& DealerId, const QString& ProductCode, const QString& WarehouseId,
                      const QString& BatchNo)
{
    // A serial counts as available while its quantity less its issued quantity is positive, with
    // nulls read as 0; each row counts as one piece.
    QString sql = QStringLiteral("select PH,xlh, 1 sl  from  kcmx  where nvl(kcmx.sl, 0) - nvl(kcmx.cksl, 0) > 0  and "
                                 "kcmx.did=") +
                  QuotedStr(DealerId) + QStringLiteral(" and kcmx.cpbm=") + QuotedStr(ProductCode);
    // An empty warehouse or batch leaves that filter out.
    if (!WarehouseId.isEmpty())
        sql += QStringLiteral(" and kcmx.ckid=") + QuotedStr(WarehouseId);
    if (!BatchNo.isEmpty())
        sql += QStringLiteral(" and kcmx.ph=") + QuotedStr(BatchNo);
    return sql;
}

QString ConsigneeListSql(const QString& DealerId)
{
    // Lists the dealer's undeleted consignees.
    return QStringLiteral("SELECT * FROM SHRXX WHERE SCBZ=0 AND DID=") + QuotedStr(DealerId);
}

QString DocumentFilterText(const QString& Text)
{
    // Unlike the SQL builders above, this text uses * as its wildcard. An empty text gives an
    // empty filter.
    return Text.isEmpty() ? QString() : QStringLiteral("bm LIKE ") + QuotedStr(u'*' + Text + u'*');
}
