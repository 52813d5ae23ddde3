// Data collection: the back office's tasks (sjcj), their publishing to the dealers (sjcj_zb), the stock and
// sales rows the dealers upload (sjcj_kc, sjcj_xs), and the reading and checking of an upload workbook.
#pragma once

#include "common/PublicSql.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace workbook {
class Sheet;
}

enum class CollectionKind { Stock = 1, Sales = 2 };

struct CollectionTask {
    QString Id;
    int Kind = 1;  // 1 stock "库存数据", 2 sales "销售数据"
    int Year = 0;
    int Month = 0;
    QString Description;
};

QString SelectTasksSql();
QString TaskByIdSql(const QString& Id);
QString InsertTaskSql(const CollectionTask& t, const QString& OperatorId);
QString UpdateTaskSql(const CollectionTask& t, const QString& OperatorId);
QStringList DeleteTaskSql(const QString& Id, const SysLogEntry& Log);
// One sjcj_zb row for every live dealer except "0" and "1", the task marked published, the log line.
QStringList PublishTaskSql(const CollectionTask& t, const QString& OperatorId, const SysLogEntry& Log);
// Withdraws the task from the dealers; it stays published and its rows stay.
QString HideTaskSql(const QString& Id);
// Dealers that uploaded anything for the task, with their row count and quantity total.
QString TaskTotalsSql(const QString& Id);
// The rows of the task for Excel, of one dealer or (DealerId empty) of all ordered by dealer and product.
// Rows whose product has no ABC class or no discount of the dealer are kept, without a price.
QString ExportTaskSql(int Kind, const QString& Id, const QString& DealerId);

// The dealer's published tasks with the count and total of its uploaded rows.
QString DealerTasksSql(const QString& DealerId);
// The dealer's uploaded rows of a task with price and amount (empty where no discount applies).
QString DealerTaskRowsSql(int Kind, const QString& DealerId, const QString& TaskId);

// One data row of an upload workbook, cells as text (a date cell as "yyyy-MM-dd").
struct CollectionRow {
    int SheetRow = 0;  // 1-based row of the sheet
    QString Code;
    QString Batch;
    QString Customer;
    QString Quantity;
    QString Date;
};
inline constexpr int kCollectionMaxRows = 2000;
// The rows from the sheet's second row until column A is empty, in the layout of the kind and dialog.
std::vector<CollectionRow> ReadCollectionRows(const workbook::Sheet& Sheet, int Kind, bool WithBatch);
// The first fault the client finds without asking the server: an empty batch of a stock row (batch dialog),
// a quantity that is no integer. Empty when there is none.
QString CheckCollectionRows(const std::vector<CollectionRow>& Rows, int Kind, bool WithBatch);
// The server checks of Rows[From, From+Count): product codes, and with the batch dialog the batches of
// txm; each count comes with the index of its row in Rows, so the reply maps back whatever its order.
struct CollectionCheckSql {
    QString Products;
    QString Batches;  // empty without batch
};
CollectionCheckSql CollectionCheckBlockSql(const std::vector<CollectionRow>& Rows, size_t From, size_t Count,
                                           bool WithBatch);
// The whole upload as one request: the dealer's earlier rows of the task removed, then one insert per row.
QStringList CollectionUploadSql(const std::vector<CollectionRow>& Rows, int Kind, bool WithBatch,
                                const QString& TaskId, const QString& DealerId, int Year, int Month);
