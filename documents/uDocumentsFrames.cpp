#include "documents/uDocumentsFrames.h"

#include "documents/ufrmFhdEdit.h"
#include "documents/ufrmShdEdit.h"
#include "documents/ufrmXsdEdit.h"
#include "forms/base/uFrameRegistry.h"

void RegisterDocumentsFrames()
{
    RegisterDocumentEditor(QStringLiteral("TfrmFhdEdit"), &OpenFhdEdit);
    RegisterDocumentEditor(QStringLiteral("TfrmShdEdit"), &OpenShdEdit);
    RegisterDocumentEditor(QStringLiteral("TfrmXsdEdit"), &OpenXsdEdit);
}
