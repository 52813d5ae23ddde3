// The fee-sheet lists: the dealer's "费用结算" (create, edit, delete, submit, one-click print) and the back
// office's "两票制服务费用结算" (edit, review, undo a review, return, the approval form), with the dialogs
// for a new sheet and for the review.
#pragma once

#include "forms/base/ufrmBaseList.h"

#include <QDialog>

class QComboBox;
class QRadioButton;
class QTextEdit;
class TRzButtonEdit;

// What both lists share: the review-state filter, reading a sheet's state, opening the editor.
class TfrmFyjsListBase : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmFyjsListBase(QWidget* owner);

    // The current row's sheet read again; false when the list has no row.
    bool ReadCurrentSheet();
    int CurrentState() const { return state_; }
    QString CurrentId() const;
    // The editor on the current row in Mode.
    void OpenEditor(int Mode);
    // Refusal as information; otherwise the question, the one statement and the query again. True when done.
    bool RunStep(int Action);

    QComboBox* edtzt;

protected:
    int stateFilter() const;
    void addColumns(const std::vector<std::pair<const char*, const char16_t*>>& Columns);

private:
    int state_ = 0;
};

class TfrmFyjs : public TfrmFyjsListBase {
    Q_OBJECT
public:
    explicit TfrmFyjs(QWidget* owner = nullptr);

    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
    void BtnSsClick();
    void BtnPrintPreviewClick();

    QPointer<QToolButton> BtnSs, BtnPrintPreview;
};

class TfrmJxsFyjsList : public TfrmFyjsListBase {
    Q_OBJECT
public:
    explicit TfrmJxsFyjsList(QWidget* owner = nullptr);

    void QueryData() override;
    void btnEditClick();
    void BtnShClick();
    void BtnCxshClick();
    void BtnLeftClick();
    // The approval form of the current row: preview or print through the print dialog.
    void ApprovalForm(bool Preview);
    // Every row's approval form printed without a dialog.
    void BtnPrintClick();
    void btnDelClick();

    TRzButtonEdit* edtKh;
    QPointer<QToolButton> BtnSh, BtnCxsh, BtnLeft, BtnPrintAll;
};

// "新增结算单": the application date, preset to the server's date.
class TfrmFyjsNew : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFyjsNew(QWidget* parent = nullptr);
    void Button1Click();
    TRzDateTimeEdit* edtRQ;
};

// "结算单审核": pass or return a sheet with a comment.
class TfrmFyjsSh : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFyjsSh(QWidget* parent = nullptr);
    void shtgClick();
    void shbtgClick();
    // Asks for a choice when neither is made.
    void RzButton1Click();

    QString SheetId;
    QRadioButton *shtg, *shbtg;
    QTextEdit* edtShyj;
};
