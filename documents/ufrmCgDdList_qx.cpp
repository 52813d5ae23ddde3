// The device-order list.
#include "documents/ufrmCgDdList_qx.h"

#include "app/session/Session.h"
#include "documents/DdQxSql.h"
#include "server/uWebDbTool.h"

#include <QLabel>

TfrmCgDdList_qx::TfrmCgDdList_qx(QWidget* owner) : TfrmCgDdList(owner) {
    // EditorClass makes the inherited 新增 and 修改 open TfrmDdEdit_qx. The inherited edit and delete
    // checks on dd still apply.
    EditorClass = QStringLiteral("TfrmDdEdit_qx");
    lblTitle->setText(QStringLiteral("采购订单管理(器械)"));
}

void TfrmCgDdList_qx::QueryData() {
    rsData->Close();
    rsData->SQL = QStringList{DeviceOrderListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}
