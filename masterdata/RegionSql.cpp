/*
 * Builds the SQL text for the region, hospital and doctor pages. Region paths (sjids) are dotted
 * id chains: a row's children carry its path plus "." plus its id. The list queries use IsRoot to
 * drop the region condition when the root or nothing is chosen. A region save runs
 * UpdateRegionSql: the region row first, then MoveSubtreeSql for each table that stores paths.
 * RegionUseCountSql and HospitalNameCountSql are count queries the caller reads before a delete or
 * a hospital save.
 */
#include "masterdata/RegionSql.h"

#include "common/SqlText.h"
#include "forms/base/uSubtree.h"

using namespace Qt::StringLiterals;

namespace {

// The whole tree counts as chosen for an empty or "0" path, or for an id that is empty, "0" or
// "-1".
bool IsRoot(const QString& Id, const QString& Path)
{
    return Path.isEmpty() || Path == u"0" || Id.isEmpty() || Id == u"0" || Id == u"-1";
}

}  // namespace

QString AllRegionsTreeSql()
{
    // Only rows with flbz=1 are taken here, unlike the company and doctor-page lists.
    return u"select * from QY where  scbz=0 and flbz=1 and scbz=0 order by sjids, id"_s;
}

QString CompanyRegionsSql(const QString& DealerId)
{
    return u"select * from QY where did="_s + QuotedStr(DealerId) + u" and scbz=0 order by sjids, id"_s;
}

QString DoctorPageRegionsSql()
{
    return u"select * from QY where   scbz=0  order by sjids, id"_s;
}

QString HospitalsOfRegionSql(const QString& RegionId, const QString& RegionPath, const QString& NameFilter)
{
    QString sql = u"select yy.* from  YY, qy  where  yy.qyid=qy.id  and  yy.flbz=0  and yy.scbz=0  "_s;
    // Whitespace alone sets no filter, but a filter that is set is used untrimmed, so " a" matches
    // '% a%'.
    if (!NameFilter.trimmed().isEmpty())
        sql += u" and yy.mc like "_s + QuotedStr(u'%' + NameFilter + u'%');
    // The region's own hospitals are matched by qy.id; SubtreeCondition, with the "qy." prefix,
    // adds the regions below it.
    if (!IsRoot(RegionId, RegionPath))
        sql += u" and (qy.id="_s + QuotedStr(RegionId) + u" or "_s + SubtreeCondition(RegionId, RegionPath, u"qy."_s) +
               u")"_s;
    return sql + u" order by yy.bm "_s;
}

QString DoctorPageHospitalsSql(const QString& RegionId, const QString& RegionPath, bool UsualOnly,
                               const QString& DealerId)
{
    QString sql = u"select * from  yy  where   scbz=0"_s;
    if (!IsRoot(RegionId, RegionPath))
        sql += u" and "_s + SubtreeCondition(RegionId, RegionPath);
    // Usual hospitals are those with a dealer_yy row linking the company to the hospital.
    if (UsualOnly)
        sql += u" and exists(select * from dealer_yy where did="_s + QuotedStr(DealerId) + u" and yyid=yy.id)"_s;
    return sql + u" order by bm "_s;
}

QString CompanyDoctorsSql(const QString& DealerId, const QString& HospitalId)
{
    return u"select * from ys where scbz=0 and did="_s + QuotedStr(DealerId) + u" and sjid="_s + QuotedStr(HospitalId);
}

QString ParentChoicesSql(const QString& ParentId, const QString& DealerId)
{
    // The subquery finds ParentId's own parent, so the result is every live company region on
    // ParentId's level, ordered by path then code.
    return u"select * from qy where sjid=(select sjid from qy where id="_s + QuotedStr(ParentId) +
           u") and scbz=0 and did="_s + QuotedStr(DealerId) + u" order by sjids, bm"_s;
}

