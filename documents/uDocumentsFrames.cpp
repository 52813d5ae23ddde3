#include "documents/uDocumentsFrames.h"

#include "documents/ufrmCgThsqdList.h"
#include "documents/ufrmFhdEdit.h"
#include "documents/ufrmShdEdit.h"
#include "documents/ufrmXsdEdit.h"
#include "documents/ufrmThsqdEdit.h"
#include "documents/ufrmXsThsqdList.h"
#include "forms/base/uFrameRegistry.h"

void RegisterDocumentsFrames()
{
    RegisterDocumentEditor(QStringLiteral("TfrmFhdEdit"), &OpenFhdEdit);
    RegisterDocumentEditor(QStringLiteral("TfrmShdEdit"), &OpenShdEdit);
    RegisterDocumentEditor(QStringLiteral("TfrmXsdEdit"), &OpenXsdEdit);
    RegisterFrame<TfrmCgThsqdList>();
    RegisterFrame<TfrmXsThsqdList>();
    RegisterDocumentEditorOf<TfrmThsqdEdit>();
}
