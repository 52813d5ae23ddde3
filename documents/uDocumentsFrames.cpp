#include "documents/uDocumentsFrames.h"

#include "documents/ufrmCgThsqdList.h"
#include "documents/ufrmFhdEdit.h"
#include "documents/ufrmThsqdEdit.h"
#include "documents/ufrmXsThsqdList.h"
#include "forms/base/uFrameRegistry.h"

void RegisterDocumentsFrames()
{
    RegisterDocumentEditor(QStringLiteral("TfrmFhdEdit"), &OpenFhdEdit);
    RegisterFrame<TfrmCgThsqdList>();
    RegisterFrame<TfrmXsThsqdList>();
    RegisterDocumentEditorOf<TfrmThsqdEdit>();
}