QStringList RegionMoveSql(const QString& RegionId, const QString& OldSjids, const QString& NewSjids)
{
    // The region's children carry this path. For example, RegionId "7" with OldSjids "0.3" gives
    // "0.3.7", and NewSjids "0.5" gives "0.5.7".
    const QString oldPath = OldSjids + u'.' + RegionId;
    const QString newPath = NewSjids + u'.' + RegionId;
    QStringList sql;
    for (const char16_t* table : {u"qy", u"yy", u"ys", u"ss", u"dealer"}) {
        const QString s = MoveSubtreeSql(QString::fromUtf16(table), oldPath, newPath);
        // A table for which MoveSubtreeSql returns an empty string adds no statement.
        if (!s.isEmpty())
            sql << s;
    }
    return sql;
}

QStringList UpdateRegionSql(const RegionRow& Row, const QString& OldSjids)
{
    // The region row is rewritten first, and the move statements for everything below it follow in
    // the same list.
    QStringList sql{u"update QY set  sjid="_s + QuotedStr(Row.ParentId) + u", sjids="_s + QuotedStr(Row.ParentPath) +
                    u", bm="_s + QuotedStr(Row.Bm) + u", mc="_s + QuotedStr(Row.Mc) + u" where id="_s +
                    QuotedStr(Row.Id)};
    sql << RegionMoveSql(Row.Id, OldSjids, Row.ParentPath);
    return sql;
}

QString RegionUseCountSql(const QString& RegionId)
{
    const QString id = QuotedStr(RegionId);
    // A single sum in column cnt. Dealers and hospitals are counted by qyid, provinces (ss) by
    // sjid, and deleted rows (scbz=1) never count.
    return u"select (select count(*) from dealer where scbz=0 and qyid="_s + id +
           u") + (select count(*) from yy where scbz=0 and qyid="_s + id +
           u") + (select count(*) from ss where scbz=0 and sjid="_s + id + u") cnt from dual"_s;
}

QString HospitalNameCountSql(const QString& Name, const QString& ExceptId)
{
    QString sql = u"select count(*) cnt from yy where scbz=0 and mc="_s + QuotedStr(Name);
    // An empty ExceptId counts every live hospital with the name, which is the new-hospital test.
    // Otherwise the edited hospital itself is left out.
    if (!ExceptId.isEmpty())
        sql += u" and id<>"_s + QuotedStr(ExceptId);
    return sql;
}

QString InsertHospitalSql(const QString& DealerId, const HospitalRow& Row)
{
    // The region id fills both sjid and qyid. flbz and scbz are stored as 0, and the id comes from
    // the bid sequence.
    return u"insert into yy(id, did, bm, mc, flbz, sjid, sjids, scbz, dj, xz, qyid, qymc ) values(bid.nextval, "_s +
           QuotedStr(DealerId) + u","_s + QuotedStr(Row.Bm) + u","_s + QuotedStr(Row.Mc) + u",0,"_s +
           QuotedStr(Row.RegionId) + u","_s + QuotedStr(Row.RegionPath) + u",0,"_s + QuotedStr(Row.Dj) + u","_s +
           QuotedStr(Row.Xz) + u","_s + QuotedStr(Row.RegionId) + u","_s + QuotedStr(Row.RegionName) + u")"_s;
}

QString UpdateHospitalSql(const HospitalRow& Row)
{
    return u"update yy set  sjid="_s + QuotedStr(Row.RegionId) + u", sjids="_s + QuotedStr(Row.RegionPath) +
           u", bm="_s + QuotedStr(Row.Bm) + u", mc="_s + QuotedStr(Row.Mc) + u", dj="_s + QuotedStr(Row.Dj) +
           u", xz="_s + QuotedStr(Row.Xz) + u", qyid="_s + QuotedStr(Row.RegionId) + u", qymc="_s +
           QuotedStr(Row.RegionName) + u" where id="_s + QuotedStr(Row.Id);
}

QStringList HospitalLoadSql(const QString& Id)
{
    // Two queries: the hospital row, then its region row through the hospital's qyid.
    return {u"select * from yy  where id="_s + QuotedStr(Id),
            u"select * from qy where id in(select qyid from yy where id="_s + QuotedStr(Id) + u")"_s};
}
