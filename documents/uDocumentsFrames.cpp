#include "documents/uDocumentsFrames.h"

#include "documents/ufrmFhdEdit.h"
#include "forms/base/uFrameRegistry.h"

void RegisterDocumentsFrames()
{
    RegisterDocumentEditor(QStringLiteral("TfrmFhdEdit"), &OpenFhdEdit);
}
