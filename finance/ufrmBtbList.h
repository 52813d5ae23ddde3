// The surgery registrations of the company ("手术报台管理"): query by surgery date, new, edit, delete (the
// sales note's registered quantities given back), print, export, the template download and the Excel import
// dialog (TfrmBtbImp), which checks a filled template, stages its rows and has the server make registrations.
#pragma once

#include "finance/BtbSql.h"
#include "forms/base/ufrmBaseList.h"

#include <QDialog>

class QFileDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class TRzButtonEdit;
namespace workbook {
class Sheet;
}

class TfrmBtbList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmBtbList(QWidget* owner = nullptr);

    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
    void BtnDownClick();
    void BtnUpLoadClick();

    QPointer<QToolButton> BtnDown, BtnUpLoad;

private:
    bool hasRows() const { return rsData->Active() && !rsData->IsEmpty(); }
    void openEditor(int Mode, const QString& Id);
};

class TfrmBtbImp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBtbImp(QWidget* parent = nullptr);

    void edtFilenameButtonClick();
    void btnOkClick();

    QLabel* lblsm;
    TRzButtonEdit* edtFilename;
    QProgressBar* pb;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    // The import of the chosen file; false when it stopped on a message.
    bool importFile(const QString& Path);
    // Column A to I of a sheet row; Error set (with the row's number) when the row is refused.
    BtbImportRow readRow(const workbook::Sheet& Sheet, int Row, QString& Error) const;
    bool checkGroup(const std::vector<BtbImportRow>& Rows);
};
