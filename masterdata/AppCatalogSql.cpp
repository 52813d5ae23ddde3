/*
 * Builds the SQL text of the app catalogue pages: the class tree, filing products under small
 * classes, class and description edits, the pictures of small classes and packages, package saving
 * with its checks, and the feedback query. Each function only returns a statement or an ordered
 * list of statements, and the caller runs them. Values enter through QuotedStr and numbers through
 * SqlNum. The three picture functions share ownerColumn, so a select, an insert and a delete for
 * the same owner all address the same cptp column. The check functions return a message instead of
 * SQL, so a caller can refuse a save before any statement is built.
 */
#include "masterdata/AppCatalogSql.h"

#include "common/SqlText.h"

using namespace Qt::StringLiterals;

// Three branches share nine columns: each small class with its mid and large class, large classes
// with no mid or small class (null-padded), and mid classes with no small class (small columns
// null). to_number sorts the ids as numbers, so id 9 comes before id 10, where text order would
// put "10" first.
QString AppClassTreeSql()
{
    return u"select * from ( select dlid, dlbm, dlmc, zlid, zlbm, zlmc,  id, bm, mc  from cpxl where 1=1  union all  "
           u"select  id, bm, mc, null, null, null, null, null, null from cpdl where not exists(select id from cpzl "
           u"where cpzl.dlid=cpdl.id) and not exists(select id from cpxl where cpxl.dlid=cpdl.id) union all select "
           u"dlid, dlbm, dlmc, id, bm, mc, null, null, null  from cpzl where not exists(select id from cpxl where "
           u"cpxl.zlid=cpzl.id)) order by to_number(dlid), dlbm, to_number(zlid), zlbm, bm, to_number(id) "_s;
}

QString AppCandidatesSql()
{
    // The cpbm and cpmc aliases match those of AppAssignedSql, so both product grids can read the
    // same field names.
    return u"select bm cpbm, mc cpmc, cp.* from cp where  scbz=0 and nwmbz=1 and cplb='植入物产品' and not "
           u"exists(select * from cpfl where cpfl.cpbm = cp.bm)"_s;
}

QString AppAssignedSql(AppClassLevel Level, const QString& Id)
{
    QString sql = u"select cp.bm cpbm, cp.mc cpmc, cp.gg, cp.xh, cp.bhlb, f.id flid, x.dlid, x.zlid, x.id xlid, "
                  u"x.dlmc, x.zlmc, x.mc xlmc, f.xh num  from cpfl f, cpxl x, cp where f.xlid = x.id and "
                  u"f.cpbm=cp.bm   "_s;
    // Level picks the cpxl column that Id is matched against, so a large or mid node lists the
    // products of all its small classes. The rows come in f.xh order, the positions that
    // AppAssignSql writes.
    switch (Level) {
    case AppClassLevel::Large: sql += u" and x.dlid="_s; break;
    case AppClassLevel::Mid: sql += u" and x.zlid="_s; break;
    case AppClassLevel::Small: sql += u" and x.id="_s; break;
    }
    return sql + QuotedStr(Id) + u" order by f.xh"_s;
}

QStringList AppAssignSql(const QStringList& Codes, const QString& SmallClassId, int After)
{
    QStringList out;
    // position is incremented before each use, so After 3 with two codes gives positions 4 and 5.
    // An empty Codes gives an empty list.
    int position = After;
    for (const QString& code : Codes)
        out << u"insert into cpfl(id, cpbm, xlid, xh)values(tid.nextval,"_s + QuotedStr(code) + u","_s
                + QuotedStr(SmallClassId) + u","_s + SqlNum(++position) + u")"_s;
    return out;
}

QString AppRemoveSql(const QString& Code)
{
    // Removes every cpfl row of the product whatever its small class, and unlike the picture
    // delete it shifts no positions.
    return u"delete from cpfl where cpbm="_s + QuotedStr(Code);
}

QString AppSmallClassSql(const QString& Id)
{
    return u"select * from cpxl where id="_s + QuotedStr(Id);
}

QString AppMidClassSql(const QString& Id)
{
    return u"select * from cpzl where id="_s + QuotedStr(Id);
}

QString AppSaveDescriptionSql(const QString& SmallClassId, const QString& Text)
{
    return u"update cpxl set cpsm="_s + QuotedStr(Text) + u" where id="_s + QuotedStr(SmallClassId);
}

QString AppInsertMidClassSql(const AppClassRecord& r)
{
    // The new id comes from bid.nextval, and the large class id, code and name are copied into the
    // row. Id, the Zl fields and Cpsm are not read.
    return u"insert into cpzl(id, bm,  mc, dlid, dlbm, dlmc)values(bid.nextval,"_s + QuotedStr(r.Bm) + u","_s
        + QuotedStr(r.Mc) + u","_s + QuotedStr(r.DlId) + u","_s + QuotedStr(r.DlBm) + u","_s + QuotedStr(r.DlMc)
        + u")"_s;
}

