/*
 * Builds the consignee dialog's field check and the insert, update and delete SQL for table shrxx.
 * CheckConsignee runs on the client before a save and returns the messages to show. Every value of
 * the statements enters through QuotedStr.
 */
#include "masterdata/ShdzSql.h"

#include "common/SqlText.h"

QString CheckConsignee(const ConsigneeRecord& r)
{
    // The messages follow this order (name, phone, mobile, postcode, address), not the struct's
    // field order.
    const std::pair<const QString*, const char16_t*> checks[] = {
        {&r.Name, u"收货人姓名不能为空"}, {&r.Phone, u"电话不能为空"},   {&r.Mobile, u"手机不能为空"},
        {&r.PostCode, u"邮编不能为空"},   {&r.Address, u"收货地址不能为空"},
    };
    QString msg;
    for (const auto& [value, text] : checks)
        if (value->isEmpty()) msg += QString::fromUtf16(text) + u'\n';
    return msg;
}

QString InsertConsigneeSql(const QString& DealerId, const ConsigneeRecord& r)
{
    const QString c = QStringLiteral(",");
    // Values follow the column list shrxm, shdz, dh, sj, yb. scbz and flbz start at 0, and the id
    // comes from the bid sequence.
    return QStringLiteral("insert into shrxx(id,  scbz, flbz, did, shrxm, shdz, dh, sj, yb) values(bid.nextval,0,0,")
        + QuotedStr(DealerId) + c + QuotedStr(r.Name) + c + QuotedStr(r.Address) + c + QuotedStr(r.Phone) + c
        + QuotedStr(r.Mobile) + c + QuotedStr(r.PostCode) + QStringLiteral(")");
}

QString UpdateConsigneeSql(const QString& Id, const ConsigneeRecord& r)
{
    const QString c = QStringLiteral(",");
    return QStringLiteral(" update shrxx set  shrxm=") + QuotedStr(r.Name) + c + QStringLiteral(" shdz=")
        + QuotedStr(r.Address) + c + QStringLiteral(" dh=") + QuotedStr(r.Phone) + c + QStringLiteral(" sj=")
        + QuotedStr(r.Mobile) + c + QStringLiteral(" yb=") + QuotedStr(r.PostCode) + QStringLiteral(" where id=")
        + QuotedStr(Id);
}

QString DeleteConsigneeSql(const QString& Id)
{
    return QStringLiteral("delete from shrxx where id=") + QuotedStr(Id);
}
