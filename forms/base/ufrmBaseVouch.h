// TfrmBaseVouch: the modal form every header/detail document editor derives from. Header on a page control,
// detail rows in an in-memory table whose columns come from the column dictionary, the toolbar, the barcode
// scan line, the Excel import of lines, the stock checks and the inspection-report button.
//
// A subclass sets TableName and DictKey in its constructor before anything else runs, loads and saves the
// document in its overrides and calls the base's row rules, pickers, scan and checks. The own virtual
// operations, in slot order, are the contract the editors are written against.
#pragma once

#include "controls/RzBtnEdt.h"
#include "controls/RzEdit.h"
#include "forms/base/uDocNumber.h"
#include "forms/base/uVouchSql.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QColor>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <optional>

// Subclasses place their header controls on the pages of pgmain, so the widget classes come with the form.

// The pickers the detail grid's cell buttons call. Each returns the dataset whose current row is the
// picked record, or nullptr when the user cancelled. By default the cached pickers of the login
// (ProductPicker, BatchPicker, SerialPicker, WarehousePicker); tests put their own in place.
struct VouchCellPickers {
    // Product picker: row fields bm, mc, zczh, DL, XL, CPLB, gg, XH, and where present ZCPM, fjxx, jg.
    std::function<data::DataSet*()> Product;
    // Batch picker of a product (WarehouseId empty: any warehouse): fields ph, sl.
    std::function<data::DataSet*(const QString& ProductCode, const QString& WarehouseId)> Batch;
    // Serial picker of a product (BatchNo empty: any batch): fields PH, xlh, sl.
    std::function<data::DataSet*(const QString& ProductCode, const QString& BatchNo)> Serial;
    // Warehouse picker (code table "CK"): fields id, mc.
    std::function<data::DataSet*()> Warehouse;
    // Empty by default: the editor's own DateForm.
    std::function<std::optional<QDate>()> Date;
};
VouchCellPickers& CellPickers();

// The open and save dialogs of the editors; empty result: cancelled. Until replaced, file dialogs.
struct VouchFileDialogs {
    std::function<QString(const QString& Filter)> OpenFile;
    std::function<QString(const QString& ProposedName, const QString& Filter)> SaveFile;
};
VouchFileDialogs& FileDialogs();

class TfrmSelectDate;
namespace workbook {
class Sheet;
class Workbook;
struct Cell;
}

// A quantity column of an import row as an integer (an empty cell is 0 where EmptyIsZero); text that is no
// integer raises std::runtime_error naming the sheet row.
int ImportInteger(const workbook::Cell& Cell, int Row, bool EmptyIsZero);

// A row's field as text (empty when the table has no such field) and as a number (none when it is null or
// absent): how the editors read their lines into the records of a save.
QString RowFieldText(data::DataSet& Table, int Row, QStringView Field);
std::optional<double> RowFieldNumber(data::DataSet& Table, int Row, QStringView Field);

// The open dialog ("Excel文件|*.XLSX;*.XLS") and the workbook, refused with ImportLimitError when its first
// sheet's last row index is above RowLimit + 1; every failure is shown. False when nothing is to be imported.
bool LoadImportWorkbookFile(workbook::Workbook& Book, int RowLimit);

// The template download of the pages: the save dialog proposes ProposedName; on a choice the server's
// file TemplateFolder + ServerName is fetched and written there (a failed write is shown).
void SaveServerTemplate(const QString& ServerName, const QString& ProposedName);

// Appends every row of From to To, field by field by name (From's nulls left unset); a row the row rules
// refuse (Abort) is dropped. Screen updates are held back meanwhile; the cursor ends on the first row.
void CopyRowsByName(data::DataSet& From, data::DataSet& To);

