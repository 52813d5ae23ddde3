// Licences and certificates (table zzzl, attachments in fj): the list's query, its colour and lock rules,
// the reviews of the back office and the editor's save.
#pragma once

#include "common/PublicSql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct LicenceFilter {
    bool BackOffice = false;
    QString DealerId;      // the logged-in company
    QString PickedDealer;  // the dealer filter of the back office; empty: all
    bool ValidOnly = true; // "只显示有效期内资料"
};
// Live licences with the owner's name (dealermc), the attachment path (wjlj) and the review text (shzt).
// The back office sees every company ("1" the outside warehouses only); any other company its own rows.
QString SelectLicencesSql(const LicenceFilter& f);

// Validity is a date: a licence valid through today is still valid today.
bool LicenceExpired(const QDate& Yxq, const QDateTime& ServerTime);
// The list's red rows: rejected (shbz < 0) or expired.
bool LicenceRowRed(int Shbz, const QDate& Yxq, const QDateTime& ServerTime);

QString ApproveLicenceSql(const QString& Id, const QString& OperatorId, const QString& OperatorName);
// Back to pending, reviewer and opinion cleared.
QString RevokeLicenceReviewSql(const QString& Id);
QString RejectLicenceSql(const QString& Id, const QString& OperatorId, const QString& OperatorName,
                         const QString& Reason);
// The row marked deleted, with its log line ("删除证照资料"); the attachment stays.
QStringList DeleteLicenceSql(const QString& Id, const SysLogEntry& Log);
QString LicenceAttachmentSql(const QString& FjId);
QString LicenceKindsSql();
QString LicenceByIdSql(const QString& Id);

// Server path of an attachment: Folder\year\month\day\<id><ext>, the date parts without leading zeros; Ext
// keeps its dot and case. A Folder that already ends in '\' gets no second one.
QString LicenceServerPath(const QString& Folder, const QDate& Day, const QString& AttachmentId, const QString& Ext);

struct LicenceRecord {
    int Mode = 0;  // 0 new, 1 edit
    QString RecordId;  // edit
    QString DealerId;
    QString KindValue;  // ztlx.z
    QString KindName;   // ztlx.mc
    QDate Yxq;
    bool NewFile = false;    // a file was picked: an fj row and the record points at it
    QString AttachmentId;    // fj.id (xid), also kept when no new file was picked
    QString FileName;        // without folder
    QString ServerPath;
};
// "资料附件不能为空\n资料类别不能为空\n有效期不能为空\n" as far as they apply; empty when the record is complete.
QString CheckLicence(const LicenceRecord& r);
// The statements of one save: insert ("新增证照资料") or update back to pending ("修改证照资料"), the fj row of
// a new file, the log line.
QStringList SaveLicenceSql(const LicenceRecord& r, const SysLogEntry& Log);
