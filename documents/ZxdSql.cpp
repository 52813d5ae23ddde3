// Packing lists: queries and the upload statement.
#include "documents/ZxdSql.h"

#include "common/SqlText.h"
#include "forms/base/uReportConditions.h"

#include <QFileInfo>

namespace {

// A short alias for QuotedStr, used by every value in this file.
QString Q(const QString& v) { return QuotedStr(v); }

// The case has no else branch, so a scwjbz other than 0, null or 1 leaves zt null.
const QString kZt = QStringLiteral("case when nvl(zxd.scwjbz, 0) = 0 then '未完成' when nvl(zxd.scwjbz,0)=1 then '已完成' end zt");

// Returns the same ReportConditions so the caller can keep chaining or read text().
ReportConditions& Dates(ReportConditions& c, const QDate& From, const QDate& To) {
    return c.DateFrom(QStringLiteral(" and zxd.rq>=to_date("), From).DateTo(QStringLiteral(" and zxd.rq<=to_date("), To);
}

}  // namespace

QString ZxdListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    // The query starts from DealerId's own packing lists; the date bounds are appended after it.
    ReportConditions c(QStringLiteral("select zxd.*, ") + kZt + QStringLiteral(" from zxd where did=") + Q(DealerId));
    return Dates(c, From, To).text() + QStringLiteral(" order by zxd.zxdh ");
}

QString JxsZxdListSql(const QString& DealerId, const QString& Zt, const QDate& From, const QDate& To) {
    // dealer is an inner join, so a list whose seller is not in dealer drops out. qy is
    // outer-joined for the province name sf.
    ReportConditions c(QStringLiteral("select zxd.*, ") + kZt +
                       QStringLiteral(",  dealer.qyjlmc xsjl, qy.mc sf  from zxd, dealer, qy  where zxd.did = dealer.id and "
                                      "dealer.qyid = qy.id(+) "));
    Dates(c, From, To).Text(QStringLiteral(" and zxd.did="), DealerId);
    // The clause is added only for "0" or "1", so "9" or any other value adds nothing. nvl makes a
    // null flag count as "0".
    c.Fixed(QStringLiteral(" and nvl(zxd.scwjbz, 0)=") + SqlNum(Zt.toInt()), Zt == QLatin1String("0") || Zt == QLatin1String("1"));
    return c.text() + QStringLiteral(" order by zxd.zxdh ");
}

QString ZxdCxListSql(const QString& DealerCode, const QDate& From, const QDate& To, const QString& Ddbm, const QString& Zxdh) {
    // Both bounds as date texts of one form; the last day counts to its end.
    QString sql = QStringLiteral("select * from 装箱汇总单_主表 where 经销商编号=") + Q(DealerCode);
    if (From.isValid()) sql += QStringLiteral(" and 日期>=") + Q(From.toString(QStringLiteral("yyyy-MM-dd")));
    // The To day is compared up to its 23:59:59 text, so times on that day still match.
    if (To.isValid()) sql += QStringLiteral(" and 日期<=") + Q(To.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59"));
    if (!Ddbm.isEmpty()) sql += QStringLiteral(" and 订单编号=") + Q(Ddbm);
    if (!Zxdh.isEmpty()) sql += QStringLiteral(" and 装箱单号=") + Q(Zxdh);
    return sql + QStringLiteral(" order by 日期 desc ,装箱单号 desc ");
}

QString ZxdLinesSql(const QString& Zxdh) {
    // 序号 is numbered by product code, independent of the order of the returned rows.
    return QStringLiteral("select row_number() over (order by 产品编码) as 序号, t.*  from 装箱汇总单_明细 t where 装箱单号=") + Q(Zxdh);
}

QString JoinServerPath(const QString& Folder, const QString& Rest) {
    QString folder = Folder;
    while (folder.endsWith(u'\\') || folder.endsWith(u'/')) folder.chop(1);
    return folder + u'\\' + Rest;
}

QString ZxdPicturePath(const QString& Folder, const QString& Dbm, const QDate& Rq, const QString& Zxdh,
                       const QString& LocalFile) {
    const QString suffix = QFileInfo(LocalFile).suffix();
    // QString::number writes month 3 as "3", not "03". A local file with no extension gives a name
    // without a dot.
    return JoinServerPath(Folder, Dbm + u'\\' + QString::number(Rq.year()) + u'\\' + QString::number(Rq.month()) + u'\\' + Zxdh +
                                      (suffix.isEmpty() ? QString() : u'.' + suffix));
}

QString ZxdUploadSql(const QString& ServerPath, const QString& LocalFile, const QString& Id) {
    // bdwjm keeps only the local file's name without its folder, while wjlj holds the full server
    // path.
    return QStringLiteral("update zxd set  scwjbz=1,  scrq=sysdate, wjlj=") + Q(ServerPath) + QStringLiteral(", bdwjm=") +
           Q(QFileInfo(LocalFile).fileName()) + QStringLiteral(" where id=") + Q(Id);
}