class TfrmBaseVouch : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBaseVouch(QWidget* parent = nullptr);
    ~TfrmBaseVouch() override;
    void reject() override;

    // ---- fields ----------------------------------------------------------------------------------------
    QString TableName;   // header table ("SHD"); the detail table is TableName + "MX", its key TableName + "id"
    QString DictKey;     // dictionary key of the detail grid ("SHDMX")
    QString VoucherId;   // the document of modes 1 and 2
    int Mode = 0;        // 0 new, 1 edit, 2 view
    bool FirstShow = true;
    bool Loading = false;  // set while the editor fills rows or the date itself
    QString DefaultCkId = QStringLiteral("0");
    QString DefaultCkMc;
    TfrmSelectDate* DateForm = nullptr;  // the editor's own date picker, made on first use
    QDateTime ServerDate;  // the server's date, read by InitVoucher; the default document date

    // ---- own virtual operations, in slot order ----------------------------------------------------------
    virtual void grdEditButtonClick(int Column);
    virtual void SetReadOnly(bool ReadOnly);
    virtual void LoadVoucher();
    virtual bool CheckVoucher();
    virtual bool CheckStock(const QString& QtyField, int Mode);
    virtual void ScanBarcode(const QString& Barcode, const QString& CompanyId);
    virtual void InitVoucher();

    // ---- operations for subclasses -------------------------------------------------------------------
    void BuildDetailGrid();
    void ClearVoucher();
    void ShowScanInfo(const QString& Text, const QColor& Colour);
    // A read-only information column and its field appended to the open detail table; returns its index.
    int AddInfoColumn(data::FieldType FieldType, const QString& FieldName, const QString& Caption, int Size);
    // Chooses a workbook with the open dialog, loads it and checks its first sheet against the import's row
    // limit; false (after the message) when cancelled, unreadable, without a sheet or too large.
    bool LoadImportWorkbook(workbook::Workbook& Book);
    // The row limit of the Excel import; the return-request editor raises it.
    virtual int ImportRowLimit() const { return 2000; }
    // The row limit of the import by barcode, which stays at 2000 where the code import is raised.
    virtual int BarcodeImportRowLimit() const { return 2000; }
    // The order editor passes its rows without the product and barcode check.
    virtual bool ChecksImportLines() const { return true; }
    // The goods-out editor hides the amount column for outside-warehouse logins.
    virtual bool HidesAmountForOutWarehouse() const { return false; }
    bool DetailReadOnly() const { return detailReadOnly_; }
    // Sends the document's save batch by ExecSql under the save rule (SaveBatch with btnSave): false when it
    // failed, the message shown and header and rows left as typed. Every save handler sends through it and
    // starts the next document (ClearVoucher) or closes only on true.
    bool SendSave(data::Query& Batch);
    // The save of a new document (Edit false: number and id drawn by Rule, the batch sent with the number
    // guard and one more draw when another save took the number; they go into edtBm and VoucherId) or of the
    // edited one (Build gets edtBm's number and VoucherId). False when the draw was refused or the batch
    // failed, the message shown.
    // Send, when given, sends the batch in place of ExecSql (a save with uploads: ExecSqlWithFiles).
    bool SaveDocument(bool Edit, const DocNumberRule& Rule, const std::function<QStringList(const DrawnNumber&)>& Build,
                      const std::function<void(data::Query&)>& Send = {});
    // Posts a line being typed; false when the row rules refused it (they have said why).
    bool PostPendingLine();
    // A button of the editor's own in the toolbar, before "下载质检报告" and "关闭".
    QPushButton* AddToolbarButton(const QString& Caption, const QString& Name);
    // The lines of the open rows of Rows replace the detail rows (fields matched by name, xh numbered anew),
    // with Loading set; each line passes the row rules unless Loading stays set (a document being loaded).
    void LoadLines(data::DataSet& Rows, bool AsLoaded);
    // Import by barcode: the question, the file, the row limit, then column A (the barcode) read from row 1
    // until it is empty; ReadRow gives a row's own columns (it raises to end the import before anything
    // changes). The one union (BarcodeImportSql) replaces the lines, each through the row rules; the rows it
    // found nothing for are listed. False when nothing was loaded.
    bool ImportByBarcode(const QString& Filter, const std::function<QStringList(const workbook::Sheet& Sheet, int Row)>& ReadRow);
    // The scan's matching line has the same values of these fields; the label texts of a barcode not found
    // and of a new line. The plain voucher forms match without the barcode and word them without "！".
    virtual QStringList ScanKeyFields() const;
    virtual QString ScanMissingText() const { return QStringLiteral("条码不存在！"); }
    virtual QString ScanAddedText() const { return QStringLiteral("扫描成功！"); }

    // ---- handlers --------------------------------------------------------------------------------------
    void FormShow();
    bool FormCloseQuery();
    void FormDestroy();
    void btnExitClick();
    void btnDelClick();
    void edtRqChange();
    // Enter in the barcode line; the receipt editor puts its own first and calls this one as inherited.
    virtual void edtTXMKeyPress();
    void btnkcClick();
    void btnImpExcelClick();
    void Timer1Timer();
    // A subclass handler of the same name calls the base one where its own rule needs it.
    virtual void tbldtlAfterInsert();
    virtual void tbldtlBeforePost();
    void tbldtlAfterScroll();
    void tbldtlCalcFields();
    void btnExportExcelClick();
    void btnDownZjbgClick();
    void grdmxTitleClick(int Column);

    // ---- components ------------------------------------------------------------------------------------
    QLabel* lblTitle;
    QToolBar* RzToolbar1;
    QPushButton* btnNew;
    QPushButton* btnDel;
    QPushButton* btnSave;
    QPushButton* btnPrintPreview;
    QPushButton* btnPrint;
    QPushButton* btnImpExcel;
    QPushButton* btnExportExcel;
    QPushButton* btnDownZjbg;
    QPushButton* btnExit;
    QTabWidget* pgmain;
    QWidget* TabSheet1;
    TRzDateTimeEdit* edtRq;
    TRzEdit* edtBm;
    TRzEdit* edtBZ;
    TRzEdit* edtTXM;
    QLabel* lblScanInfo;
    QWidget* Panel1;
    QDateTimeEdit* edtZdrq;
    QPushButton* btnkc;
    TRzEdit* edtZdr;
    TRzEdit* edtShr;
    TRzEdit* edtJzr;
    ui::DBGrid* grdmx;
    data::DataSet* tbldtl;
    data::Query* rs;
    data::Query* rs2;
    QMenu* PopupMenu1;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool HasField(QStringView name) const;
    QString RowText(QStringView name) const;
    void SetRowText(QStringView name, const QString& value);
    void pickProduct();
    void pickBatch();
    void pickSerial();
    void pickDate();
    void pickWarehouse();
    void fillImportNames();
    bool detailReadOnly_ = false;
};
