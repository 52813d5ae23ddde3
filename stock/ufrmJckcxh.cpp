/*
 * Builds and saves the consumption voucher form. The constructor adds year and month spin boxes to
 * the head, hides the barcode scan, and adds sequence, batch and remark edits plus an error box
 * that rebuild the line filter. InitVoucher and LoadHeader fill year and month, and CheckVoucher
 * needs the pending line posted, a consignment warehouse and at least one line. btnSaveClick
 * checks the upload deadline, copies every line, draws a number only for a new voucher, and sends
 * the lines, the number guard and the log in one query.
 */
#include "stock/ufrmJckcxh.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uVouchGuard.h"
#include "forms/base/uDocNumber.h"
#include "server/uWebDbTool.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// The spin box belongs to parent, and its values are clamped to lo..hi.
QSpinBox* Spin(QWidget* parent, const char* name, int lo, int hi) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(lo, hi);
    return s;
}

}  // namespace

TfrmJckcxh::TfrmJckcxh(QWidget* parent) : TfrmJckcVouch(parent, QStringLiteral("代销库存消耗上传"))
{
    TableName = QStringLiteral("JCKCXH");
    DictKey = QStringLiteral("JCKCXHMX");
    auto* head = qobject_cast<QHBoxLayout*>(TabSheet1->layout());
    // The year is limited to 2010..3000 and the month to 1..12.
    edtND = Spin(TabSheet1, "edtND", 2010, 3000);
    edtYF = Spin(TabSheet1, "edtYF", 1, 12);
    // Rising insert positions put label, year, label, month, label in that order ahead of the
    // widgets already in the head row.
    int at = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel(QStringLiteral("年月"), TabSheet1), edtND,
                                                      new QLabel(QStringLiteral("年"), TabSheet1), edtYF,
                                                      new QLabel(QStringLiteral("月"), TabSheet1)})
        head->insertWidget(at++, w);
    // The scan is not offered on this voucher.
    edtTXM->hide();
    // Only direct children whose caption matches exactly are hidden.
    for (QLabel* l : TabSheet1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == QLatin1String("扫描条形码添加")) l->hide();
    edtXH = new TRzEdit(TabSheet1);
    edtPh = new TRzEdit(TabSheet1);
    edtBz2 = new TRzEdit(TabSheet1);
    chkError = new QCheckBox(QStringLiteral("报错"), TabSheet1);
    chkError->setObjectName(QStringLiteral("chkError"));
    for (auto [edit, name, caption] : {std::tuple{edtXH, "edtXH", "顺序号"}, std::tuple{edtPh, "edtPh", "批号"},
                                       std::tuple{edtBz2, "edtBz2", "备注"}}) {
        edit->setObjectName(QLatin1String(name));
        head->addWidget(new QLabel(QString::fromUtf8(caption), TabSheet1));
        head->addWidget(edit);
        // Typing in any filter edit refilters the lines, and Enter runs the same handler as the
        // product code edit.
        connect(edit, &QLineEdit::textChanged, this, [this] { RunHandler([this] { ApplyDetailFilter(); }); });
        connect(edit, &QLineEdit::returnPressed, this, [this] { RunHandler([this] { edtCpKeyPress(); }); });
    }
    head->addWidget(chkError);
    connect(edtCp, &QLineEdit::textChanged, this, [this] { RunHandler([this] { ApplyDetailFilter(); }); });
    connect(chkError, &QCheckBox::toggled, this, [this] { RunHandler([this] { ApplyDetailFilter(); }); });
}

void TfrmJckcxh::InitVoucher()
{
    TfrmJckcVouch::InitVoucher();
    FindWarehouse(DealerId);
    edtND->setValue(edtRq->Date().year());
    edtYF->setValue(edtRq->Date().month());
}

QString TfrmJckcxh::ImportCompany() const { return DealerId; }

void TfrmJckcxh::LoadHeader(data::DataSet& Header)
{
    edtND->setValue(Header.FieldByName(u"nd").AsInteger());
    edtYF->setValue(Header.FieldByName(u"yf").AsInteger());
}

