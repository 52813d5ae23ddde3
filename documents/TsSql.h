// Complaints about shipments (xxfk) and their pictures (fj rows owned by the complaint or reply): the
// reads of the complaint form, the list and the reply dialog, and the statements of their saves. Every
// value goes through QuotedStr or SqlNum.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The shipment's latest complaint, then its latest reply (each limited after ordering).
QStringList TsLoadSql(const QString& ShipmentId);

struct TsComplaint {
    QString Id, DealerId, SenderId, OperatorId, ShipmentId, ShipmentNo, Wt, Lxfs, DealerName, OperatorName;
};
QString TsInsertSql(const TsComplaint& C);

struct TsReply {
    QString Id, ComplaintId, OperatorId, DealerName, OperatorName;
    QString Pgyj, Clyj, Wlfs, Wldh;
    bool Sfbf = false, Sfjs = false;
};
// A new reply: the insert copied from the complaint, then every row of the shipment handled.
QStringList TsReplyInsertSql(const TsReply& R);
// An existing reply (R.Id): its answer fields.
QString TsReplyUpdateSql(const TsReply& R);

// The server path of an uploaded picture: Folder\yyyy\MM\dd\<id><extension of LocalFile>.
QString TsPicturePath(const QString& Folder, const QDate& Day, const QString& Id, const QString& LocalFile);
// The attachment row of a picture owned by the xxfk row OwnerId.
QString TsPictureInsertSql(const QString& ServerPath, const QString& LocalFile, const QString& OwnerId);
// The pictures owned by a row.
QString PicturesSql(const QString& OwnerId);

// The complaints addressed to the company; Clbz "9" all, "0" unhandled, "1" handled.
QString TsListSql(const QString& DealerId, const QString& Clbz, const QDate& From, const QDate& To);
QString XxfkRowSql(const QString& Id);
