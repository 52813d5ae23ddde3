// SQL of the document editor base and the inspection-report download, and the small rules beside it:
// the stock-check groups, the import's row limit and the local names of downloaded files.
// Every value goes through QuotedStr or SqlNum.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// One group of the stock check: warehouse, product, batch and the net quantity of the document's lines.
struct TCheck_kc {
    QString ckid;
    QString cpbm;
    QString ph;
    int sl = 0;
};

// One detail row as the stock check reads it: the quantity field and YSL as integers.
struct StockLine {
    QString ckid;
    QString cpbm;
    QString ph;
    int qty = 0;
    int ysl = 0;
};

// Groups of the rows whose quantity is above 0, in first-seen order, each summing qty - ysl.
std::vector<TCheck_kc> StockGroups(const std::vector<StockLine>& lines);

// One select per group with a non-zero net quantity, joined by " union all "; each select returns the
// group's index (idx) beside its count (cnt), so an answer is matched to its group whatever the order of the
// rows. Empty when no group needs asking.
QString CheckStockSql(const std::vector<TCheck_kc>& groups, const QString& DealerId);
// The line of a short group.
QString StockShortageLine(const TCheck_kc& group);

QString CurrentStockSql(const QString& DealerId, const QString& WarehouseId, const QString& ProductCode,
                        const QString& Batch);
QString ScanSql(const QString& Barcode, const QString& CompanyId);
// The company's default warehouse and the server date (two statements).
QStringList InitVoucherSql(const QString& DealerId);
// The products of the imported codes (one select per code, " union all "); empty for no codes.
QString ImportNamesSql(const QStringList& Codes, const QString& DealerProductLines);
// Whether a product code belongs to the login's product lines ("0": all).
bool InProductLines(const QString& ProductCode, const QString& DealerProductLines);
// The import's refusal of a sheet whose last row index is LastRow; empty when it fits the limit.
QString ImportLimitError(int LastRow, int Limit);

// ---- inspection reports ------------------------------------------------------------------------------

// The saved lines of a document that carry a barcode.
QString VoucherBarcodesSql(const QString& TableName, const QString& VoucherId);
QString ZjbgRequestInsert(const QString& DealerId, const QString& ProductCode, const QString& ProductName,
                          const QString& BatchId, const QString& Barcode);
// The ERP look-up of record-card numbers (and batches, WithBatch) of barcodes, outbound notes of the
// finished-goods warehouse; ExcludeTransfers leaves out inbound notes numbered "DB...".
QString ErpCardSql(const QStringList& Barcodes, bool WithBatch, bool ExcludeTransfers);
// The (card, batch) pairs outer-joined with the report register, the pairs given inline in the request.
QString ZjbgPairsSql(const std::vector<std::pair<QString, QString>>& Pairs);
QString ZjbgByCardSql(const QString& CardNo);
QString ZjbgBatchSql(const QString& BatchId);
QString ZjbgGeneratedCountSql(const QString& BatchId);
QString ZjbgProcessedCountSql(const QString& BatchId);
QString ZjbgDownloadSql(const QString& BatchId);

// A file name that came from the server (a bare name or a server path, '\' or '/' separated) reduced to its
// last component; empty when nothing usable remains ("", ".", "..", or a name with a drive or control
// character).
QString PlainFileName(const QString& ServerName);
// A value placed inside a file name (product code, batch): path separators, ':' and control characters
// become '_'.
QString FileNamePart(const QString& Value);
// Folder + "/" + the plain name, or empty when the name is refused.
QString LocalFileIn(const QString& Folder, const QString& ServerName);
