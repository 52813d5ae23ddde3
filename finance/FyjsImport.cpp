/*
 * Runs the import checks and uploads against the web database and reports progress through a Step
 * callback. Each CountCheck goes out as one request that stacks a product count select, a hospital
 * count select and sometimes a batch count select. The first block with a zero count is turned
 * into an error naming the sheet row, and checking stops there. Upload batches go out one request
 * each, in order. Two sheet helpers read date cells and find where the data rows end.
 */
#include "finance/FyjsImport.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "common/upublic.h"
#include "platform/data/Query.h"
#include "platform/workbook/Workbook.h"
#include "server/uWebDbTool.h"

using namespace Qt::StringLiterals;

QString ImportDateText(const workbook::Cell& Cell)
{
    // Number cells are read as dates too, so a date stored as a serial number still comes out as
    // yyyy-MM-dd; every other kind falls back to its trimmed text.
    if (Cell.kind == workbook::CellKind::Date || Cell.kind == workbook::CellKind::Number)
        return Cell.AsDateTime().date().toString(u"yyyy-MM-dd"_s);
    return Cell.AsString().trimmed();
}

int ImportDataEnd(const workbook::Sheet& Sheet)
{
    // Row 0 is skipped as the caption row. The result is one past the last data row: with rows 1
    // to 5 filled and row 6 empty it is 6, and a sheet filled to LastRow gives LastRow + 1.
    int r = 1;
    while (r <= Sheet.LastRow() && !Sheet.Cells(r, 0).AsString().trimmed().isEmpty())
        ++r;
    return r;
}

namespace {

// The index of the first zero count of a block, -1 when every row counted.
int FirstZero(data::DataSet& Block)
{
    // A block that never opened counts as having no zero, so it raises no error.
    if (!Block.Active())
        return -1;
    const int cnt = Block.FieldIndex(u"cnt");
    for (int r = 0; r < Block.RecordCount(); ++r)
        if (data::valueToInt(Block.ValueAt(r, cnt)) == 0)
            return r;
    return -1;
}

}  // namespace

bool RunCountChecks(const std::vector<CountCheck>& Checks, bool CheckHospitals, const std::function<void(int)>& Step)
{
    for (const CountCheck& c : Checks) {
        data::Query products;
        data::Query hospitals;
        data::Query batches;
        // Products are result 1, hospitals result 2 and batches result 3 of the same request, so
        // one round trip serves every block of a check.
        products.SQL = QStringList{c.ProductSql, c.HospitalSql};
        if (!c.BatchSql.isEmpty())
            products.SQL << c.BatchSql;
        WebDbTool->OpenSql(products);
        WebDbTool->SelectResult(2, hospitals);
        if (!c.BatchSql.isEmpty())
            WebDbTool->SelectResult(3, batches);
        // An offset inside a block maps back to a sheet row. With FirstRow 101 and the fourth
        // count zero (p = 3), the message names row 104. Blocks are tested in product, hospital,
        // batch order, and the first failure ends the whole run.
        const int p = FirstZero(products);
        if (p >= 0) {
            ShowError(u"第"_s + QString::number(c.FirstRow + p) + u"行，产品编码不正确"_s);
            return false;
        }
        // When CheckHospitals is false, hospital counts are fetched but never tested.
        const int h = CheckHospitals ? FirstZero(hospitals) : -1;
        if (h >= 0) {
            ShowError(u"第"_s + QString::number(c.FirstRow + h) + u"行，医院名称不正确"_s);
            return false;
        }
        const int b = c.BatchSql.isEmpty() ? -1 : FirstZero(batches);
        if (b >= 0) {
            ShowError(u"第"_s + QString::number(c.FirstRow + b) + u"行，批号或条形码不正确"_s);
            return false;
        }
        // Step receives the product block's record count, which is one per checked row.
        if (Step)
            Step(int(products.RecordCount()));
    }
    return true;
}

void SendBatches(const std::vector<QStringList>& Batches, const QString& Tail, const std::function<void(int)>& Step)
{
    for (const QStringList& b : Batches) {
        data::Query q;
        q.SQL = b;
        // Tail goes out at the end of every batch's request but is not counted in the Step value.
        if (!Tail.isEmpty())
            q.SQL << Tail;
        WebDbTool->ExecSql(q);
        if (Step)
            Step(int(b.size()));
    }
}
