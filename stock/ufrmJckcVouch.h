// What the two consignment vouchers share on the plain voucher form: the editable voucher date, the
// consignment warehouse of every line, the toolbar's "导入" and "导入模板下载", product code and name
// read-only without buttons, and the line import through the staging table: the sheet is read and checked
// before anything changes, staged, read back with names and prices, and the rows whose product code the
// read-back dropped are reported by sheet row.
#pragma once

#include "forms/base/ufrmPlainVouch.h"
#include "stock/JckcSql.h"

#include <QPushButton>

namespace workbook {
class Sheet;
}

// The sheet rows of an import as staged: Rows in sheet order with their 0-based sheet row, or the refusal
// of an empty cell (nothing staged then). Rows that hold no cell at all are skipped.
struct SheetRows {
    std::vector<StagedRow> Rows;
    std::vector<int> SheetRow;
    QString Refusal;
};
// Columns A code, B batch, C quantity.
SheetRows ReadOpeningSheet(const workbook::Sheet& Sheet);
// Columns A date, B code, C batch, D quantity, E customer.
SheetRows ReadConsumptionSheet(const workbook::Sheet& Sheet);
// The rows whose code is not among Found (compared as the server compares, exactly); empty when none.
QString DroppedCodesText(const SheetRows& Read, const QStringList& Found);

// Saves the import template ServerFile of the server's template folder under the name the user picks
// (Proposed first); nothing on cancel.
void DownloadImportTemplate(const QString& ServerFile, const QString& Proposed, const QString& Filter);

class TfrmJckcVouch : public TfrmPlainVouch {
    Q_OBJECT
public:
    void InitVoucher() override;
    // Lines and header in one request; the kind's own header fields through LoadHeader.
    void LoadVoucher() override;
    void SetReadOnly(bool ReadOnly) override;
    void RzToolButton1Click();
    void btnImportClick();

    QPushButton* btnImport;
    QPushButton* RzToolButton1;
    QString WarehouseId;  // the consignment warehouse of the lines; empty without one
    QString WarehouseMc;

protected:
    TfrmJckcVouch(QWidget* parent, const QString& Caption);
    // The voucher's lines (block 1) and header (block 2).
    virtual QStringList LoadSql(const QString& Id) const = 0;
    virtual void LoadHeader(data::DataSet& Header) = 0;
    // The company whose lines are imported; empty refuses the import with ImportRefusal().
    virtual QString ImportCompany() const = 0;
    virtual QString ImportRefusal() const { return QString(); }
    virtual SheetRows ReadSheet(const workbook::Sheet& Sheet) const = 0;
    virtual QStringList StageSql(const QString& BatchId, const QString& Company, const std::vector<StagedRow>& Rows) const = 0;
    virtual QString ReadBackSql(const QString& BatchId, const QString& Company) const = 0;
    // The template on the server (in the template folder) and the name proposed for it.
    virtual QString TemplateFile() const = 0;
    virtual QString TemplateProposal() const = 0;
    // Reads the company's consignment warehouse into WarehouseId and WarehouseMc.
    void FindWarehouse(const QString& Company);
    // The row rules, where a quantity of 0 counts as none.
    void tbldtlBeforePost() override;
};
