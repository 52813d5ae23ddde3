// The record editor of the master-data pages: code, name and category of one code-table record
// (flbz 0). Created by the opener, given its fields, shown modally and freed; saves any number of new records
// in mode 0, closes after one save in mode 1.
#pragma once

#include "controls/RzBtnEdt.h"
#include "controls/RzEdit.h"
#include "platform/data/Query.h"

#include <QBoxLayout>
#include <QDialog>
#include <cstdint>

class QFormLayout;
class QLabel;
class QPushButton;
class QTabWidget;

// Typing limits of code and name edits, in GBK bytes.
inline constexpr int kCodeTypingLimit = 20;
inline constexpr int kNameTypingLimit = 100;

// The code and name edits' key rule and paste cut (subclasses bind them to their other code and name edits).
void edtBmKeyPress(TRzCustomEdit* Edit);
void edtMcKeyPress(TRzCustomEdit* Edit);
// A picker edit that cannot be typed into: every key is swallowed (its button and shortcut still work).
void SwallowKeys(TRzCustomEdit* Edit);

// What the record and category editors share: the title, the code, name and category edits with their key
// rules, OK and Cancel, and the loading when the dialog is shown.
class TCodeRowDialog : public QDialog {
    Q_OBJECT
public:
    // Runs when the dialog is shown.
    virtual void FormShow() = 0;
    virtual void btnOkClick() = 0;
    virtual void edtflButtonClick() = 0;
    // Narrows the code and name edits to the sizes of the bm and mc columns of Source (the opener's
    // recordset of the table); subclasses with more text edits extend it and call it first.
    virtual void BindColumnLimits(const data::DataSet& Source);

    QLabel* pnlTitle;
    TRzEdit* edtBm = nullptr;
    TRzEdit* edtMc = nullptr;
    QLabel* lblfl = nullptr;
    TRzButtonEdit* edtfl = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    data::Query* rs;

protected:
    TCodeRowDialog(QWidget* parent, const QString& title);
    // "编码", "名称" and the category row (caption CategoryLabel) in a form on Page, bound to their handlers.
    QFormLayout* addFields(QWidget* Page, const QString& CategoryLabel);
    // The row of "确定(&O)" and "取消(&C)".
    void addButtons(QBoxLayout* Layout);
    void showEvent(QShowEvent* e) override;
    // Sends the save batch in rs by ExecSql under the save rule (SaveBatch with btnOk): false when it failed,
    // the message shown and the dialog left as typed. Every save handler sends through it.
    bool SendSave();
};

class TfrmBaseCodeEdit : public TCodeRowDialog {
    Q_OBJECT
public:
    explicit TfrmBaseCodeEdit(QWidget* parent = nullptr);

    // Own virtual operations, in slot order.
    virtual void ResetEditors();
    virtual void SetupCaptions();
    virtual void LoadRecord();

    // SetupCaptions, then LoadRecord.
    void FormShow() override;
    // Checks, saves in one request, reports; subclasses with more fields override it.
    void btnOkClick() override;
    void edtflButtonClick() override;

    uint8_t Mode = 0;  // 0 new, 1 edit, 2 view
    QString TableName;
    QString RecordId;
    QString CategoryId;
    QString CategoryPath;
    QString RecordCaption;
    QString CategoryTable;
    QString CategoryCaption;

    QTabWidget* pgmain;
    QWidget* TabSheet1;
};
