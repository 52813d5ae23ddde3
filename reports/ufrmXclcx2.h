// The logged-in company's stock on hand with the goods in transit ("产品现存量查询"): composed here from the
// stock legs, or asked of the server's stock procedure by an outside warehouse of the head office; the rows
// export in the layout of the consumption import.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class QComboBox;
class TRzButtonEdit;
class TRzEdit;
namespace data {
class DataSet;
}

class TfrmXclcx2 : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmXclcx2(QWidget* owner = nullptr);

    void InitFrame() override;
    void QueryData() override;
    void edtCKButtonClick();
    void edtCPButtonClick();
    // "按代销导入格式导出"
    void RzToolButton1Click();

    QComboBox* edtLB;
    TRzButtonEdit* edtCK;
    TRzButtonEdit* edtCP;
    TRzEdit *edtCpbm, *edtCPMC, *edtPH;
    QComboBox *edtCpx, *edtXl, *edtDl;
    QPointer<QToolButton> RzToolButton1;

private:
    void showGroupingColumns(int grouping);
};

// The consumption-import layout: the title row, then per row of ds the code, batch, name, size (规格),
// model and quantity as text; the columns of consumption date, quantity and customer (A, D, E) left empty
// and filled yellow, the written range bordered.
void WriteConsumptionImportWorkbook(data::DataSet& ds, const QString& path);
