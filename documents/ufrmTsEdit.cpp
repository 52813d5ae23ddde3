// The complaint form and the reply dialog.
#include "documents/ufrmTsEdit.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "documents/TsSql.h"
#include "documents/ufrmPics_viewer.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"
#include "server/uWebDbTool.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Takes the next value of the xid sequence as a new record id through a one-row query. It is
// called before anything is inserted: for every complaint save, and for a reply's first save.
QString NextXid() {
    data::Query q;
    q.SQL = QStringList{QStringLiteral("select xid.nextval id from dual")};
    WebDbTool->OpenSql(q);
    return q.FieldByName(u"id").AsString();
}

// Connects a button to a member handler of the form and runs that handler inside Guarded. The slot
// lambda holds the form pointer and the member pointer by value.
template <class Form>
void Bind(Form* f, QPushButton* b, void (Form::*handler)()) {
    QObject::connect(b, &QPushButton::clicked, f, [f, handler] { Guarded([&] { (f->*handler)(); }); });
}

}  // namespace

void PickComplaintPicture(TRzButtonEdit& Edit) {
    const QString path = FileDialogs().OpenFile(QStringLiteral("图片文件|*.jpg;*.jpeg;*.png"));
    if (!path.isEmpty()) Edit.setText(path);
}

// Without a picture, the batch is sent as it is. With one, the server path is built from the
// upload root, the server's date, the owner id and the local path. The attachment row is appended
// to the same batch, and the local file is uploaded to that path in the same call.
void SendComplaintBatch(data::Query& Batch, const QString& Picture, const QString& OwnerId) {
    if (Picture.isEmpty()) return WebDbTool->ExecSql(Batch);
    const QString server = TsPicturePath(AppUploadPath, ServerTime.date(), OwnerId, Picture);
    Batch.SQL << TsPictureInsertSql(server, Picture, OwnerId);
    WebDbTool->ExecSqlWithFiles(Batch, {Picture}, {server});
}

// ---- TfrmTsEdit ------------------------------------------------------------------------------------------

TfrmTsEdit::TfrmTsEdit(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("问题投诉"));
    resize(560, 520);
    auto* form = new QFormLayout;
    edtWt = new TRzMemo(this);
    edtWt->setObjectName(QStringLiteral("edtWt"));
    edtLxfs = new TRzEdit(this);
    edtLxfs->setObjectName(QStringLiteral("edtLxfs"));
    edtfile = new TRzButtonEdit(this);
    edtfile->setObjectName(QStringLiteral("edtfile"));
    form->addRow(QStringLiteral("问题描述"), edtWt);
    form->addRow(QStringLiteral("联系方式"), edtLxfs);
    form->addRow(QStringLiteral("相关图片"), edtfile);
    edtPgyj = new TRzMemo(this);
    edtsfbf = new QCheckBox(QStringLiteral("是否补发/换货"), this);
    edtclyj = new TRzMemo(this);
    edtWlfs = new TRzEdit(this);
    edtWldh = new TRzEdit(this);
    // Each reply widget is stored with its label in replyPart_, so FormShow can hide the whole
    // reply block at once when the shipment has no complaint.
    const std::pair<QString, QWidget*> reply[] = {{QStringLiteral("Orvane评估意见"), edtPgyj},
                                                  {QString(), edtsfbf},
                                                  {QStringLiteral("不补发/换货理由"), edtclyj},
                                                  {QStringLiteral("物流方式"), edtWlfs},
                                                  {QStringLiteral("快递单号"), edtWldh}};
    for (const auto& [caption, w] : reply) {
        auto* label = new QLabel(caption, this);
        form->addRow(label, w);
        replyPart_.push_back(label);
        replyPart_.push_back(w);
    }
    // This form never edits the reply, it only shows it. TfrmTscl is where a reply is written.
    edtPgyj->setReadOnly(true);
    edtsfbf->setEnabled(false);
    edtclyj->setReadOnly(true);
    edtWlfs->setReadOnly(true);
    edtWldh->setReadOnly(true);
    btnsave = new QPushButton(QStringLiteral("确定保存"), this);
    btnViewpic = new QPushButton(QStringLiteral("查看图片"), this);
    btnclose = new QPushButton(QStringLiteral("关闭"), this);
    // The picture button appears only after a reply has been loaded, because it shows pictures
    // under ReplyId.
    btnViewpic->setVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnsave, btnViewpic, btnclose}) buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);
    connect(edtfile, &TRzButtonEdit::ButtonClick, this, [this] { PickComplaintPicture(*edtfile); });
    Bind(this, btnsave, &TfrmTsEdit::btnsaveClick);
    Bind(this, btnViewpic, &TfrmTsEdit::btnViewpicClick);
    Bind(this, btnclose, &TfrmTsEdit::btncloseClick);
}

