// Surgery registrations: the SQL of the editor (loading, the sales-note picker and lines, the save batch),
// of the list (query, delete) and of the Excel import (row checks, staging, the server's conversion), and the
// small rules beside them. Every value goes through QuotedStr or SqlNum.
#pragma once

#include "finance/FyjsSql.h"
#include "forms/base/uVouchSql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// ---- editor ------------------------------------------------------------------------------------------

struct BtbAttachment {
    QString Id;          // fj.id, drawn when the picture was chosen
    QString LocalPath;   // the chosen file
    bool Changed = false;  // chosen since the editor opened
    QString Name() const;  // the file name without folder
};

struct BtbHeader {
    QString Id;
    QString DealerId;
    QString OperatorId;
    QDate Date;  // surgery date
    QString Number;
    QString Remark;
    QString YyId, Yy;
    QString YsId, Ys;
    QString Br;
    QString BmId, RyId;
    QString FhdId, FhdBm;
    QString PrevFhdId;  // the sales note of the stored registration (edit)
    QString Zyh, Fphm;
    BtbAttachment Fj[2];
};

struct BtbLine {
    QString cpbm, ph, xlh, txm, scrq, yxq;
    int sl = 0;
    double jg = 0;
    QString fhdid, fhdmxid, fhzbid;
};

// One file of the save's upload: the local file and its server path.
struct BtbUpload {
    QString Id;
    QString LocalPath;
    QString ServerPath;
    QString Name;
};

// "BT" + the surgery date + three digits, counted over the registrations of every company of that date.
DocNumberRule BtbNumberRule(const QString& DealerId, const QDate& Date);
// Upload folder + "\" + year + "\" + month + "\" + day (no leading zeros) + "\" + id + the file's extension.
QString BtbServerPath(const QString& UploadPath, const QDateTime& ServerTime, const QString& Id, const QString& LocalPath);
// The pictures to upload: each changed attachment that has an id.
std::vector<BtbUpload> BtbUploads(const BtbHeader& Header, const QString& UploadPath, const QDateTime& ServerTime);
// The amount of a line: sl x jg, in decimal, to four places.
double BtbAmount(int sl, double jg);

// Header (block 1, with bmmc and rymc) and lines (block 2) of a registration.
QStringList BtbLoadSql(const QString& Id);
// The company's sales notes to hospitals and to dealers that still have a line with open quantity.
QString BtbNotePickerSql(const QString& DealerId);
// Every line of a sales note, at its full quantity.
QString BtbNoteLinesSql(const QString& NoteId);
// Per sales-note line (fhdmxid) the quantity this registration may hold: sl - btsl plus what the stored
// registration (Id, empty for a new one) already holds of it.
QString BtbOpenQuantitySql(const QString& DealerId, const QString& Id, const QStringList& LineIds);

// The header statements: Mode 0 the insert; Mode 1 the replaced pictures' fj rows removed, the update (the
// stored number kept) and the old lines removed.
QStringList BtbHeadSql(const BtbHeader& Header, bool Edit);
// After the log line: the pictures' fj rows, the lines, btsl of the chosen note and of the note referenced
// before, and the usual hospital.
QStringList BtbBodySql(const BtbHeader& Header, const std::vector<BtbLine>& Lines, const std::vector<BtbUpload>& Uploads);
// btsl of every line of the note: the company's registered quantities of it (0 without any).
QString BtslRecomputeSql(const QString& DealerId, const QString& NoteId);

// ---- list --------------------------------------------------------------------------------------------

QString BtbListSql(const QString& DealerId, const QDate& From, const QDate& To);
// Lines and header removed, then btsl of the note recomputed from the remaining registrations.
QStringList BtbDeleteSql(const QString& DealerId, const QString& Id, const QString& NoteId);

// ---- import ------------------------------------------------------------------------------------------

inline constexpr int kBtbImportRowLimit = 2000;

// One sheet row of the import, trimmed (Txm as typed, for the barcode's equality).
struct BtbImportRow {
    int Row = 0;  // sheet row number, the header being 1
    QString Ssrq;  // yyyy-MM-dd
    QString Yymc, Ys, Br, Zyh, Cpbm, Ph, Txm, TxmRaw;
    int Sl = 0;
};
// The first check a row fails ("行，医院不能为空" ...), empty when it passes.
QString BtbImportRowError(const BtbImportRow& Row);
// The surgery date of column A as yyyy-MM-dd; empty when it is no date.
QString BtbImportDate(const QString& Text);
// The batch-or-barcode count of a row: by batch, by barcode (shorter than 11), or by its year and month parts.
QString BtbBatchCountSql(const BtbImportRow& Row);
// The check requests of the rows, one per group of kImportCheckGroup: products, live hospitals, batches or barcodes.
std::vector<CountCheck> BtbImportChecks(const std::vector<BtbImportRow>& Rows);
QString BtbImportDeleteSql(const QString& DealerId);
QString BtbImportInsertSql(const QString& DealerId, const QString& OperatorId, const QString& OperatorName,
                           const BtbImportRow& Row);
QString BtbImportHospitalIdSql(const QString& DealerId);
QString BtbConvertSql(const QString& DealerId);
