/*
 * Builds the SQL text behind the dealer page: the region tree, the company list, a client-side
 * filter string, the policy and review-sheet tabs, password reset, bulk manager reassignment and
 * the company hierarchy. Each function only concatenates strings, quoting ids with QuotedStr and
 * numbers with SqlNum, and runs nothing. DealerListSql combines the login scope, the pending-price
 * test and the region subtree in that order before sorting. ApproveSheetSql returns two updates
 * that move the sheet and its company to state 8 together.
 */
#include "masterdata/KhListSql.h"

#include "common/SqlText.h"
#include "forms/base/uSubtree.h"

using namespace Qt::StringLiterals;

// Only region rows owned by the login company (did) with flbz=1, sorted by sjids then id.
QString DealerRegionTreeSql(const QString& DealerId)
{
    return u"select * from QY where did="_s + QuotedStr(DealerId) + u" and scbz=0 and flbz=1 and scbz=0 order by sjids, id"_s;
}

// Oracle (+) outer joins keep a dealer in the list even without a region, price class or linked
// warehouse. The CASE expressions turn stored codes into captions. Ids '0' and '1' and rows with
// flbz other than 0 never appear.
QString DealerListSql(const DealerListFilter& f)
{
    QString sql = u"select dealer.*, case when dealer.scbz=0 then '正常' else '无效' end yxbz, dcjg.mc dcjgmc, "
                  "dcjgb.mc dcjgmc2, jz.mc jzdcjgmc, jzb.mc jzdcjgmc2, "
                  "case dealer.cpxs when '1' then 'Orvane' when '2' then 'Belmira' when '1,2' then 'Orvane+Belmira' "
                  "when '0' then '全部' end cpxmc, "
                  "case when dealer.fhqr_fxbz=1 then '是' else '否' end fhqr_fxbz2, "
                  "case when dealer.zdshbz=1 then '是' else '否' end zdshbz2, "
                  "case dealer.ddjzbz when 0 then '不限制' when 1 then '限制订单' when 2 then '限制植入物订单' "
                  "when 3 then '限制器械订单' end ddjzzt, dq.mc dqmc, wk.dhwkmc, "
                  "case dealer.lx when 1 then '经销商' when 2 then '物流平台经销商' when 3 then '外库' when 4 then '捐助' "
                  "when 5 then '代销' when 6 then '配送' end lxmc "
                  "from dealer, qy, qy dq, "
                  "(select w.did, listagg(d.wkmc, ',') within group (order by d.bm) dhwkmc from dealer_wk w, dealer d "
                  "where d.id=w.wkid group by w.did) wk, dcjg, dcjg dcjgb, dcjg2 jz, dcjg2 jzb "
                  "where dealer.qyid=qy.id(+) and qy.sjid=dq.id(+) and dealer.id=wk.did(+) and dealer.dcjgid=dcjg.id(+) "
                  "and dealer.dcjgid2=dcjgb.id(+) and dealer.jzdcjgid=jz.id(+) and dealer.jzdcjgid2=jzb.id(+) and "
                  " dealer.id<>'0' and dealer.id<>'1' and dealer.flbz=0"_s;
    // Outside the back office only the login company's own dealers show. In the back office, login
    // "1" sees only wkbz=1 rows, and any other login sees every company.
    if (!f.BackOffice)
        sql += u" and dealer.did="_s + QuotedStr(f.DealerId);
    else if (f.DealerId == u"1")
        sql += u" and dealer.wkbz=1"_s;
    // A dealer counts as pending when either discount table has a dszk above 0 or any cpjg row has
    // a dsjg above 0. ApprovePricesSql clears the price part.
    if (f.PendingOnly)
        sql += u" and (exists (select * from dealer_abczk zk where zk.did = dealer.id and nvl(zk.dszk,0)>0)"
               "  or  exists (select * from dealer_abczk2 zk2 where zk2.did = dealer.id and nvl(zk2.dszk,0)>0)"
               "  or  exists(select * from cpjg   where cpjg.did = dealer.id and nvl(cpjg.dsjg,0)>0))"_s;
    // The region and every region below it; the root takes in all.
    if (f.BackOffice && !f.RegionId.isEmpty() && f.RegionId != u"0" && f.RegionId != u"-1")
        sql += u" and "_s + SubtreeCondition(f.RegionId, f.RegionPath, u"dealer."_s);
    // The sort always comes last, after every optional condition.
    return sql + u" order by dealer.bm"_s;
}

// Builds a dataset filter using * wildcards, not a WHERE clause. Parts are joined with " and ", so
// all-empty input gives an empty text. For example, Code "A1" with Validity "1" gives bm like the
// quoted *A1*, then " and ", then scbz=1. Non-numeric numbers become 0 through toInt.
QString DealerClientFilterText(const DealerClientFilter& f)
{
    QStringList parts;
    if (!f.Code.isEmpty())
        parts << u" bm like "_s + QuotedStr(u"*"_s + f.Code + u"*"_s);
    if (!f.Name.isEmpty())
        parts << u" mc like "_s + QuotedStr(u"*"_s + f.Name + u"*"_s);
    if (!f.Validity.isEmpty())
        parts << u" scbz="_s + SqlNum(f.Validity.toInt());
    if (!f.State.isEmpty() && f.State != u"0")
        parts << u" spbzt="_s + SqlNum(f.State.toInt());
    if (!f.Type.isEmpty())
        parts << u" lx="_s + SqlNum(f.Type.toInt());
    return parts.join(u" and "_s);
}