// FormShow runs on the first show only. It sets shown_ itself, so hiding and showing the dialog
// again does not reload it.
void TfrmTsEdit::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!shown_) Guarded([this] { FormShow(); });
}

void TfrmTsEdit::FormShow() {
    shown_ = true;
    data::Query q;
    // The complaint comes from the first result of TsLoadSql. The reply is read below as result 2
    // through SelectResult.
    q.SQL = TsLoadSql(ShipmentId);
    WebDbTool->OpenSql(q);
    // With no complaint yet, the form stays editable for a new one and shrinks to the complaint
    // fields, from 520 to 330 pixels high.
    if (q.IsEmpty()) {
        for (QWidget* w : replyPart_) w->setVisible(false);
        resize(width(), 330);
        return;
    }
    // A shipment carries one complaint from this form: the one filed is shown, not edited.
    edtWt->setPlainText(q.FieldByName(u"wt").AsString());
    edtLxfs->setText(q.FieldByName(u"lxfs").AsString());
    edtWt->setReadOnly(true);
    edtLxfs->setReadOnly(true);
    edtfile->setReadOnly(true);
    btnsave->setVisible(false);
    data::Query reply;
    WebDbTool->SelectResult(2, reply);
    // If a complaint has no reply, the reply fields stay empty and the picture button stays
    // hidden.
    if (!reply.Active() || reply.IsEmpty()) return;
    edtPgyj->setPlainText(reply.FieldByName(u"pgyj").AsString());
    edtclyj->setPlainText(reply.FieldByName(u"clyj").AsString());
    edtsfbf->setChecked(reply.FieldByName(u"sfbf").AsInteger() == 1);
    edtWlfs->setText(reply.FieldByName(u"wlfs").AsString());
    edtWldh->setText(reply.FieldByName(u"wldh").AsString());
    ReplyId = reply.FieldByName(u"id").AsString();
    btnViewpic->setVisible(true);
}

// Every save inserts a new complaint under a fresh id, and accept then closes the dialog. When the
// shipment already has a complaint, FormShow hides this button.
void TfrmTsEdit::btnsaveClick() {
    TsComplaint c;
    c.Id = NextXid();
    c.DealerId = DealerId;
    c.SenderId = SenderId;
    c.OperatorId = OperatorId;
    c.ShipmentId = ShipmentId;
    c.ShipmentNo = ShipmentNo;
    c.Wt = edtWt->toPlainText();
    c.Lxfs = edtLxfs->text();
    c.DealerName = DealerName;
    c.OperatorName = OperatorName;
    // The refresh comes before SendComplaintBatch, which takes the date in the picture's server
    // path from ServerTime.
    RefreshServerTime();
    data::Query batch;
    batch.SQL = QStringList{TsInsertSql(c)};
    // A chosen picture is attached under the new complaint's id.
    SendComplaintBatch(batch, edtfile->text().trimmed(), c.Id);
    ShowInfo(QStringLiteral("保存成功"));
    accept();
}

// Shows the pictures stored under ReplyId, the reply id read in FormShow.
void TfrmTsEdit::btnViewpicClick() { ShowComplaintPictures(this, ReplyId); }

// ---- TfrmTscl --------------------------------------------------------------------------------------------

