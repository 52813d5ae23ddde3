// The price-sheet import shared by the dealer prices and the purchase-price class lists: column A the
// product code (as text, trimmed), column B the price (an empty cell is 0), row 0 the header; at most
// kPriceSheetRowLimit + 1 data rows. Overwrite replaces the owner's list; merge stages the rows in cpjg_imp
// under StagingOwner, updates the listed products that are in the file and adds the others.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace data {
class Query;
}
namespace workbook {
class Sheet;
}

inline constexpr int kPriceSheetRowLimit = 5000;

struct PriceSheetTarget {
    QString Table;         // "dcjgmx", "dcjg2mx", "cpjg"
    QString OwnerColumn;   // "jgid", "did"
    QString OwnerId;       // the class or dealer whose list is imported
    QString PriceColumn;   // "jg", or "dsjg" for pending dealer prices
    QString StagingOwner;  // cpjg_imp.did of the staging rows ("0" for the price classes)
};

struct PriceSheetRow {
    QString Code;
    double Price = 0;
};

// The sheet's rows 1..LastRow, or the first failure as "第" + sheet row number + "行" + reason.
struct PriceSheetRead {
    std::vector<PriceSheetRow> Rows;
    QString Error;
};
PriceSheetRead ReadPriceSheet(const workbook::Sheet& Sheet);

// One text per refused row ("第3行产品编码重复:S1001", "第4行产品编码不存在:X"): repeated codes, and codes
// missing from KnownCodes when it is given.
QStringList PriceRowErrors(const std::vector<PriceSheetRow>& Rows, const QSet<QString>* KnownCodes);

// Every statement of the import, in order; they travel as one request.
QStringList PriceImportSql(const PriceSheetTarget& Target, const std::vector<PriceSheetRow>& Rows, bool Overwrite);

// The whole import as the pages run it: the question before an overwrite of a non-empty list, the open
// dialog, reading and checking the sheet (CheckProducts: codes must be in cp), one request, "导入成功".
// Every failure is shown; nothing is sent unless the whole sheet passed. True when imported.
bool RunPriceSheetImport(data::Query& Query, const PriceSheetTarget& Target, bool Overwrite, bool ListHasRows,
                         bool CheckProducts);
