// The notice editor ("通知公告编辑"): title, text and whether the notice is live.
#pragma once

#include "platform/data/Query.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmTzggEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTzggEdit(QWidget* parent = nullptr);

    int Mode = 0;  // 0 new, 1 edit
    QString Id;    // the notice edited

    QLineEdit* edtBt;
    QPlainTextEdit* edtNr;
    QCheckBox* chkscbz;
    QPushButton* Button1;
    QPushButton* Button2;
    data::Query rs;

    // Empties the form and checks "是否有效"; in edit mode loads the notice.
    void FormShow();
    // Saves without validation (an empty title is saved); closes with Accepted. DbError leaves it open.
    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;
};
