// SQL of the document editor base and the inspection-report download, and the small rules beside it:
// the stock-check groups, the import's row limit and the local names of downloaded files.
// Every value goes through QuotedStr or SqlNum.
#pragma once

#include <QDateTime>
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

// One select per group with a net quantity above 0, joined by " union all "; each select returns the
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
// The login's product lines as a list of quoted literals for "cpx in (...)".
QString ProductLinesList(const QString& DealerProductLines);

// ---- document numbers --------------------------------------------------------------------------------

// A document number: Prefix + the date (yyyyMMdd) + a three-digit sequence over the company's documents of
// the number's group, one above the highest.
struct DocNumberRule {
    QString Table;           // header table holding id, did and bm ("pdd")
    QString Prefix;          // "PDD"
    QString DealerId;
    QString DateSql;         // the number's date as SQL text: a quoted yyyyMMdd or "to_char(sysdate, 'yyyyMMdd')"
    QString GroupCondition;  // " and ..." choosing the documents whose numbers count
    QString Suffix{};        // after the sequence ("-" + company code); empty for most documents
    QString OwnerColumn = QStringLiteral("did");  // the column holding DealerId: orders count per supplier ("sjdid");
                                                  // empty: the documents of every company count
    QString NumberKey{};     // the part of bm ending in the sequence; empty: the last 11 characters, or those
                             // after the prefix when a suffix follows ("substr(bm, 1, 13)" for orders)
};
inline constexpr int kDocNumberLast = 999;
// Numbered by the document date: the company's documents of that date count.
DocNumberRule DayNumberRule(const QString& Table, const QString& Prefix, const QString& DealerId, const QString& Ymd);
// Numbered by the server's date of the save: the company's numbers carrying that date count, whatever the
// document date. A Suffix set afterwards follows the sequence.
DocNumberRule ServerDayNumberRule(const QString& Table, const QString& Prefix, const QString& DealerId);
// One select: bm (the number) and seq (its sequence as a number, above kDocNumberLast when the day is full).
QString DocNumberSql(const DocNumberRule& Rule);
// The refusal of a sequence past the last one; empty while it fits.
QString DocNumberRefusal(int Seq);
// Appended after the document's own insert: fails the batch (a NULL key) when another document of the
// company holds the number.
QString DocNumberGuardSql(const DocNumberRule& Rule, const QString& Number, const QString& Id);
// cnt: the company's other documents holding the number.
QString DocNumberTakenSql(const DocNumberRule& Rule, const QString& Number, const QString& Id);

// ---- price rules -------------------------------------------------------------------------------------

// The lines of one document: line table, its foreign-key column and the document id.
struct PriceTarget {
    QString Table;  // "pddmx"
    QString KeyColumn;  // "pddid"
    QString DocId;
};
// Lines whose PriceColumn is 0 or empty take the list price times the company's discount of the product's
// ABC class (1 without one); with ListColumn set it also takes the list price. A product without an ABC
// class keeps its list price.
QString AbcPriceSql(const PriceTarget& Target, const QString& DealerId, const QString& PriceColumn,
                    const QString& ListColumn = QString());
// Every line of a product with a price (cpjg) of the company in the line's DealerColumn takes it into
// PriceColumn.
QString CompanyPriceSql(const PriceTarget& Target, const QString& PriceColumn,
                        const QString& DealerColumn = QStringLiteral("did"));
// Every line of a product in the list of the company's price class takes that price: the trauma class
// (dealer.dcjgid, or dcjgid2 under the head office's outside warehouses) from dcjgmx, the spine class
// (jzdcjgid, jzdcjgid2) from dcjg2mx.
QString ClassPriceSql(const PriceTarget& Target, const QString& DealerId, const QString& ClassColumn,
                      const QString& PriceColumn);

// ---- barcode import ----------------------------------------------------------------------------------

// One sheet row of a barcode import: its row index, the barcode and the row's own columns as SQL
// ("3 sl", "0 jg"); each value in them already through SqlNum.
struct BarcodeImportRow {
    int Row = 0;
    QString Barcode;
    QStringList Columns;
};
// The one union over txm (year, month and day parts of the barcode, not voided, first match) joined to cp
// and limited to the product lines; columns xh (the row), cpbm, ph, xlh, txm, scrq, yxq, zczh, the row's
// own, and cpmc, cplb, dl, xl, gg, xho; ordered by the row. Empty for no rows.
QString BarcodeImportSql(const std::vector<BarcodeImportRow>& Rows, const QString& DealerProductLines);
// The rows the import found nothing for, as one text with a line per row; empty when every row was found.
QString BarcodeMissingText(const std::vector<BarcodeImportRow>& Rows, const std::vector<int>& FoundRows);

// ---- edit window -------------------------------------------------------------------------------------

struct EditWindowCheck {
    QDateTime ServerTime;
    QDateTime DocDate;
    bool OutWarehouse = false;  // an outside-warehouse login: the document's own server day only
    int Tbk3 = 0;               // finance-sync mark; above 0 locks the document
};
// The reasons a document may not be changed, each followed by a line break: LateText outside the window,
// SyncedText (when given) for a synced document. Empty: the document may be changed.
QString EditWindowReasons(const EditWindowCheck& Check, const QString& LateText, const QString& SyncedText = QString());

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
