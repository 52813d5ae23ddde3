#include "documents/uDocumentsFrames.h"

#include "documents/ufrmCgThsqdList.h"
#include "documents/ufrmFhdEdit.h"
#include "documents/ufrmShdEdit.h"
#include "documents/ufrmXsdEdit.h"
#include "documents/ufrmThsqdEdit.h"
#include "documents/ufrmXsThsqdList.h"
#include "documents/ufrmCgDdList.h"
#include "documents/ufrmCgDdList_qx.h"
#include "documents/ufrmDdEdit_qx.h"
#include "documents/ufrmXsDdList.h"
#include "documents/ufrmWkFhdGl.h"
#include "documents/ufrmDdEdit.h"
#include "documents/ufrmGwc.h"
#include "documents/ufrmdh.h"
#include "forms/base/uFrameRegistry.h"

void RegisterDocumentsFrames()
{
    RegisterDocumentEditor(QStringLiteral("TfrmFhdEdit"), &OpenFhdEdit);
    RegisterDocumentEditor(QStringLiteral("TfrmShdEdit"), &OpenShdEdit);
    RegisterDocumentEditor(QStringLiteral("TfrmXsdEdit"), &OpenXsdEdit);
    RegisterFrame<TfrmCgThsqdList>();
    RegisterFrame<TfrmXsThsqdList>();
    RegisterDocumentEditorOf<TfrmThsqdEdit>();
    RegisterFrame<Tfrmdh>();
    RegisterFrame<TfrmGwc>();
    RegisterFrame<TfrmCgDdList>();
    RegisterDocumentEditor(QStringLiteral("TfrmDdEdit"), &OpenDdEdit);
    RegisterFrame<TfrmCgDdList_qx>();
    RegisterDocumentEditorOf<TfrmDdEdit_qx>();
    RegisterFrame<TfrmXsDdList>();
    RegisterFrame<TfrmWkFhdGl>();
}
