#include "documents/uDocumentsFrames.h"

#include "documents/ufrmFhdEdit.h"
#include "documents/ufrmCgDdList.h"
#include "documents/ufrmDdEdit.h"
#include "documents/ufrmGwc.h"
#include "documents/ufrmdh.h"
#include "forms/base/uFrameRegistry.h"

void RegisterDocumentsFrames()
{
    RegisterDocumentEditor(QStringLiteral("TfrmFhdEdit"), &OpenFhdEdit);
    RegisterFrame<Tfrmdh>();
    RegisterFrame<TfrmGwc>();
    RegisterFrame<TfrmCgDdList>();
    RegisterDocumentEditor(QStringLiteral("TfrmDdEdit"), &OpenDdEdit);
}
