/*
 * Makes the master-data pages known to the rest of the program. Each page class is passed to
 * RegisterFrame. Two dialogs are passed to RegisterModalForm under their class names, each with a
 * function that shows it modally. Finally the notice hook is set to ShowNotice.
 */
#include "masterdata/uMasterdataFrames.h"

#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/main/ufrmMain.h"
#include "masterdata/ufrmBmYwy.h"
#include "masterdata/ufrmCk.h"
#include "masterdata/ufrmCzy.h"
#include "masterdata/ufrmABCList.h"
#include "masterdata/ufrmAppCpfl.h"
#include "masterdata/ufrmAppFwb.h"
#include "masterdata/ufrmAppXxfkcx.h"
#include "masterdata/ufrmCPABCJG_LIST.h"
#include "masterdata/ufrmCpABC_LIST.h"
#include "masterdata/ufrmDlcgjgLIST.h"
#include "masterdata/ufrmKh.h"
#include "masterdata/ufrmKh_Tree.h"
#include "masterdata/ufrmSpbList.h"
#include "masterdata/ufrmModiPassword.h"
#include "masterdata/ufrmQY.h"
#include "masterdata/ufrmYY.h"
#include "masterdata/ufrmTzGg.h"
#include "masterdata/ufrmTzggList.h"
#include "masterdata/ufrmXtrzcx.h"
#include "masterdata/ufrmabout.h"
#include "masterdata/ufrmshdz.h"
#include "masterdata/ufrmZzzl.h"
#include "masterdata/ufrmSjcjList.h"
#include "masterdata/ufrmSjscList.h"

namespace {

// Each call builds a fresh form on the stack and shows it modally. The form is destroyed when
// ShowModal returns, so no form state survives from one opening to the next.
template <class Form>
void ShowModalForm()
{
    Form form;
    ShowModal(form);
}

}  // namespace

void RegisterMasterdataFrames()
{
    RegisterFrame<TfrmCk>();
    RegisterFrame<TfrmBmYwy>();
    RegisterFrame<TfrmCzy>();
    RegisterFrame<TfrmShdz>();
    RegisterFrame<TfrmTzggList>();
    RegisterFrame<TfrmXtrzcx>();
    RegisterFrame<TfrmQY>();
    RegisterFrame<TfrmSS>();
    RegisterFrame<TfrmYY>();
    RegisterFrame<TfrmYS>();
    RegisterFrame<TfrmBOM>();
    RegisterFrame<TfrmABCList>();
    RegisterFrame<TfrmCpABC_LIST>();
    RegisterFrame<TfrmCPABCJG_LIST>();
    RegisterFrame<TfrmDcjgList>();
    RegisterFrame<TfrmDcjg2List>();
    RegisterFrame<TfrmDlcgjgLIST>();
    RegisterFrame<TfrmDlcgjg2LIST>();
    RegisterFrame<TfrmZzzl>();
    RegisterFrame<TfrmSjcjList>();
    RegisterFrame<TfrmSjscList>();
    RegisterFrame<TfrmKh>();
    RegisterFrame<TfrmKh_Tree>();
    RegisterFrame<TfrmSpbList>();
    RegisterFrame<TfrmAppCpfl>();
    RegisterFrame<TfrmAppFwb>();
    RegisterFrame<TfrmAppXxfkcx>();
    // The name string matches the template's class name, so name and type stay paired.
    RegisterModalForm(QStringLiteral("TfrmModiPassword"), &ShowModalForm<TfrmModiPassword>);
    RegisterModalForm(QStringLiteral("Tfrmabout"), &ShowModalForm<Tfrmabout>);
    // This is a function pointer rather than a registration: from here on, the notice pop-up goes
    // through ShowNotice.
    ShowNoticeForm = ShowNotice;
}
