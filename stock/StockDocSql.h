// SQL of the stock documents (opening stock, stocktake, transfer) and the small rules beside them: the
// lists, deletes, saves, the stocktake's gain and loss, the transfer's warehouse kinds and the barcode rows
// of the stocktake import. Every value goes through QuotedStr or SqlNum.
#pragma once

#include "forms/base/uVouchSql.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the three document kinds differ in for their lists and deletes.
struct StockDocKind {
    QString Table;      // header table: "qczb", "pdd", "dbd"
    QString LineTable;  // "qckc", "pddmx", "dbdmx"
    QString LineKey;    // the lines' header column: "zbid", "pddid", "dbdid"
    QString Name;       // "期初库存", "盘点单", "调拨单" (the log's texts: 新增/修改/删除 + Name)
    QString Prefix;     // number prefix: "QCKC", "PDD", "DBD"
    bool LogNumber;     // the log line carries the document number
};
const StockDocKind& OpeningStockKind();
const StockDocKind& StocktakeKind();
const StockDocKind& TransferKind();

// The company's documents in the date range (a null date leaves that end open), ordered by number. The
// opening-stock list joins its line count, quantity and amount, outer-joined so that a header without
// lines shows.
QString StockListSql(const StockDocKind& Kind, const QString& DealerId, const QDate& From, const QDate& To);
QString StockHeaderSql(const StockDocKind& Kind, const QString& Id);
// The document's lines and header (without log line and stock request).
QStringList StockDeleteSql(const StockDocKind& Kind, const QString& DealerId, const QString& Id);

// The header of a save: d = Date as yyyyMMdd, m = yyyyMM.
struct StockDocHeader {
    QString Id;
    QString Number;
    QDate Date;
    QString Remark;
    QString DealerId;
    QString OperatorId;
};
// One line as the editors hold it.
struct StockDocLine {
    QString ckid, ckid2, cpbm, ph, xlh, txm, scrq, yxq, fhzbid;
    int sl = 0, sjsl = 0, pysl = 0, pksl = 0;
    double jg = 0, ssjg = 0;
};
// The header statement of a new document (Mode 0) or the update of a saved one with the removal of its
// lines (Mode 1).
QStringList StockHeaderSaveSql(const StockDocKind& Kind, const StockDocHeader& Header, int Mode);
// The lines in order, numbered 1..n, then the kind's price statements.
QStringList StockLinesSaveSql(const StockDocKind& Kind, const StockDocHeader& Header,
                              const std::vector<StockDocLine>& Lines);
// The number rule of a new document: opening stock by the server's date of the save (its numbers carry that
// date), stocktakes and transfers by the document date.
DocNumberRule StockNumberRule(const StockDocKind& Kind, const QString& DealerId, const QDate& Date);

// ---- stocktake --------------------------------------------------------------------------------------

struct GainLoss {
    int pysl = 0;
    int pksl = 0;
};
// Counted at least book: gain = counted - book; otherwise loss = book - counted.
GainLoss StocktakeGainLoss(int Book, int Counted);

// A barcode-import row's gain G and loss L as book and counted quantity; nullopt when both are above 0
// (such a row is refused with StocktakeBarcodeRefusal and nothing is loaded). Both 0: book and counted 0.
struct BookCounted {
    int Book = 0;
    int Counted = 0;
};
std::optional<BookCounted> StocktakeBarcodeRow(int Gain, int Loss);
QString StocktakeBarcodeRefusal();

// ---- transfer ---------------------------------------------------------------------------------------

// The refusal of transfer line N (1-based) between the warehouses From and To; empty when it may move.
// IsError tells an error box ("器械仓库不能调拨", "代销库存不能调拨") from a warning (a missing target).
struct TransferRefusal {
    QString Text;
    bool IsError = false;
};
TransferRefusal TransferLineRefusal(const QString& From, const QString& To, int N);
