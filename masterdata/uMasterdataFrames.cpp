#include "masterdata/uMasterdataFrames.h"

#include "forms/base/uFrameRegistry.h"
#include "masterdata/ufrmModiPassword.h"
#include "masterdata/ufrmabout.h"

namespace {

template <class Form>
void ShowModalForm()
{
    Form form;
    form.exec();
}

}  // namespace

void RegisterMasterdataFrames()
{
    RegisterModalForm(QStringLiteral("TfrmModiPassword"), &ShowModalForm<TfrmModiPassword>);
    RegisterModalForm(QStringLiteral("Tfrmabout"), &ShowModalForm<Tfrmabout>);
}
