/*
 * Edits one collection task. The constructor builds the form, with kind data "1" or "2", a year
 * from 2016 to 3000, a month from 1 to 12 and a description of at most 20 characters, and defaults
 * year and month to today. On a programmatic show, edit mode loads the task over those defaults.
 * OK gathers the fields into a CollectionTask, runs the insert or update with OperatorId, then
 * accepts.
 */
#include "masterdata/ufrmSjcjEdit.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "masterdata/SjcjSql.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmSjcjEdit::TfrmSjcjEdit(QWidget* parent) : QDialog(parent), rs(new data::Query(this))
{
    setWindowTitle(u"数据采集"_s);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtLx = new QComboBox(this);
    edtLx->addItem(u"库存数据"_s, u"1"_s);
    edtLx->addItem(u"销售数据"_s, u"2"_s);
    edtNd = new QSpinBox(this);
    // setValue clamps into these ranges, both for today's date and for a loaded task's year and
    // month.
    edtNd->setRange(2016, 3000);
    edtYF = new QSpinBox(this);
    edtYF->setRange(1, 12);
    edtBz = new QLineEdit(this);
    edtBz->setMaxLength(20);
    edtBz->setMinimumWidth(260);
    form->addRow(u"采集类型"_s, edtLx);
    form->addRow(u"年度/截止年度"_s, edtNd);
    form->addRow(u"月份/截止月份"_s, edtYF);
    form->addRow(u"采集说明"_s, edtBz);
    layout->addLayout(form);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    btnOk = new QPushButton(u"确定(&O)"_s, this);
    btnCancel = new QPushButton(u"取消(&C)"_s, this);
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);
    connect(btnOk, &QPushButton::clicked, this, [this] { Guarded([this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The workstation's clock, as the task's default month.
    const QDate today = QDate::currentDate();
    edtNd->setValue(today.year());
    edtYF->setValue(today.month());
}

void TfrmSjcjEdit::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, such as a restore after minimizing, so only
    // the show from the caller loads the task and typed edits are not overwritten.
    if (!e->spontaneous()) Guarded([this] { FormShow(); });
}

void TfrmSjcjEdit::FormShow()
{
    // Mode 0 keeps today's defaults.
    if (Mode != 1) return;
    rs->Close();
    rs->SQL = QStringList{TaskByIdSql(TaskId)};
    WebDbTool->OpenSql(*rs);
    // With no task row the dialog keeps its defaults.
    if (rs->RecordCount() == 0) return;
    // The stored kind is matched against the item data "1" or "2"; any other value leaves the
    // combo unselected.
    edtLx->setCurrentIndex(edtLx->findData(rs->FieldByName(u"lx").AsString()));
    edtNd->setValue(rs->FieldByName(u"nd").AsInteger());
    edtYF->setValue(rs->FieldByName(u"yf").AsInteger());
    edtBz->setText(rs->FieldByName(u"bz").AsString());
    rs->Close();
}

void TfrmSjcjEdit::btnOkClick()
{
    CollectionTask t;
    t.Id = TaskId;
    // An unselected combo has invalid data, which toInt turns into 0.
    t.Kind = edtLx->currentData().toInt();
    t.Year = edtNd->value();
    t.Month = edtYF->value();
    t.Description = edtBz->text();
    rs->Close();
    // The same task struct feeds both statements; Mode alone picks update or insert.
    rs->SQL = QStringList{Mode == 1 ? UpdateTaskSql(t, OperatorId) : InsertTaskSql(t, OperatorId)};
    WebDbTool->ExecSql(*rs);
    ShowInfo(u"保存成功"_s);
    accept();
}
