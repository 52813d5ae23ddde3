#include "forms/base/ufrmBaseCx.h"

#include "forms/base/uBaseForms.h"

#include <QCheckBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {
std::function<void(TfrmBaseCx&)>& zjbgDownload()
{
    static std::function<void(TfrmBaseCx&)> download;
    return download;
}
}  // namespace

void SetZjbgDownload(std::function<void(TfrmBaseCx& Page)> Download)
{
    zjbgDownload() = std::move(Download);
}

TfrmBaseCx::TfrmBaseCx(QWidget* owner) : TfrmBaseGridPage(owner)
{
    btnDownloadZjbg = addButton(u"下载质检报告"_s);
    connect(btnDownloadZjbg, &QToolButton::clicked, this, [this] { Guarded([this] { btnDownloadZjbgClick(); }); });
    chkSel = new QCheckBox(u"选择数据行"_s, Panel1);
    chkSel->setChecked(true);
    FilterLayout->insertWidget(FilterLayout->count() - 1, chkSel);
    connect(chkSel, &QCheckBox::clicked, this, [this] { chkSelClick(); });
    chkSelClick();
}

void TfrmBaseCx::initialize()
{
    InitFrame();
    ApplyFrameController(Panel1);
}

void TfrmBaseCx::InitFrame()
{
    TfrmBaseGridPage::InitFrame();
    bool hasBarcode = false;
    for (const auto& c : grd->Columns())
        hasBarcode = hasBarcode || c.FieldName.toLower() == u"txm";
    btnDownloadZjbg->setVisible(hasBarcode);
}

void TfrmBaseCx::chkSelClick()
{
    grd->SetMultiSelect(chkSel->isChecked());
}

void TfrmBaseCx::btnDownloadZjbgClick()
{
    if (zjbgDownload())
        zjbgDownload()(*this);
}
