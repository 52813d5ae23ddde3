// Packing lists: the company's lists (zxd, one row per packing list of the head office), the back office's
// query over all dealers, the ERP packing lists with their lines, and the upload of the stamped copy.
// Every value goes through QuotedStr or SqlNum.
#pragma once

#include <QDate>
#include <QString>

QString ZxdListSql(const QString& DealerId, const QDate& From, const QDate& To);
// Zt "9" every state, "1" uploaded, "0" not uploaded (0 or null).
QString JxsZxdListSql(const QString& DealerId, const QString& Zt, const QDate& From, const QDate& To);
// The dealer's ERP packing lists; order number and packing-list number match exactly.
QString ZxdCxListSql(const QString& DealerCode, const QDate& From, const QDate& To, const QString& Ddbm, const QString& Zxdh);
// The lines of one ERP packing list, numbered by product code.
QString ZxdLinesSql(const QString& Zxdh);

// Folder\<dealer code>\<year>\<month without leading zero>\<packing-list number><extension of LocalFile>.
QString ZxdPicturePath(const QString& Folder, const QString& Dbm, const QDate& Rq, const QString& Zxdh,
                       const QString& LocalFile);
// The upload columns of the packing list Id: flag, time, server path and the local file name.
QString ZxdUploadSql(const QString& ServerPath, const QString& LocalFile, const QString& Id);

// Folder and parts joined with "\", the folder's trailing separators dropped.
QString JoinServerPath(const QString& Folder, const QString& Rest);
