// The request side of the fee-settlement imports: the count checks of 100 rows per request and the
// uploads of 100 lines per request, with the progress bar stepped as they go.
#pragma once

#include "finance/FyjsSql.h"

#include <QString>
#include <functional>
#include <vector>

class QProgressBar;
namespace workbook {
struct Cell;
class Sheet;
}

// A surgery or service date cell: a date as yyyy-MM-dd, otherwise the cell's text trimmed.
QString ImportDateText(const workbook::Cell& Cell);
// The first data rows of the sheet (row 1 on) up to the first row whose column A is empty after trimming.
int ImportDataEnd(const workbook::Sheet& Sheet);

// Sends each check as one request of two selects; the first zero count of the product block gives
// "第" + n + "行，产品编码不正确", of the hospital block (when CheckHospitals) "第" + n + "行，医院名称不正确",
// of a third block (a check with BatchSql) "第" + n + "行，批号或条形码不正确".
// The error is shown and false returned; Step is called once per row.
bool RunCountChecks(const std::vector<CountCheck>& Checks, bool CheckHospitals, const std::function<void(int)>& Step);

// Sends the batches in order, each with Tail appended when it is not empty; Step is called with each
// batch's size.
void SendBatches(const std::vector<QStringList>& Batches, const QString& Tail, const std::function<void(int)>& Step);