QString DealerPoliciesSql(const QString& DealerId)
{
    return u"select * from DEALER_ZC where did="_s + QuotedStr(DealerId);
}

// Returns two statements: the policies first, then the sheets. In this list a null zt is shown as
// 未录.
QStringList DealerDetailsSql(const QString& DealerId)
{
    return {DealerPoliciesSql(DealerId),
            u"select id, nd, zt, case when zt is null then '未录' when zt=1 then '已录入' when zt=2 then '审核中' when zt=8 "
            "then '已审核' end ztmc from dealer_info where did="_s
                + QuotedStr(DealerId)};
}

// Unlike DealerDetailsSql, a null zt here yields a null ztmc.
QString DealerSheetsSql(const QString& DealerId)
{
    return u"select id, nd, zt, case when zt=1 then '已录入' when zt=2 then '审核中' when zt=8 then '已审核' end ztmc from "
           "dealer_info where did="_s
        + QuotedStr(DealerId);
}

// The id comes from the BID sequence, so r.Id is ignored on insert.
QString InsertPolicySql(const QString& DealerId, const PolicyRow& r)
{
    return u"insert into DEALER_ZC(ID, DID, ND, FHZB, HKZB, SSZB, FL) values(BID.nextval,"_s + QuotedStr(DealerId) + u","_s
        + SqlNum(r.Year) + u","_s + SqlNum(r.Fhzb) + u","_s + SqlNum(r.Hkzb) + u","_s + SqlNum(r.Sszb) + u","_s
        + SqlNum(r.Fl) + u")"_s;
}

// Matches the row by r.Id alone, so a policy can change its year.
QString UpdatePolicySql(const PolicyRow& r)
{
    return u"UPDATE DEALER_ZC set ND="_s + SqlNum(r.Year) + u",FHZB="_s + SqlNum(r.Fhzb) + u",HKZB="_s + SqlNum(r.Hkzb)
        + u",SSZB="_s + SqlNum(r.Sszb) + u",FL="_s + SqlNum(r.Fl) + u" where id="_s + QuotedStr(r.Id);
}

QString DeletePolicySql(const QString& Id)
{
    return u"delete from dealer_zc where id="_s + QuotedStr(Id);
}

// The year is written as a quoted string.
QString InsertSheetSql(const QString& DealerId, int Year)
{
    return u"insert into dealer_info(id, did, nd) values(bid.nextval,"_s + QuotedStr(DealerId) + u","_s
        + QuotedStr(QString::number(Year)) + u")"_s;
}

QString DeleteSheetSql(const QString& Id)
{
    return u"delete from dealer_info  where id="_s + QuotedStr(Id);
}

// Sets the sheet's zt and the company's spbzt to 8, the value the dealer editor's spbzt combo
// shows as 审批通过.
QStringList ApproveSheetSql(const QString& SheetId, const QString& DealerId)
{
    return {u"update dealer_info set zt=8 where id="_s + QuotedStr(SheetId),
            u"update dealer set spbzt=8 where id="_s + QuotedStr(DealerId)};
}

// Changes the password only for the company's administrator operators (glybz=1).
QString ResetDealerPasswordSql(const QString& DealerId, const QString& Cipher)
{
    return u"update  czy set  mm="_s + QuotedStr(Cipher) + u" where did="_s + QuotedStr(DealerId) + u" and glybz=1"_s;
}

// A new manager pair is set only when its id is non-empty, and tbbz is reset to 0. For example,
// DqjlId2 "D" with XsjlId "X" sets tbbz=0, dqjlid and dqjlmc, and limits the update to
// qyid=RegionId and qyjlid='X'.
QString BatchUpdateSql(const BatchUpdate& u)
{
    QStringList sets;
    if (!u.XsjlId2.isEmpty())
        sets << u" qyjlid="_s + QuotedStr(u.XsjlId2) + u", qyjlmc="_s + QuotedStr(u.XsjlMc2);
    if (!u.DqjlId2.isEmpty())
        sets << u" dqjlid="_s + QuotedStr(u.DqjlId2) + u", dqjlmc="_s + QuotedStr(u.DqjlMc2);
    if (!u.XszjId2.isEmpty())
        sets << u" xszjid="_s + QuotedStr(u.XszjId2) + u",xszjmc="_s + QuotedStr(u.XszjMc2);
    // Nothing to set, so no statement is returned; the caller gets an empty string.
    if (sets.isEmpty())
        return {};
    // The region condition is always present. "where 1=1" lets each optional condition start with
    // " and ".
    QString sql = u"update Dealer set  tbbz=0, "_s + sets.join(u","_s) + u" where 1=1 "_s + u" and qyid="_s
        + QuotedStr(u.RegionId);
    if (!u.XsjlId.isEmpty())
        sql += u" and qyjlid="_s + QuotedStr(u.XsjlId);
    if (!u.DqjlId.isEmpty())
        sql += u" and Dqjlid="_s + QuotedStr(u.DqjlId);
    if (!u.XszjId.isEmpty())
        sql += u" and Xszjid="_s + QuotedStr(u.XszjId);
    return sql;
}

QString DealerHierarchySql(const QString& DealerId)
{
    // The outside-warehouse administration sees its warehouses under the head office's node.
    return u"select * from DEALER where   scbz=0"_s + (DealerId == u"1" ? u" and (wkbz=1 or id='0')"_s : QString())
        + u"  order by id, dids"_s;
}
