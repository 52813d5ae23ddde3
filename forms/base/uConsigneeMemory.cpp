/*
 * Builds an insert ... select from the header row itself. Nothing is added when the document row
 * is missing, when name, address or mobile is null, or when the customer already has a consignee
 * matching on those three.
 */
#include "forms/base/uConsigneeMemory.h"

#include "common/SqlText.h"

QString ConsigneeMemorySql(const QString& HeaderTable, const QString& DocId, const QString& CustomerId) {
    const QString& h = HeaderTable;
    const QString c = QuotedStr(CustomerId);
    // nvl to a blank makes two nulls compare equal in the match. The header columns shrdh, shrsj
    // and shyb go to dh, sj and yb, and the customer id goes to did.
    return QStringLiteral("insert into shrxx(id, shrxm, shdz, dh, sj, yb, did)  select bid.nextval, ") + h +
           QStringLiteral(".shrxm, ") + h + QStringLiteral(".shdz, ") + h + QStringLiteral(".shrdh, ") + h +
           QStringLiteral(".shrsj, ") + h + QStringLiteral(".shyb, ") + c + QStringLiteral(" from ") + h +
           QStringLiteral("  where id=") + QuotedStr(DocId) + QStringLiteral(" and ") + h +
           QStringLiteral(".shrxm is not null  and ") + h + QStringLiteral(".shdz is not null  and ") + h +
           QStringLiteral(".shrsj is not null  and not exists(select id from shrxx where   shrxx.did=") + c +
           QStringLiteral(" and     nvl(shrxx.shrxm, ' ')=nvl(") + h + QStringLiteral(".shrxm, ' ')  and nvl(shrxx.shdz, ' ') =nvl(") +
           h + QStringLiteral(".shdz, ' ')  and nvl(shrxx.sj, ' ')   =nvl(") + h + QStringLiteral(".shrsj, ' ') )");
}
