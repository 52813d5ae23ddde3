// SQL of the shared routines: the system-log and stock-recalculation lines appended to save batches, the
// sequence look-up and the two check lines of imported document lines. Values go through QuotedStr.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// One row of xtrz. DocId, DocNo and TableName may be empty (the login passes all three empty).
struct SysLogEntry {
    QString DealerId;
    QString Operation;
    QString ClientIP;
    QString DocId;
    QString DocNo;
    QString TableName;
    QString AppVersion;
    QString MacAddress;
    QString OperatorId;
};

// The fixed extinfo text: a server that narrows xtrz.extinfo below its 27 characters refuses the batches
// of clients that still send it.
inline constexpr char kSysLogExtInfo[] = "123456789012345678901234567";

QString SysLogLine(const SysLogEntry& e);
// Queues the recalculation of CompanyId's stock.
QString StockRequestLine(const QString& CompanyId);
// "select <SeqName>.nextval id from dual"; a name that is not a plain identifier raises
// std::invalid_argument, since it is pasted as a name and not quoted.
QString SeqValueSql(const QString& SeqName);

// The fields of one imported line that the server check reads.
struct ImportLine {
    QString cpbm;  // product code
    QString cplb;  // product category; "器械产品" lines have no barcode rows to check
    QString ph;    // batch
    QString xlh;   // serial number
    int64_t sl = 0;  // quantity taken as an integer
};

// A serial number that the barcode check includes: longer than one character once trimmed, not "/" or "\".
bool HasSerialNumber(const QString& xlh);

// The two SQL lines (products, barcodes) or the message that refuses the lines before asking the server:
// with CheckQuantity, "数量不能=0" for a zero quantity and "有序列号的产品数量只能为1" for a serial-numbered
// line whose quantity is neither 1 nor -1, the first offending line deciding.
struct ImportCheckSql {
    QString error;
    QString productSql;
    QString barcodeSql;
};
ImportCheckSql BuildImportCheckSql(const std::vector<ImportLine>& lines, bool CheckQuantity);

// Verdict on the server's counts (row n of each result belongs to line n; a missing row counts 0).
// message holds one "第n行，…！\r" per offending line; marks the text for each line's tsxx, empty when fine.
struct ImportCheckVerdict {
    QString message;
    std::vector<QString> marks;
};
ImportCheckVerdict JudgeImportCheck(size_t lineCount, const std::vector<int64_t>& productCounts,
                                    const std::vector<int64_t>& barcodeCounts, bool CheckBatchSerial);
