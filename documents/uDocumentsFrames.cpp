/*
 * Registers the documents module with the frame registry. Three editors are registered by
 * class-name string with an opener function; the others are registered by type. A pair of
 * callbacks lets a shipment open its follow-up documents: a sales note, or a receipt or return.
 */
#include "documents/uDocumentsFrames.h"

#include "documents/ufrmCgDdList.h"
#include "documents/ufrmCgDdList_qx.h"
#include "documents/ufrmCgThdList.h"
#include "documents/ufrmCgThsqdList.h"
#include "documents/ufrmDdEdit.h"
#include "documents/ufrmDdEdit_qx.h"
#include "documents/ufrmdh.h"
#include "documents/ufrmDhdList.h"
#include "documents/ufrmFhd_qr_List.h"
#include "documents/ufrmFhdEdit.h"
#include "documents/ufrmFhdList.h"
#include "documents/ufrmGwc.h"
#include "documents/ufrmJxsZxdList.h"
#include "documents/ufrmKhCkFhd_XsList.h"
#include "documents/ufrmShdEdit.h"
#include "documents/ufrmShdList.h"
#include "documents/ufrmThsqdEdit.h"
#include "documents/ufrmTsList.h"
#include "documents/ufrmTzdList.h"
#include "documents/ufrmwkfhd_shqr.h"
#include "documents/ufrmWkfhdCx.h"
#include "documents/ufrmWkFhdGl.h"
#include "documents/ufrmWkXsdList.h"
#include "documents/ufrmXsDdList.h"
#include "documents/ufrmXsdEdit.h"
#include "documents/ufrmXsqrdList.h"
#include "documents/ufrmXsThdList.h"
#include "documents/ufrmXsThsqdList.h"
#include "documents/ufrmzcfhd_shqr.h"
#include "documents/ufrmZcFhztcx.h"
#include "documents/ufrmZxdCxList.h"
#include "documents/ufrmZxdList.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFhdFollowUp.h"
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
    RegisterFrame<TfrmFhdList>();
    RegisterFrame<TfrmShdList>();
    RegisterFrame<TfrmXsThdList>();
    RegisterFrame<TfrmCgThdList>();
    // The first callback opens the sales-note editor preset from a shipment. The second opens the
    // receipt-side editor for a return built from the rows the user picked.
    RegisterShipmentFollowUpEditors(
        [](const QString& FhdId) {
            // The editor lives on the stack, so it exists only while its modal run lasts.
            TfrmXsdEdit f;
            f.PrepareFromShipment(FhdId);
            ShowModal(f);
        },
        [](int Lx, const QString& FhdId, const QString& FhdBm, const QString& CounterId, const QString& CounterName,
           data::DataSet& Picked) {
            TfrmShdEdit f;
            // Lx is set first so that it is already in place when PrepareReturn runs.
            f.Lx = Lx;
            f.PrepareReturn(FhdId, FhdBm, CounterId, CounterName, Picked);
            ShowModal(f);
        });
    RegisterFrame<TfrmFhd_qr_List>();
    RegisterFrame<Tfrmwkfhd_shqr>();
    RegisterFrame<Tfrmzcfhd_shqr>();
    RegisterFrame<TfrmTsList>();
    RegisterFrame<TfrmDhdList>();
    RegisterFrame<TfrmWkfhdCx>();
    RegisterFrame<TfrmZcFhztcx>();
    RegisterFrame<TfrmTzdList>();
    RegisterDocumentEditorOf<TfrmTzdEdit>();
    RegisterFrame<TfrmZxdList>();
    RegisterFrame<TfrmZxdCxList>();
    RegisterFrame<TfrmJxsZxdList>();
    RegisterFrame<TfrmXsqrdList>();
    RegisterFrame<TfrmWkXsdList>();
    RegisterFrame<TfrmKhCkFhd_XsList>();
    RegisterFrame<TfrmWkFhdSh>();
    RegisterFrame<TfrmCgDdList_qx>();
    RegisterDocumentEditorOf<TfrmDdEdit_qx>();
    RegisterFrame<TfrmXsDdList>();
    RegisterFrame<TfrmWkFhdGl>();
}
