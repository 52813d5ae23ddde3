// TfrmCgThsqdList: the purchase side of the return requests: the company's own requests; entry and edit
// within the edit window, deletion and reversal of applied ones, the packing list of a request.
#pragma once

#include "forms/base/ufrmBaseList.h"

class TfrmCgThsqdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmCgThsqdList(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;

    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
    void btnThClick();
    void RzToolButton1Click();
    void BtnLeftClick();

    QPointer<QToolButton> btnTh, RzToolButton1, BtnLeft;

private:
    // The current row's id; false when there is none.
    bool currentId(QString& Id) const;
    // The edit window's refusal of the request read into rs; empty when it may be changed.
    QString editWindowReasons() const;
};

// Writes the packing list of request Id (dated Date) to Path: title, company, date, box numbers, the lines
// under their headings and the total. Raises the workbook's error.
void WritePackingList(const QString& Path, const QString& Id, const QDate& Date);
