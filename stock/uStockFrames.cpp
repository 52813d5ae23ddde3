#include "stock/uStockFrames.h"

#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "stock/ufrmDbdList.h"
#include "stock/ufrmPddList.h"
#include "stock/ufrmQCKCList.h"
#include "stock/ufrmQckc.h"

void RegisterStockFrames()
{
    RegisterFrame<TfrmQCKCList>();
    RegisterFrame<TfrmPddList>();
    RegisterFrame<TfrmDbdList>();
    // Opened by Show_Qckc without any field set: a new voucher.
    RegisterModalForm(QStringLiteral("TfrmQckc"), [] {
        TfrmQckc form;
        ShowModal(form);
    });
}
