// The list page and the modal editor every record book shares, driven by its table-description: the
// list shows every row of the book's table in the date range; the editor is a plain form of the book's
// fields, saved as typed (nothing validated), and closes after a good save.
#pragma once

#include "controls/RzEdit.h"
#include "forms/base/ufrmBaseList.h"
#include "platform/data/DataSet.h"
#include "platform/report/Report.h"
#include "platform/ui/DBGrid.h"
#include "stock/uRecordBookSql.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <map>
#include <memory>

class QButtonGroup;

class TfrmRecordBookEdit : public QDialog {
    Q_OBJECT
public:
    ~TfrmRecordBookEdit() override;
    int Mode = 0;      // 0 new, 1 edit
    QString RecordId;  // the row edited; for a new record with lines also the id its save drew

    // Mode 1: the record (and its lines) into the controls.
    void FormShow();
    void Button1Click();
    void Button2Click() { reject(); }

    // The control of a field by its column (nullptr when the book has none).
    QWidget* Control(const QString& Column) const;
    // Field values in the book's order, as the save writes them.
    BookValues Values() const;

    QLabel* lblgs;        // the company's name above the title
    QPushButton* Button1;  // 保存
    QPushButton* Button2;  // 关闭 / 取消
    // The lines of a book with lines (the scrap note), typed in grd.
    data::DataSet* tblmx = nullptr;
    ui::DBGrid* grd = nullptr;

protected:
    TfrmRecordBookEdit(QWidget* parent, const RecordBook& Book);
    void showEvent(QShowEvent* e) override;

private:
    std::vector<QStringList> Lines() const;
    const RecordBook& book_;
    std::map<QString, QWidget*> controls_;
    std::map<QString, QButtonGroup*> verdicts_;
    bool shown_ = false;
};

class TfrmRecordBookList : public TfrmBaseList {
    Q_OBJECT
public:
    void InitFrame() override;
    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
    // The list print with the company's name, the title and the book's footer (books with a footer).
    void ListPrint(bool Preview);
    // The selected record on the book's stored layout (books with one).
    void BtnPrintPreviewClick() { RecordPrint(true); }
    void BtnPrintClick() { RecordPrint(false); }

    QLabel* lblgs = nullptr;
    QPointer<QToolButton> BtnPrintPreview, BtnPrint;

protected:
    using EditorFactory = std::function<std::unique_ptr<TfrmRecordBookEdit>(QWidget* Parent)>;
    // PrintLayout: the record's stored layout, set up with its data (empty: the book has none).
    using LayoutFactory = std::function<report::Report(TfrmRecordBookList& Page, const QString& Id, data::Query& Data)>;
    TfrmRecordBookList(QWidget* owner, const RecordBook& Book, EditorFactory MakeEditor, LayoutFactory PrintLayout = {});

private:
    bool HasRows() const { return rsData->Active() && !rsData->IsEmpty(); }
    void OpenEditor(int Mode, const QString& Id);
    void RecordPrint(bool Preview);
    const RecordBook& book_;
    EditorFactory makeEditor_;
    LayoutFactory printLayout_;
};

// The stored layouts of the inbound acceptance (one record from InboundAcceptancePrintSql) and of the scrap
// note (its lines; number, product and batch as the report variables bh, cpmc, ph); the company's name is
// the variable gsmc. Both read the data link "frDBDataSet1".
report::Report InboundAcceptanceLayout();
report::Report ScrapNoteLayout();
