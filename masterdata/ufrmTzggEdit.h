// The notice editor ("通知公告编辑"): title, text and whether the notice is live.
#pragma once

#include "controls/RzEdit.h"
#include "controls/RzMemo.h"
#include "platform/data/Query.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

class TfrmTzggEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTzggEdit(QWidget* parent = nullptr);

    int Mode = 0;  // 0 new, 1 edit
    QString Id;    // the notice edited

    TRzEdit* edtBt;
    TRzMemo* edtNr;
    QCheckBox* chkscbz;
    QPushButton* Button1;
    QPushButton* Button2;
    data::Query rs;

    // Narrows title and text to the sizes of bt and nr in Source (the list's recordset).
    void BindColumnLimits(const data::DataSet& Source);
    // Empties the form and checks "是否有效"; in edit mode loads the notice.
    void FormShow();
    // Saves without validation (an empty title is saved); closes with Accepted. A failed save leaves it open
    // with what was typed (the save rule).
    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;
};