QString AppUpdateMidClassSql(const AppClassRecord& r)
{
    // Only the code and name change; the copied large class fields stay as stored.
    return u"update cpzl set bm="_s + QuotedStr(r.Bm) + u",mc="_s + QuotedStr(r.Mc) + u" where id="_s + QuotedStr(r.Id);
}

QString AppInsertSmallClassSql(const AppClassRecord& r)
{
    // This follows the mid class insert, with the mid class copy and the description added.
    return u"insert into cpxl(id, bm,  mc, dlid, dlbm, dlmc, zlid, zlbm, zlmc, cpsm )values(bid.nextval,"_s
        + QuotedStr(r.Bm) + u","_s + QuotedStr(r.Mc) + u","_s + QuotedStr(r.DlId) + u","_s + QuotedStr(r.DlBm)
        + u","_s + QuotedStr(r.DlMc) + u","_s + QuotedStr(r.ZlId) + u","_s + QuotedStr(r.ZlBm) + u","_s
        + QuotedStr(r.ZlMc) + u","_s + QuotedStr(r.Cpsm) + u")"_s;
}

QString AppUpdateSmallClassSql(const AppClassRecord& r)
{
    // Code, name and description change; the parent copies are left as stored.
    return u"update cpxl set bm="_s + QuotedStr(r.Bm) + u",mc="_s + QuotedStr(r.Mc) + u",cpsm="_s + QuotedStr(r.Cpsm)
        + u" where id="_s + QuotedStr(r.Id);
}

QString AppClassCaption(const QString& Bm, const QString& Mc)
{
    // For example, Bm "A1" and Mc "Spine" give "(A1)Spine".
    return u"("_s + Bm + u")"_s + Mc;
}

namespace {

QString ownerColumn(AppPictureOwner Owner)
{
    // Only SmallClass maps to xlid. Every other value maps to fwbid.
    return Owner == AppPictureOwner::SmallClass ? u"xlid"_s : u"fwbid"_s;
}

}  // namespace

QString AppPicturesSql(AppPictureOwner Owner, const QString& OwnerId)
{
    return u"select * from cptp where "_s + ownerColumn(Owner) + u"="_s + QuotedStr(OwnerId) + u" order by xh"_s;
}

QString AppInsertPictureSql(AppPictureOwner Owner, const QString& OwnerId, const QString& ServerPath, int Position)
{
    // The id comes from aid.nextval, and the caller chooses Position.
    return u"insert into cptp(id, "_s + ownerColumn(Owner) + u", tplj, xh)values(aid.nextval,"_s + QuotedStr(OwnerId)
        + u","_s + QuotedStr(ServerPath) + u","_s + SqlNum(Position) + u")"_s;
}

QStringList AppDeletePictureSql(AppPictureOwner Owner, const QString& OwnerId, const QString& PictureId, int Position)
{
    // The delete runs first. Then every picture of the same owner with a higher xh moves down one,
    // so with positions 1, 2, 3, 4, removing 2 leaves 1, 2, 3. Filtering on the owner leaves other
    // owners' positions untouched.
    return {u"delete from cptp where id="_s + QuotedStr(PictureId),
            u"update cptp set xh=xh-1 where xh>"_s + SqlNum(Position) + u" and "_s + ownerColumn(Owner) + u"="_s
                + QuotedStr(OwnerId)};
}

QString AppPictureServerPath(const QString& Folder, const QDate& Day, const QString& Number, const QString& Ext)
{
    QString path = Folder;
    // This check is what keeps the separator from being doubled. An empty Folder also gets one, so
    // the path starts with "\".
    if (!path.endsWith(u'\\')) path += u'\\';
    // Number and Ext are joined directly. Folder "D:\pic", month 3, Number "17" and Ext ".jpg"
    // give "D:\pic\<year>\3\17.jpg".
    return path + QString::number(Day.year()) + u'\\' + QString::number(Day.month()) + u'\\' + Number + Ext;
}

QString PackageTreeSql()
{
    // Unlike the class tree, the order here is text order, with no to_number.
    return u"select * from cpzl where 1=1 order by dlid, id"_s;
}

QString PackagesSql(const QString& DealerId, AppClassLevel Level, const QString& Id)
{
    // Large filters on dlid; Mid, or any other level, filters on zlid. The did condition limits
    // the result to DealerId's packages.
    return u" select * from fwb where did="_s + QuotedStr(DealerId)
        + (Level == AppClassLevel::Large ? u" and dlid="_s : u" and zlid="_s) + QuotedStr(Id);
}

QString PackageProductsSql(const QString& PackageId)
{
    // cp.xh is aliased xho, and the quantity comes from the line's SL.
    return u"select cp.bm cpbm, cp.mc cpmc, cp.gg, cp.xh xho, cp.bhlb , CP.BZYQ, CP.DL, CP.XL, CP.ZCZH , CP.CPLB, "
           u"F.SL  from fwbcp f, cp  where f.cpbm=cp.bm and f.fwbid="_s
        + QuotedStr(PackageId);
}

