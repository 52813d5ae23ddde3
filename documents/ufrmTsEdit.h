// TfrmTsEdit "问题投诉": the complaint of a receiving company about one shipment, addressed to the sender,
// with a picture; a shipment that has a complaint shows it, and the sender's reply, read-only.
// TfrmTscl "投诉处理": the sender's reply to a complaint, edited any number of times.
#pragma once

#include "controls/RzBtnEdt.h"
#include "controls/RzEdit.h"
#include "controls/RzMemo.h"
#include "platform/data/Query.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

class TfrmTsEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTsEdit(QWidget* parent = nullptr);

    void FormShow();
    void btnsaveClick();
    void btnViewpicClick();
    void btncloseClick() { reject(); }

    QString ShipmentId, ShipmentNo, SenderId, ReplyId;

    TRzMemo* edtWt;
    TRzEdit* edtLxfs;
    TRzButtonEdit* edtfile;
    TRzMemo* edtPgyj;
    QCheckBox* edtsfbf;
    TRzMemo* edtclyj;
    TRzEdit* edtWlfs;
    TRzEdit* edtWldh;
    QPushButton* btnsave;
    QPushButton* btnViewpic;
    QPushButton* btnclose;

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::vector<QWidget*> replyPart_;
    bool shown_ = false;
};

class TfrmTscl : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTscl(QWidget* parent = nullptr);

    void FormShow();
    void Button1Click();
    void Button2Click() { reject(); }
    void Button3Click();

    QString ComplaintId, ReplyId;

    TRzMemo* edtWt;
    TRzEdit* edtLxfs;
    TRzMemo* edtPgyj;
    QCheckBox* edtsfbf;
    TRzMemo* edtclyj;
    TRzEdit* edtWlfs;
    TRzEdit* edtWldh;
    QCheckBox* edtsfjs;
    TRzButtonEdit* edtfile;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool shown_ = false;
};

// The file dialog of a complaint picture: the chosen path into Edit.
void PickComplaintPicture(TRzButtonEdit& Edit);
// Sends Batch; with a picture path, adds its attachment row owned by OwnerId and uploads the file with it.
void SendComplaintBatch(data::Query& Batch, const QString& Picture, const QString& OwnerId);
