// "添加订购产品": the ordering catalogue inside the order editor, without its "确认订购"; the editor reads
// the typed quantities after OK.
#pragma once

#include <QDialog>

class QPushButton;
class Tfrmdh;

class TfrmDd_addcp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDd_addcp(QWidget* parent = nullptr);
    Tfrmdh* frmdh1;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};
