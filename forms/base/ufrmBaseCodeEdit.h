// The record editor of the master-data pages: code, name and category of one code-table record
// (flbz 0). Created by the opener, given its fields, shown modally and freed; saves any number of new records
// in mode 0, closes after one save in mode 1.
#pragma once

#include "controls/RzBtnEdt.h"
#include "controls/RzEdit.h"
#include "platform/data/Query.h"

#include <QDialog>
#include <cstdint>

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

class TfrmBaseCodeEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBaseCodeEdit(QWidget* parent = nullptr);

    // Own virtual operations, in slot order.
    virtual void ResetEditors();
    virtual void SetupCaptions();
    virtual void LoadRecord();

    // SetupCaptions, then LoadRecord; runs when the dialog is shown.
    void FormShow();
    // Checks, saves in one request, reports; subclasses with more fields override it.
    virtual void btnOkClick();
    virtual void edtflButtonClick();

    uint8_t Mode = 0;  // 0 new, 1 edit, 2 view
    QString TableName;
    QString RecordId;
    QString CategoryId;
    QString CategoryPath;
    QString RecordCaption;
    QString CategoryTable;
    QString CategoryCaption;

    QLabel* pnlTitle;
    QTabWidget* pgmain;
    QWidget* TabSheet1;
    TRzEdit* edtBm;
    TRzEdit* edtMc;
    QLabel* lblfl;
    TRzButtonEdit* edtfl;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    data::Query* rs;

protected:
    void showEvent(QShowEvent* e) override;
};
