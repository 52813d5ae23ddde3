#include "documents/uDocumentsFrames.h"

#include "forms/base/uFrameRegistry.h"

void RegisterDocumentsFrames()
{
}