QString PackageByIdSql(const QString& PackageId)
{
    return u"select * from fwb where id="_s + QuotedStr(PackageId);
}

QString PackageCodeCountSql(const QString& Code, const QString& OwnPackageId)
{
    // An empty OwnPackageId means a new package, so every package code counts. Otherwise only the
    // fwb branch leaves the package itself out, so resaving a package with its own code gives 0
    // while a product with that code still counts.
    if (OwnPackageId.isEmpty())
        return u"select count(*) cnt from (select  bm from cp union all select bm from fwb)t  where t.bm="_s
            + QuotedStr(Code);
    return u"select count(*) cnt from  (select  bm from cp union all select bm from fwb where id<>"_s
        + QuotedStr(OwnPackageId) + u")t "_s + u" where t.bm="_s + QuotedStr(Code);
}

QString CheckPackageHead(const PackageRecord& r)
{
    // The first failure wins, code before name. There is no trimming, so a code of spaces passes.
    if (r.Bm.isEmpty()) return u"编码不能为空"_s;
    if (r.Mc.isEmpty()) return u"名称不能为空"_s;
    return {};
}

QString CheckPackageLines(const std::vector<PackageLine>& Lines)
{
    // Row numbers in the messages start at 1: a failure in Lines[0] reports "第1行". Only a quantity
    // of exactly 0 is refused, so a negative one passes.
    for (size_t i = 0; i < Lines.size(); ++i) {
        const QString n = QString::number(i + 1);
        if (Lines[i].Code.isEmpty() || Lines[i].Name.isEmpty()) return u"第"_s + n + u"行，产品不能为空"_s;
        if (Lines[i].Quantity == 0) return u"第"_s + n + u"行，数量不能为0"_s;
    }
    return {};
}

QStringList SavePackageSql(const PackageRecord& r)
{
    QStringList out;
    // Mode 0 inserts the header with the caller's r.Id (no sequence) and scbz 0. Any other mode
    // updates it. Both paths write r.Id into every line, so r.Id must be set before the call.
    if (r.Mode == 0) {
        out << u"insert into fwb(id, did, dlid, zlid, bm, mc, ggxh, cpsm, scbz) values("_s + QuotedStr(r.Id) + u","_s
                + QuotedStr(r.DealerId) + u","_s + QuotedStr(r.DlId) + u","_s + QuotedStr(r.ZlId) + u","_s
                + QuotedStr(r.Bm) + u","_s + QuotedStr(r.Mc) + u","_s + QuotedStr(r.Ggxh) + u","_s + QuotedStr(r.Cpsm)
                + u",0)"_s;
    } else {
        // Two statements: the server runs one statement per line.
        out << u"update fwb set  bm="_s + QuotedStr(r.Bm) + u",mc="_s + QuotedStr(r.Mc) + u",ggxh="_s
                + QuotedStr(r.Ggxh) + u",cpsm="_s + QuotedStr(r.Cpsm) + u" where id="_s + QuotedStr(r.Id);
        // The delete must come before the line inserts in the list, or it would remove the lines
        // just written.
        out << u" delete from fwbcp WHERE fwbid="_s + QuotedStr(r.Id);
    }
    // Lines get xh 1, 2, ... in vector order and ids from aid.nextval.
    for (size_t i = 0; i < r.Lines.size(); ++i)
        out << u"insert into fwbcp(id, did, fwbid, xh, cpbm, sl)values(aid.nextval, "_s + QuotedStr(r.DealerId) + u","_s
                + QuotedStr(r.Id) + u","_s + SqlNum(int(i + 1)) + u","_s + QuotedStr(r.Lines[i].Code) + u","_s
                + SqlNum(int64_t(r.Lines[i].Quantity)) + u")"_s;
    return out;
}

QString FeedbackSql(const QDate& From, const QDate& To)
{
    // The inner join drops feedback whose did matches no dealer. The left joins keep feedback with
    // no order, leaving wkbm and wkmc null. "where 1=1" lets each date condition append with " and
    // ".
    QString sql = u"select d.bm dbm, d.mc dmc, x.*,  wk.bm wkbm, wk.mc wkmc  from  xxfk x inner join dealer d on "
                  u"x.did = d.id left join dd on x.ddid = dd.id  left join dealer wk on dd.sjdid = wk.id  where 1=1 "_s;
    if (From.isValid())
        sql += u" and x.fksj>=to_date("_s + QuotedStr(From.toString(u"yyyyMMdd"_s)) + u", 'yyyyMMdd')"_s;
    // To is extended to 23:59:59 of that day, so feedback from the whole last day is included. A
    // From of day D compares from its midnight.
    if (To.isValid())
        sql += u" and x.fksj<=to_date("_s + QuotedStr(To.toString(u"yyyyMMdd"_s) + u"235959"_s)
            + u", 'yyyyMMddhh24miss')"_s;
    return sql;
}