void TfrmJckcxh::ApplyDetailFilter()
{
    // Before the lines are opened there is nothing to filter.
    if (!tbldtl->Active()) return;
    const QString filter = ConsumptionLineFilter({edtXH->text(), edtCp->text(), edtPh->text(), edtBz2->text(), chkError->isChecked()});
    tbldtl->SetFilter(filter);
    // An empty filter text turns filtering off, so all lines show.
    tbldtl->SetFiltered(!filter.isEmpty());
}

bool TfrmJckcxh::CheckVoucher()
{
    if (!PostPendingLine()) return false;
    // Without a consignment warehouse the lines could not be read back with their warehouse.
    if (WarehouseId.isEmpty()) {
        ShowWarning(QStringLiteral("本公司没有代销仓库，不能上传代销库存消耗"));
        return false;
    }
    // Filtering is switched off first, so lines hidden by the filter are still counted and
    // validated.
    tbldtl->SetFiltered(false);
    if (tbldtl->IsEmpty()) {
        ShowWarning(QStringLiteral("产品不能为空"));
        return false;
    }
    return ValidateImportLines(*tbldtl, false, true, false);
}

void TfrmJckcxh::btnSaveClick()
{
    // Mode 2 never saves.
    if (Mode == 2) return;
    RefreshServerTime();
    // The server time is refreshed first, so the monthly deadline is judged by the server clock.
    if (ConsumptionUploadClosed(ServerTime)) return ShowError(QStringLiteral("每月28号以后不能上传"));
    if (!CheckVoucher()) return;
    ConsumptionHeader h{VoucherId, DealerId, edtBm->text(), edtRq->Date(), edtND->value(), edtYF->value(),
                        edtBZ->text(), OperatorId, WarehouseId};
    // Both lambdas give empty text or 0 when the field is missing, so a missing column does not
    // stop the save.
    auto text = [this](int r, QStringView f) {
        const int i = tbldtl->FieldIndex(f);
        return i < 0 ? QString() : tbldtl->StringAt(r, i);
    };
    auto number = [this](int r, QStringView f) {
        const int i = tbldtl->FieldIndex(f);
        return i < 0 ? 0 : int(data::valueToInt(tbldtl->ValueAt(r, i)));
    };
    std::vector<ConsumptionLine> lines;
    const int iRq = tbldtl->FieldIndex(u"rq");
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        ConsumptionLine l;
        // Without an rq field each line gets a null date.
        l.rq = iRq < 0 ? QDate() : data::valueToDateTime(tbldtl->ValueAt(r, iRq)).date();
        l.kh = text(r, u"kh");
        l.cpbm = text(r, u"cpbm");
        l.ph = text(r, u"ph");
        l.xlh = text(r, u"xlh");
        l.txm = text(r, u"txm");
        l.scrq = text(r, u"scrq");
        l.yxq = text(r, u"yxq");
        l.bz = text(r, u"bz");
        l.sl = number(r, u"sl");
        l.jssl = number(r, u"jssl");
        l.qrsl = number(r, u"qrsl");
        lines.push_back(l);
    }
    // The rule depends on dealer, year and month, so numbers run per consumption month.
    const DocNumberRule rule = ConsumptionNumberRule(DealerId, h.Year, h.Month);
    if (Mode == 0) {
        DrawnNumber drawn;
        rs->Close();
        // Only a new voucher draws a number.
        if (!DrawDocNumber(*WebDbTool, *rs, rule, drawn)) return;
        h.Id = drawn.Id;
        // A dealer code D01 with drawn number 0005 gives D01-0005.
        h.Number = DealerCode + u'-' + drawn.Number;
    }
    data::Query q;
    q.SQL = ConsumptionSaveSql(h, Mode, lines);
    // The guard goes only with a new voucher's number.
    if (Mode == 0) q.SQL << DocNumberGuardSql(rule, h.Number, h.Id);
    AddSysLog(q, Mode == 0 ? QStringLiteral("新增代销库存消耗") : QStringLiteral("修改代销库存消耗"), h.Id, QString(),
              QStringLiteral("jckcxh"));
    // On failure VoucherId, the number and Mode stay as they were, so a retry is again a new save.
    if (!SendSave(q)) return;
    VoucherId = h.Id;
    if (Mode == 0) edtBm->setText(h.Number);
    // Later saves update this voucher.
    Mode = 1;
    ShowInfo(QStringLiteral("保存成功"));
}
