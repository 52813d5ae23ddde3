// Licences and certificates ("证照资料"): the company's documents with their validity and attachment;
// upload in the editor, download, picture view, and the back office's dealer filter and reviews.
#pragma once

#include "forms/base/ufrmBaseCode.h"

#include <functional>

class QCheckBox;
class TRzButtonEdit;

class TfrmZzzl : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmZzzl(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::Zzzl; }
    void InitFrame() override;
    void LoadData() override;
    void btnNewDtlClick() override;
    void btnEditClick() override;
    void btnDelClick() override;
    void btnDownLoadClick();
    void grdDblClick();
    void btnShClick();
    void btnFshClick();
    void btnShthClick();
    void edtKhButtonClick();
    // The row is shown red: rejected or expired by the server's date.
    bool RowRed(int Row) const;

    // Asks the rejection reason; cancel gives the empty text. An input box by default; tests replace it.
    std::function<QString()> AskReason;

    QLabel* lblkh;
    TRzButtonEdit* edtKh;
    QCheckBox* chkYxq;
    QPointer<QToolButton> btnDownLoad, btnSh, btnFsh, btnShth;

private:
    bool hasRow() const;
    // One statement, then the list again.
    void review(const QString& Sql);
    void editLicence(int Mode, const QString& Id);
};