TfrmTscl::TfrmTscl(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("投诉处理"));
    resize(560, 560);
    auto* form = new QFormLayout;
    edtWt = new TRzMemo(this);
    edtWt->setReadOnly(true);
    edtLxfs = new TRzEdit(this);
    edtLxfs->setReadOnly(true);
    edtPgyj = new TRzMemo(this);
    edtsfbf = new QCheckBox(QStringLiteral("是否补发/换货"), this);
    edtclyj = new TRzMemo(this);
    edtWlfs = new TRzEdit(this);
    edtWldh = new TRzEdit(this);
    edtsfjs = new QCheckBox(QStringLiteral("是否关闭投诉"), this);
    edtfile = new TRzButtonEdit(this);
    edtfile->setReadOnly(true);
    form->addRow(QStringLiteral("反馈问题"), edtWt);
    form->addRow(QStringLiteral("联系方式"), edtLxfs);
    form->addRow(QStringLiteral("Orvane评估意见"), edtPgyj);
    form->addRow(QString(), edtsfbf);
    form->addRow(QStringLiteral("不补发/换货理由"), edtclyj);
    form->addRow(QStringLiteral("物流方式"), edtWlfs);
    form->addRow(QStringLiteral("快递单号"), edtWldh);
    form->addRow(QString(), edtsfjs);
    form->addRow(QStringLiteral("相关图片"), edtfile);
    Button1 = new QPushButton(QStringLiteral("确定保存"), this);
    Button2 = new QPushButton(QStringLiteral("关闭"), this);
    Button3 = new QPushButton(QStringLiteral("查看图片"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Button1, Button2, Button3}) buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);
    connect(edtfile, &TRzButtonEdit::ButtonClick, this, [this] { PickComplaintPicture(*edtfile); });
    Bind(this, Button1, &TfrmTscl::Button1Click);
    Bind(this, Button2, &TfrmTscl::Button2Click);
    Bind(this, Button3, &TfrmTscl::Button3Click);
}

void TfrmTscl::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!shown_) Guarded([this] { FormShow(); });
}

void TfrmTscl::FormShow() {
    shown_ = true;
    // Without a complaint id, nothing is read and every field stays empty.
    if (ComplaintId.isEmpty()) return;
    data::Query q;
    // One or two row reads go in a single request: the complaint first, then the reply as the
    // second result when ReplyId is set.
    q.SQL = QStringList{XxfkRowSql(ComplaintId)};
    if (!ReplyId.isEmpty()) q.SQL << XxfkRowSql(ReplyId);
    WebDbTool->OpenSql(q);
    edtWt->setPlainText(q.FieldByName(u"wt").AsString());
    edtLxfs->setText(q.FieldByName(u"lxfs").AsString());
    if (ReplyId.isEmpty()) return;
    data::Query reply;
    WebDbTool->SelectResult(2, reply);
    if (!reply.Active() || reply.IsEmpty()) return;
    edtPgyj->setPlainText(reply.FieldByName(u"pgyj").AsString());
    // The flags are stored as integers. Only the value 1 ticks a box; 0 or any other value leaves
    // it clear.
    edtsfbf->setChecked(reply.FieldByName(u"sfbf").AsInteger() == 1);
    edtclyj->setPlainText(reply.FieldByName(u"clyj").AsString());
    edtWlfs->setText(reply.FieldByName(u"wlfs").AsString());
    edtWldh->setText(reply.FieldByName(u"wldh").AsString());
    edtsfjs->setChecked(reply.FieldByName(u"sfjs").AsInteger() == 1);
}

void TfrmTscl::Button1Click() {
    TsReply r;
    r.Id = ReplyId;
    r.ComplaintId = ComplaintId;
    r.OperatorId = OperatorId;
    r.DealerName = DealerName;
    r.OperatorName = OperatorName;
    r.Pgyj = edtPgyj->toPlainText();
    r.Clyj = edtclyj->toPlainText();
    r.Wlfs = edtWlfs->text();
    r.Wldh = edtWldh->text();
    r.Sfbf = edtsfbf->isChecked();
    r.Sfjs = edtsfjs->isChecked();
    RefreshServerTime();
    data::Query batch;
    // An existing reply is updated under its id. A first reply gets a new id from NextXid and is
    // inserted instead, and ReplyId then holds that id.
    if (!r.Id.isEmpty()) {
        batch.SQL = QStringList{TsReplyUpdateSql(r)};
    } else {
        r.Id = NextXid();
        batch.SQL = TsReplyInsertSql(r);
    }
    // A picture chosen in this dialog is attached under the reply id, not the complaint id.
    SendComplaintBatch(batch, edtfile->text().trimmed(), r.Id);
    ReplyId = r.Id;
    ShowInfo(QStringLiteral("保存成功"));
    accept();
}

// Shows the pictures under the complaint id, unlike TfrmTsEdit's button, which uses the reply id.
void TfrmTscl::Button3Click() { ShowComplaintPictures(this, ComplaintId); }
