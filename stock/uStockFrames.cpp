/*
 * Makes each page of the stock module known to the frame registry. It registers nineteen list and
 * report frames, three editors as document editors that other pages can open by name, and TfrmQckc
 * as a modal form under its class name. Each call of that form's entry builds a fresh form and
 * shows it modally.
 */
#include "stock/uStockFrames.h"

#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "stock/ufrmBfdList.h"
#include "stock/ufrmBsdList.h"
#include "stock/ufrmCkfhjlList.h"
#include "stock/ufrmDbdEdit.h"
#include "stock/ufrmDXXHmxb.h"
#include "stock/ufrmDxkcxhList.h"
#include "stock/ufrmJckcQcList.h"
#include "stock/ufrmJckcXHList.h"
#include "stock/ufrmJxsJckcQcList.h"
#include "stock/ufrmJxsJckcXHList.h"
#include "stock/ufrmDbdList.h"
#include "stock/ufrmPddEdit.h"
#include "stock/ufrmPddList.h"
#include "stock/ufrmQCKCList.h"
#include "stock/ufrmQckc.h"
#include "stock/ufrmRkdList.h"
#include "stock/ufrmRkysdList.h"
#include "stock/ufrmYhjcjlList.h"
#include "stock/ufrmYhjlList.h"
#include "stock/ufrmYsdEdit.h"
#include "stock/ufrmYsdList.h"
#include "stock/ufrmYsmxb.h"

void RegisterStockFrames()
{
    RegisterFrame<TfrmQCKCList>();
    RegisterFrame<TfrmPddList>();
    RegisterFrame<TfrmDbdList>();
    RegisterFrame<TfrmJckcQcList>();
    RegisterFrame<TfrmDxkcxhList>();
    RegisterFrame<TfrmDXXHmxb>();
    RegisterFrame<TfrmJXS_DXXHmxb>();
    RegisterFrame<TfrmJxsJckcQcList>();
    RegisterFrame<TfrmJckcXHList>();
    RegisterFrame<TfrmJxsJckcXHList>();
    RegisterFrame<TfrmBsdList>();
    RegisterFrame<TfrmYsdList>();
    RegisterFrame<TfrmYsmxb>();
    RegisterFrame<TfrmYhjlList>();
    RegisterFrame<TfrmRkysdList>();
    RegisterFrame<TfrmBfdList>();
    RegisterFrame<TfrmCkfhjlList>();
    RegisterFrame<TfrmRkdList>();
    RegisterFrame<TfrmYhjcjlList>();
    // The reports open a row's stocktake or transfer read-only.
    RegisterDocumentEditorOf<TfrmPddEdit>();
    RegisterDocumentEditorOf<TfrmDbdEdit>();
    RegisterDocumentEditorOf<TfrmYsdEdit>();
    // Opened by Show_Qckc without any field set: a new voucher.
    RegisterModalForm(QStringLiteral("TfrmQckc"), [] {
        TfrmQckc form;
        ShowModal(form);
    });
}
