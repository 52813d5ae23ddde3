// The selection dialogs behind the page bases' pick hooks.
#include "forms/base/ufrmSelectInstall.h"

#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectCp.h"
#include "forms/base/ufrmSelectDate.h"
#include "forms/base/ufrmSelectPh.h"
#include "forms/base/ufrmSelectXlh.h"

#include <QCalendarWidget>

namespace {

// Each pick hook reuses one cached dialog through EnsurePicker. It hands back that dialog's rsData
// only on Accepted, so the caller reads the chosen record from rsData's current row. On cancel it
// returns nullptr. The pointer stays valid only as long as the cached dialog does.
data::DataSet* pickProduct()
{
    TfrmSelectCp& p = EnsurePicker(ProductPicker);
    return p.ShowModal() == QDialog::Accepted ? &p.rsData : nullptr;
}

data::DataSet* pickBatch(const QString& ProductCode, const QString& WarehouseId)
{
    TfrmSelectPh& p = EnsurePicker(BatchPicker);
    // The filters are written on every call because the instance is shared, so values left over
    // from an earlier pick would otherwise narrow this one.
    p.ProductCode = ProductCode;
    p.WarehouseId = WarehouseId;
    return p.ShowModal() == QDialog::Accepted ? &p.rsData : nullptr;
}

data::DataSet* pickSerial(const QString& ProductCode, const QString& BatchNo)
{
    TfrmSelectXlh& p = EnsurePicker(SerialPicker);
    p.ProductCode = ProductCode;
    // The warehouse is cleared on every call, so a WarehouseId set by another user of SerialPicker
    // never narrows this search. Empty means any warehouse.
    p.WarehouseId.clear();
    p.BatchNo = BatchNo;
    return p.ShowModal() == QDialog::Accepted ? &p.rsData : nullptr;
}

data::DataSet* pickWarehouse()
{
    TfrmSelectBaseCode& p = EnsurePicker(WarehousePicker);
    // The table, caption and mode are set again on each call for the same reason as the filters
    // above: the shared instance keeps whatever the last caller left.
    p.TableKey = QStringLiteral("CK");
    p.ItemCaption = QStringLiteral("仓库");
    p.SelectMode = 2;
    return p.ShowModal() == QDialog::Accepted ? &p.rsData : nullptr;
}

// The document editors' own date picker, kept for the process.
std::optional<QDate> pickDate()
{
    // The date picker is cached in this function-local pointer rather than a global, so nothing
    // outside pickDate can reach or free it.
    static TfrmSelectDate* editorDatePicker = nullptr;
    TfrmSelectDate& p = EnsurePicker(editorDatePicker);
    // Cancel gives nullopt, which callers can tell apart from a picked date.
    if (p.ShowModal() != QDialog::Accepted)
        return std::nullopt;
    return p.cd->selectedDate();
}

}  // namespace

// The five cell hooks are assigned by plain overwrite, so a second call only reassigns the same
// functions.
void InstallPickers()
{
    // The code editors' category buttons open a one-use master-data picker by default (PickCategory).
    VouchCellPickers& cells = CellPickers();
    cells.Product = pickProduct;
    cells.Batch = pickBatch;
    cells.Serial = pickSerial;
    cells.Warehouse = pickWarehouse;
    cells.Date = pickDate;
}
